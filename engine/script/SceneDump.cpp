/*
 * Turns the director's state and the running scene into JSON and writes it to a file. writeFile
 * calls dump, which collects the director's values and hands the scene to dumpNode, and that
 * recurses through the children. Everything is read from the live objects without running a frame,
 * so the result shows the moment of the call. Keys that belong to certain node types are added by
 * testing the node's type at run time.
 */
#include "engine/script/SceneDump.hpp"

#include "engine/render/Texture2D.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/MenuItemToggle.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/PropertyWriter.hpp"
#include "engine/scene/RGBAProtocol.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <fstream>

namespace eng {

namespace {

using nlohmann::json;

// Lets a node's describe write into a JSON object without knowing about JSON. It keeps a
// reference, so the target must outlive the writer, and a key written twice keeps its last value.
class JsonPropertyWriter : public PropertyWriter {
  public:
    explicit JsonPropertyWriter(json& target) : mTarget(target) {}
    void writeBool(const std::string& key, bool value) override { mTarget[key] = value; }
    void writeInt(const std::string& key, long long value) override { mTarget[key] = value; }
    void writeFloat(const std::string& key, double value) override { mTarget[key] = value; }
    void writeString(const std::string& key, const std::string& value) override {
        mTarget[key] = value;
    }

  private:
    json& mTarget;
};

json pair(float x, float y) {
    return json::array({x, y});
}

// the quad's corners in the sprite's own space, which need not match its content size (a
// sprite sized to a box keeps the texture's quad and scales it)
Rect quadBounds(const V3F_C4B_T2F_Quad& quad) {
    // The smallest and largest coordinates are taken over all four corners, so it does not matter
    // which corner lies where. Corners spanning x 10 to 50 and y 5 to 25 give origin (10, 5) and
    // size 40 by 20; z is ignored.
    const Vertex3F corners[] = {quad.bl.vertices, quad.br.vertices, quad.tl.vertices,
                                quad.tr.vertices};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vertex3F& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace

json SceneDump::dumpNode(const Node& node) {
    // nlohmann::json sorts object keys, so the order of the assignments below does not show in the
    // file, while the order inside arrays does.
    json out;
    out["class"] = node.getClassName();
    out["tag"] = node.getTag();
    if (!node.getName().empty()) {
        out["name"] = node.getName();
    }
    out["z"] = node.getZOrder();
    out["position"] = pair(node.getPosition().x, node.getPosition().y);
    out["anchor"] = pair(node.getAnchorPoint().x, node.getAnchorPoint().y);
    out["contentSize"] = pair(node.getContentSize().width, node.getContentSize().height);
    out["scaleX"] = node.getScaleX();
    out["scaleY"] = node.getScaleY();
    out["visible"] = node.isVisible();
    // PressTarget computes the same box and uses its centre, so the middle of "worldBox" is what
    // decides whether a press finds the node on screen.
    const Rect world = node.nodeToWorldTransform().apply(
        Rect(0.0f, 0.0f, node.getContentSize().width, node.getContentSize().height));
    out["worldBox"] =
        json::array({world.origin.x, world.origin.y, world.size.width, world.size.height});
    if (const auto* rgba = dynamic_cast<const RGBAProtocol*>(&node)) {
        out["opacity"] = rgba->getOpacity();
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const Texture2D* texture = sprite->getTexture();
        // The key is written for every sprite, with an empty string when it has no texture, so a
        // reader need not test for its presence.
        out["texture"] = texture ? texture->getSourcePath() : std::string();
        // The quad goes through the same transform as the content box, so "drawnBox" and
        // "worldBox" can be compared directly.
        const Rect drawn = node.nodeToWorldTransform().apply(quadBounds(sprite->getQuad()));
        out["drawnBox"] =
            json::array({drawn.origin.x, drawn.origin.y, drawn.size.width, drawn.size.height});
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        out["text"] = label->getString();
    }
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        out["enabled"] = item->isEnabled();
        out["selected"] = item->isSelected();
    }
    if (const auto* toggle = dynamic_cast<const MenuItemToggle*>(&node)) {
        out["selectedIndex"] = toggle->getSelectedIndex();
    }
    // The node's own properties get a separate object, so a key such as "tag" chosen in describe
    // cannot overwrite the fixed one.
    json properties = json::object();
    JsonPropertyWriter writer(properties);
    node.describe(writer);
    if (!properties.empty()) {
        out["properties"] = std::move(properties);
    }
    // Starting from an array rather than a null value means a leaf node has "children": [].
    json children = json::array();
    if (Array* list = node.getChildren()) {
        for (std::size_t i = 0; i < list->count(); ++i) {
            // The recursion goes as deep as the tree, and hidden nodes are included with their
            // "visible" flag false.
            children.push_back(dumpNode(*static_cast<Node*>(list->objectAtIndex(i))));
        }
    }
    out["children"] = std::move(children);
    return out;
}

json SceneDump::dump(unsigned int drawCalls) {
    const Director* director = Director::getInstance();
    const Scene* scene = director->getRunningScene();
    json state;
    // Both branches are wrapped in json because the conditional operator needs one common type;
    // without a scene, this and "scene" below become null.
    state["runningScene"] = scene ? json(scene->getClassName()) : json(nullptr);
    state["paused"] = director->isPaused();
    state["animationInterval"] = director->getAnimationInterval();
    state["winSize"] = pair(director->getWinSize().width, director->getWinSize().height);
    state["contentScaleFactor"] = director->getContentScaleFactor();
    state["drawCalls"] = drawCalls;
    json out;
    out["director"] = std::move(state);
    out["scene"] = scene ? dumpNode(*scene) : json(nullptr);
    return out;
}

bool SceneDump::writeFile(const std::string& path, unsigned int drawCalls, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        // The inner dump builds the document and the outer one is the library's, which turns it
        // into text indented by 2 spaces.
        file << dump(drawCalls).dump(2) << '\n';
    }
    // The stream is also bad here when the open failed and the block above was skipped, so one
    // message serves both cases.
    if (!file) {
        error = "cannot write the dump " + path;
        return false;
    }
    return true;
}

} // namespace eng
