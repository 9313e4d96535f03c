#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Handlers.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "engine/scene/PropertyWriter.hpp"

#include <cstdint>
#include <string>

/// A level's tile in the level menu and the game's handle on that level.
///
/// The looks are the three tiles of the level's icon strip (normal, selected, disabled),
/// each sized proportionally to the design size. `initContent` adds the completion mark
/// ("ok.png", z-order and tag 1000, hidden) in the bottom-right corner and draws the normal
/// look once; `update` shows the mark for good.
///
/// Fields: `stageId` (the stage's index, also the level menu's page), `levelId` (the index
/// over all stages: the key of the progress row and the position in the menu's tile array),
/// `location` (the level's folder: "levels/", its location, "/"; owned), `start` and `end`
/// (the level's range of item indexes). A new tile has zeros and an empty location; the
/// level menu fills them right after creation.
///
/// As an engine menu item it calls back with itself as sender when its menu activates it;
/// while disabled it shows the disabled look and ignores taps.
class LevelMenuItem : public eng::MenuItemSprite {
  public:
    /// The tag (and z-order) of the completion mark.
    static constexpr int kMarkTag = 1000;

    /// The tile cut from entry "icon.jpg" of the archive `iconArchive` into `columns` ×
    /// `rows` tiles, sized proportionally to `size`; autoreleased. When the archive cannot
    /// be read the tile still has that size and works as a tile, but its looks draw nothing.
    static LevelMenuItem* create(const char* iconArchive, int columns, int rows,
                                 const eng::Size& size, eng::Ref* target,
                                 eng::ObjectHandler selector);

    const char* getClassName() const override { return "LevelMenuItem"; }
    /// Scene dumps name the level a tile stands for: level and stage ids, folder and range.
    void describe(eng::PropertyWriter& writer) const override;
    /// The level id: a script presses "LevelTile 7".
    int getPressId() const override;

    /// Adds the hidden completion mark and draws the normal look once; call once, after the
    /// fields are set.
    void initContent();
    using eng::MenuItemSprite::update;
    /// Shows the completion mark; needs `initContent` first.
    void update();

    virtual std::uint32_t getStageId() const;
    virtual void setStageId(std::uint32_t stageId);
    virtual std::uint32_t getLevelId() const;
    virtual void setLevelId(std::uint32_t levelId);
    /// A copy of the folder of the level's files, with its trailing slash.
    virtual std::string getLocation() const;
    virtual void setLocation(std::string location);
    virtual std::uint32_t getStart() const;
    virtual void setStart(std::uint32_t start);
    virtual std::uint32_t getEnd() const;
    virtual void setEnd(std::uint32_t end);

  private:
    std::uint32_t mStageId = 0;
    std::uint32_t mLevelId = 0;
    std::string mLocation;
    std::uint32_t mStart = 0;
    std::uint32_t mEnd = 0;
};
