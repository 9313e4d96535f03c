#pragma once

#include "Classes/game/ZoomNode.hpp"
#include "Classes/scene/Button.hpp"
#include "engine/base/Handlers.hpp"
#include "engine/scene/PropertyWriter.hpp"

#include <cstdint>
#include <string>

class Item;

namespace eng {
class Sprite;
}

/// A hidden item where it lies on the photograph: a touch area showing the item's picture.
///
/// It lives in the pan-zoom layer's items layer. Its position is the item's position in
/// photograph pixels times the photograph's scale, divided by the content scale factor; its
/// size is the picture's size times that scale. That size is also the `ZoomNode` node size,
/// so the pan-zoom layer keeps the touch rectangle (the content size) the size of the
/// picture on screen.
///
/// The picture comes from the location's password archive "item_<id>.bn", entry
/// "item_<id>.png". Without it the button cannot be made: `create` returns null and the
/// game scene leaves the item out of the level.
///
/// Ownership: the picture is the button's first child; the target is not retained (see
/// `Button`).
class FindButton : public Button, public ZoomNode {
  public:
    /// Archive and entry name formats; %i is the item id.
    static constexpr const char* kArchiveFormat = "item_%i.bn";
    static constexpr const char* kEntryFormat = "item_%i.png";

    /// The button of `item` on a photograph shown at `scale`, with pictures of location
    /// prefix `location`, calling `selector` on `target` when released over it;
    /// autoreleased, null when the picture cannot be read.
    static FindButton* create(Item* item, float scale, const char* location, eng::Ref* target,
                              eng::ObjectHandler selector);
    /// Builds the button; false only when the picture cannot be read.
    bool init(Item* item, float scale, const char* location, eng::Ref* target,
              eng::ObjectHandler selector);

    /// "prefix" + the name `format` gives for `id`: the archive or entry name of an item.
    static std::string nameFor(const char* prefix, const char* format, std::uint32_t id);

    const char* getClassName() const override { return "FindButton"; }
    /// Scene dumps name the item: its id, its touch rectangle in world coordinates and
    /// whether it can still be found.
    void describe(eng::PropertyWriter& writer) const override;
    /// The item id: a script presses "FindButton 7".
    int getPressId() const override;

    /// The item's id.
    virtual std::uint32_t getId() const;
    virtual void setId(std::uint32_t id);

    /// The item's picture; owned as the first child.
    eng::Sprite* getItemSprite() const { return mItemSprite; }
    /// Whether the item can still be found in this level: the game scene sets it when it
    /// registers the button and clears it when the item is found. False at creation, and
    /// for ever for the items outside the level's range.
    bool isFindable() const { return mFindable; }
    void setFindable(bool findable) { mFindable = findable; }

  private:
    eng::Sprite* mItemSprite = nullptr;
    std::uint32_t mId = 0;
    bool mFindable = false;
};
