#pragma once

/// The game's assertion: tells the person at the screen where the game met a state it did not
/// expect, and lets the game go on.
class GameAssert {
  public:
    /// Shows the engine's message box titled "Assert error" with the text
    /// "<source> function:<function> line:<line>" (on stderr when no dialog can be shown)
    /// and returns. `source` is the path of the source without extension, such as
    /// "Classes/utils/SpriteUtility".
    static void raise(const char* source, const char* function, int line);
};
