#pragma once

#include <string>
#include <vector>

namespace eng {

/// One parsed command of an input script, with the line it came from.
struct ScriptCommand {
    /// The command's name as registered (`ScriptCommandRegistry`).
    std::string name;
    /// 1-based line in the script text.
    int line = 0;
    /// The numeric arguments in the order written (counts and ids are whole numbers).
    std::vector<float> args;
    /// The rest of the line of a command that takes one: a path (screenshot, dump), or the
    /// target of a press.
    std::string path;
};

} // namespace eng
