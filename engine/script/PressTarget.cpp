/*
 * Resolves a name with an optional number to one visible node and to the point where a tap should
 * land. parse fills the target, and find and countMatches then gather matches with the same
 * recursive walk, so both apply the same rules. Matching works in world coordinates; windowPoint
 * converts to the window points that touch events use.
 */
#include "engine/script/PressTarget.hpp"

#include "engine/runtime/Director.hpp"
#include "engine/scene/Node.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace eng {

namespace {

// The content box starts at the node's own origin and is carried through its transform: a 100 by
// 40 node placed unscaled at (200, 300) has its centre at (250, 320).
Point worldCentre(const Node& node) {
    const Rect box = node.nodeToWorldTransform().apply(
        Rect(0.0f, 0.0f, node.getContentSize().width, node.getContentSize().height));
    return {box.origin.x + box.size.width * 0.5f, box.origin.y + box.size.height * 0.5f};
}

// The edges count as inside, so a centre at exactly x = 0 or x = width still matches.
bool insideWindow(const Point& point) {
    const Size window = Director::getInstance()->getWinSize();
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= window.width &&
           point.y <= window.height;
}

void collect(Node& node, const PressTarget& target, std::vector<Node*>& found) {
    // Returning here skips the whole subtree, which is how a hidden ancestor rules out children
    // that are themselves marked visible.
    if (!node.isVisible()) {
        return;
    }
    const bool named = node.getName() == target.name || target.name == node.getClassName();
    if (named && (!target.id || *target.id == node.getPressId()) &&
        insideWindow(worldCentre(node))) {
        found.push_back(&node);
    }
    // Children are searched whether or not this node matched or lies inside the window, since a
    // child can be elsewhere.
    if (Array* children = node.getChildren()) {
        for (std::size_t i = 0; i < children->count(); ++i) {
            collect(*static_cast<Node*>(children->objectAtIndex(i)), target, found);
        }
    }
}

} // namespace

bool PressTarget::parse(const std::string& text, PressTarget& target, std::string& error) {
    std::istringstream words(text);
    std::vector<std::string> given;
    for (std::string word; words >> word;) {
        given.push_back(word);
    }
    if (given.empty() || given.size() > 2) {
        error = "press takes a name and at most a number, as \"press LevelTile 7\"";
        return false;
    }
    target.name = given[0];
    // The caller may reuse a target, and an old id would wrongly narrow the new name.
    target.id.reset();
    if (given.size() == 2) {
        const char* begin = given[1].c_str();
        char* end = nullptr;
        // strtol sets errno only on trouble, so a stale ERANGE must be cleared first. The end
        // pointer refuses "7x", and the INT limits matter where long is wider than int.
        errno = 0;
        const long value = std::strtol(begin, &end, 10);
        if (end == begin || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
            error = "press: \"" + given[1] + "\" is not a whole number";
            return false;
        }
        target.id = static_cast<int>(value);
    }
    return true;
}

Node* PressTarget::find(Node& root, std::string& error) const {
    std::vector<Node*> found;
    collect(root, *this, found);
    // Several matches are an error rather than a pick of the first, so the tap does not depend on
    // the order of the tree.
    if (found.size() == 1) {
        return found.front();
    }
    error = "press " + describe() + ": " +
            (found.empty() ? std::string("no node of that name is on screen")
                           : std::to_string(found.size()) + " nodes on screen match");
    return nullptr;
}

Point PressTarget::windowPoint(const Node& node) {
    return Director::getInstance()->convertToUI(worldCentre(node));
}

std::size_t PressTarget::countMatches(Node& root) const {
    std::vector<Node*> found;
    collect(root, *this, found);
    return found.size();
}

std::string PressTarget::describe() const {
    return id ? name + " " + std::to_string(*id) : name;
}

} // namespace eng
