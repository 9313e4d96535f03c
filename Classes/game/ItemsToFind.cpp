/*
 * Lists the items still to be found, each with the centre of its button on the picture. `read`
 * walks the cells of the left layer, skips the found ones and looks up the others by id through
 * `buttonOf` in the items layer.
 */
#include "Classes/game/ItemsToFind.hpp"

#include "Classes/game/FindButton.hpp"
#include "Classes/game/FindItem.hpp"
#include "Classes/game/GameScene.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Layer.hpp"

namespace {

// Children of other types fail the cast and are passed over; with duplicate ids the first child
// wins.
const FindButton* buttonOf(const GameScene& scene, std::uint32_t id) {
    for (eng::Ref* child : *scene.getItemsLayer()->getChildren()) {
        const auto* button = dynamic_cast<const FindButton*>(child);
        if (button && button->getId() == id) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

bool ItemsToFind::read(const GameScene& scene, std::vector<Entry>& entries, std::string& error) {
    entries.clear();
    const eng::Director* director = eng::Director::getInstance();
    for (eng::Ref* child : *scene.getLeftLayer()->getChildren()) {
        const auto* cell = dynamic_cast<const FindItem*>(child);
        if (!cell || cell->isFound()) {
            continue;
        }
        const FindButton* button = buttonOf(scene, cell->getId());
        if (!button) {
            // Drops what was gathered so far, so a failed read leaves no partial list.
            entries.clear();
            error = "item " + std::to_string(cell->getId()) +
                    " is listed but has no FindButton on the picture";
            return false;
        }
        const eng::Rect r = button->rect();
        // For example, origin (100, 40) and size 20 × 10 give (110, 45).
        const eng::Point centre(r.origin.x + r.size.width * 0.5f,
                                r.origin.y + r.size.height * 0.5f);
        entries.push_back({cell->getId(), director->convertToUI(centre)});
    }
    return true;
}
