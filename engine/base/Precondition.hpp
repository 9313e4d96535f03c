#pragma once

namespace eng {

/// Checks a stated precondition of an engine call, assert-then-guard: a debug build stops at a
/// broken one, as an assert would; a release build refuses the call instead of corrupting
/// state, logging the failure once per call site ("engine: refused: MESSAGE (FILE:LINE)" on
/// stderr). Use through `ENG_PRECONDITION`. Main thread only.
class Precondition {
  public:
    /// True when `holds`. Otherwise reports `message`, then stops the program when
    /// `stopsOnFailure`, and returns false so that the caller refuses the call.
    static bool check(bool holds, const char* message, const char* file, int line);
    /// Whether a broken precondition stops the program: true in debug builds, false in
    /// release. Tests switch it off to see what a release build does.
    static void setStopsOnFailure(bool stops);
    static bool stopsOnFailure();
    /// Log lines written so far: one per call site, however often it fails.
    static int getLoggedCount();
};

} // namespace eng

/// `if (!ENG_PRECONDITION(child, "addChild needs a child")) return;`
#define ENG_PRECONDITION(condition, message)                                                       \
    ::eng::Precondition::check(static_cast<bool>(condition), message, __FILE__, __LINE__)
