#pragma once

#include "engine/script/ScriptCommand.hpp"

#include <string>
#include <vector>

namespace eng {

class ScriptCommandRegistry;

/// A parsed input script: one command per line, words separated by blanks, '#' starts a
/// comment, blank lines are skipped. Coordinates are window points, origin top-left.
///
/// Each line names a command of a `ScriptCommandRegistry` and gives the arguments of its
/// grammar (the engine's commands: `EngineScriptCommands`). The whole text is checked before
/// anything runs: the first bad line fails the parse with an error that names its line
/// number and echoes at most the first 80 bytes of a bad word, then "…". A path longer than
/// 4096 bytes is a bad line; a folder given as the script file is refused.
class Script {
  public:
    /// Parses `text` against the process-wide registry.
    bool parse(const std::string& text);
    /// Parses `text` against `registry`; false with `getError` set ("line N: ...") and no
    /// commands on failure.
    bool parse(const std::string& text, const ScriptCommandRegistry& registry);
    /// Reads and parses the file at `path` against the process-wide registry.
    bool load(const std::string& path);
    /// Reads and parses the file at `path` against `registry`.
    bool load(const std::string& path, const ScriptCommandRegistry& registry);

    const std::vector<ScriptCommand>& getCommands() const { return mCommands; }
    const std::string& getError() const { return mError; }

  private:
    std::vector<ScriptCommand> mCommands;
    std::string mError;
};

} // namespace eng
