/*
 * Maps command names to their grammar and handler for the script parser to look up. The
 * constructor adds the engine's commands to every registry, so their names are taken before a
 * caller can add its own.
 */
#include "engine/script/ScriptCommandRegistry.hpp"

#include "engine/script/EngineScriptCommands.hpp"

namespace eng {

ScriptCommandRegistry::ScriptCommandRegistry() {
    EngineScriptCommands::addTo(*this);
}

ScriptCommandRegistry& ScriptCommandRegistry::getInstance() {
    // The instance is created on first use and not deleted, so it stays usable while other static
    // objects are destroyed at exit.
    static ScriptCommandRegistry* instance = new ScriptCommandRegistry();
    return *instance;
}

bool ScriptCommandRegistry::add(const std::string& name, std::vector<ScriptArg> args,
                                ScriptHandler handler) {
    return insert({name, std::move(args), false, std::move(handler)});
}

bool ScriptCommandRegistry::addWithPath(const std::string& name, ScriptHandler handler) {
    return insert({name, {}, true, std::move(handler)});
}

bool ScriptCommandRegistry::insert(Command command) {
    // a name with a blank or '#' could never be written on a script line
    const bool nameUsable =
        !command.name.empty() && command.name.find_first_of(" \t\r\n#") == std::string::npos;
    // A taken name is refused rather than replaced, so the first handler stays.
    if (!nameUsable || !command.handler || mCommands.count(command.name)) {
        return false;
    }
    // Copied first so that the key does not depend on a string inside the object being moved.
    const std::string name = command.name;
    mCommands.emplace(name, std::move(command));
    return true;
}

const ScriptCommandRegistry::Command* ScriptCommandRegistry::find(const std::string& name) const {
    const auto found = mCommands.find(name);
    return found == mCommands.end() ? nullptr : &found->second;
}

} // namespace eng
