#pragma once

#include "engine/script/ScriptCommand.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class ScriptContext;

/// What one numeric argument of a script command must be.
enum class ScriptArg {
    Number,   ///< any finite number
    Distance, ///< a finite number of 0 or more
    Count,    ///< a frame count of 0 or more, whole
    Frames,   ///< a frame count of 1 or more, whole
    Id,       ///< a finger id of 0 or more, whole
    Steps,    ///< a whole number other than 0
};

/// Runs one parsed command; false when it fails (after `ScriptContext::fail`).
using ScriptHandler = std::function<bool(ScriptContext& context, const ScriptCommand& command)>;

/// The commands a script may use, each a name, an argument grammar and a handler. A new
/// registry holds the engine's own commands (`EngineScriptCommands`); an application adds
/// its own beside them.
///
/// Scripts are checked whole before they run, so a command must be added before the script
/// that uses it is parsed. The player and the parser use `getInstance()` unless given
/// another registry. The game adds its commands to `getInstance()` while launching
/// (`Application::applicationDidFinishLaunching`): on the desktop the host's launcher calls
/// the renderer entry, which launches the application, before its script entry parses the
/// `--script` file, so the game's commands are known to every script run through the host.
///
/// Main thread only.
class ScriptCommandRegistry {
  public:
    /// One registered command.
    struct Command {
        std::string name;
        /// The numeric arguments, in order; empty for a command that takes a path.
        std::vector<ScriptArg> args;
        /// The rest of the line is one text (blanks included): a file path, or what a
        /// `press` names.
        bool takesPath = false;
        ScriptHandler handler;
    };

    /// A registry with the engine's commands.
    ScriptCommandRegistry();

    /// The process-wide registry, made on first use and kept until the process ends.
    static ScriptCommandRegistry& getInstance();

    /// Adds a command with numeric arguments. False, and nothing added, when the name is
    /// taken (the engine's commands included), empty or holds a blank or '#', or the handler
    /// is empty.
    bool add(const std::string& name, std::vector<ScriptArg> args, ScriptHandler handler);
    /// Adds a command whose argument is the rest of its line, a file path; refused as `add`.
    bool addWithPath(const std::string& name, ScriptHandler handler);
    /// The command called `name`, or null. The pointer lives as long as the registry.
    const Command* find(const std::string& name) const;

  private:
    bool insert(Command command);

    std::map<std::string, Command> mCommands;
};

} // namespace eng
