#include "Classes/game/ItemsToFind.hpp"

#include "Classes/game/FindButton.hpp"
#include "Classes/game/FindItem.hpp"
#include "engine/runtime/Director.hpp"

#include <map>

namespace {

struct Walk {
    std::vector<const FindItem*> cells;
    std::map<std::uint32_t, const FindButton*> buttons;
};

void collect(const eng::Node& node, Walk& walk) {
    if (const auto* cell = dynamic_cast<const FindItem*>(&node)) {
        walk.cells.push_back(cell);
    } else if (const auto* button = dynamic_cast<const FindButton*>(&node)) {
        walk.buttons.emplace(button->getId(), button);
    }
    for (eng::Ref* child : *node.getChildren()) {
        collect(*static_cast<const eng::Node*>(child), walk);
    }
}

} // namespace

bool ItemsToFind::read(const eng::Node& screen, std::vector<Entry>& entries, std::string& error) {
    Walk walk;
    collect(screen, walk);
    entries.clear();
    const eng::Director* director = eng::Director::getInstance();
    for (const FindItem* cell : walk.cells) {
        if (cell->isFound()) {
            continue;
        }
        const auto button = walk.buttons.find(cell->getId());
        if (button == walk.buttons.end()) {
            entries.clear();
            error = "item " + std::to_string(cell->getId()) +
                    " is listed but has no FindButton on the picture";
            return false;
        }
        const eng::Rect r = button->second->rect();
        const eng::Point centre(r.origin.x + r.size.width * 0.5f,
                                r.origin.y + r.size.height * 0.5f);
        entries.push_back({cell->getId(), director->convertToUI(centre)});
    }
    return true;
}
