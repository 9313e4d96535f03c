#pragma once

#include <string>
#include <vector>

namespace eng {

/// One command of an input script, with the line it came from.
struct ScriptCommand {
    enum class Kind {
        Wait,        ///< wait N: N frames
        Tap,         ///< tap X Y
        Down,        ///< down ID X Y
        Move,        ///< move ID X Y
        Up,          ///< up ID X Y
        Drag,        ///< drag X1 Y1 X2 Y2 FRAMES
        Pinch,       ///< pinch CX CY D0 D1 FRAMES
        Wheel,       ///< wheel X Y STEPS (positive: zoom in)
        Back,        ///< back
        Background,  ///< background
        Foreground,  ///< foreground
        LoseContext, ///< lose-context
        Screenshot,  ///< screenshot PATH
        Dump,        ///< dump PATH
        Quit,        ///< quit
    };

    Kind kind = Kind::Wait;
    /// 1-based line in the script text.
    int line = 0;
    /// The numeric arguments in the order written (counts and ids are whole numbers).
    std::vector<float> args;
    /// The path of screenshot and dump.
    std::string path;
};

/// A parsed input script: one command per line, words separated by blanks, '#' starts a
/// comment, blank lines are skipped. Coordinates are window points, origin top-left.
///
/// | command                      | arguments                                          |
/// |------------------------------|----------------------------------------------------|
/// | wait N                       | N ≥ 0 whole                                        |
/// | tap X Y                      | numbers                                            |
/// | down/move/up ID X Y          | ID ≥ 0 whole, numbers                              |
/// | drag X1 Y1 X2 Y2 FRAMES      | numbers, FRAMES ≥ 1 whole                          |
/// | pinch CX CY D0 D1 FRAMES     | numbers, distances ≥ 0, FRAMES ≥ 1 whole           |
/// | wheel X Y STEPS              | numbers, STEPS whole and not 0                     |
/// | screenshot PATH, dump PATH   | the rest of the line                               |
/// | back, background, foreground, lose-context, quit | none                           |
///
/// The whole text is checked before anything runs: the first bad line fails the parse with
/// an error that names its line number.
class Script {
  public:
    /// Parses `text`; false with `getError` set ("line N: ...") and no commands on failure.
    bool parse(const std::string& text);
    /// Reads and parses the file at `path`.
    bool load(const std::string& path);

    const std::vector<ScriptCommand>& getCommands() const { return mCommands; }
    const std::string& getError() const { return mError; }

  private:
    std::vector<ScriptCommand> mCommands;
    std::string mError;
};

} // namespace eng
