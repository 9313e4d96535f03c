#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/PropertyWriter.hpp"

#include <cstdint>

class Item;

/// An item's cell in the list of items to find: a square of side `side` with the item's list
/// picture on a background tile, in one of two looks.
///
/// | look      | node           | background tile of "find_background.png" (2 × 1) |
/// |-----------|----------------|---------------------------------------------------|
/// | to find   | `disabledNode` | tile 0                                            |
/// | found     | `activeNode`   | tile 1                                            |
/// Each look also holds its own sprite of the list picture, fitted into 80 % of the cell
/// and centred. Exactly one look is a child at a time; a new cell shows "to find".
///
/// The list picture comes from the location's password archive "find_<id>.bn", entry
/// "find_<id>.png". Without it the cell cannot be made: `create` returns null and the game
/// scene leaves the item out of the level.
///
/// Ownership: the cell retains both looks, whether shown or not, until it is cleaned up.
/// A hidden look is removed without clean-up, so it can be shown again as it was.
class FindItem : public eng::Node {
  public:
    /// Archive and entry name formats; %i is the item id.
    static constexpr const char* kArchiveFormat = "find_%i.bn";
    static constexpr const char* kEntryFormat = "find_%i.png";
    /// The interface image cut into the two background tiles.
    static constexpr const char* kBackgroundFile = "find_background.png";

    /// The cell of `item` with pictures of location prefix `location`; autoreleased, null
    /// when the list picture cannot be read.
    static FindItem* create(Item* item, const char* location, float side);
    /// Builds the cell in its to-find look; false only when the list picture cannot be read.
    bool init(Item* item, const char* location, float side);

    const char* getClassName() const override { return "FindItem"; }
    /// Scene dumps name the item's id and the look shown ("toFind" or "found").
    void describe(eng::PropertyWriter& writer) const override;

    /// The item's id.
    virtual std::uint32_t getId() const;
    virtual void setId(std::uint32_t id);
    /// Shows the found look.
    virtual void activate();
    /// Shows the to-find look.
    virtual void disable();
    /// Adds `show` as a child when it has no parent, then removes `hide` (without clean-up)
    /// when it has one.
    void updateShow(eng::Node* show, eng::Node* hide);

    /// Whether the found look is shown.
    bool isFound() const;

    /// Lets go of both looks, then cleans up as any node.
    void cleanup() override;

  private:
    eng::RefPtr<eng::Node> mDisabledNode;
    eng::RefPtr<eng::Node> mActiveNode;
    std::uint32_t mId = 0;
};
