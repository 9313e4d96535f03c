#pragma once

#include "engine/base/Array.hpp"
#include "engine/base/String.hpp"

/// The item-position documents of every stage, carried inside the game as text.
///
/// Document i belongs to the stage at index i of the stage list. The documents are made
/// into engine strings on first use and kept for the life of the process. Main thread only.
class LevelDataContainer {
  public:
    /// The document of stage `id` (not retained for the caller: the container keeps it
    /// alive). For an id of 15 or more there is no document and the result is null; the
    /// caller then builds no items.
    static eng::String* getLevelDataById(unsigned int id);

  private:
    /// Engine strings of the carried documents; null until first use.
    static eng::Array* mLevelData;
};
