/*
 * Reads script text line by line and turns it into commands checked against a registry's grammar.
 * load fetches a file's text and passes it to parse, which looks up the first word of a line and
 * then either keeps the rest as a path or checks it word by word with parseArg. Commands collect
 * in a local list that replaces mCommands only after the last line has passed, so a failed parse
 * leaves no commands. The forms without a registry use the process-wide one.
 */
#include "engine/script/Script.hpp"

#include "engine/platform/NumberText.hpp"
#include "engine/script/ScriptCommandRegistry.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

// The whole word must be consumed, so "12px" is refused, and so is a value that is not finite.
// errno is cleared first so that an old ERANGE is not blamed on this word. `out` changes only on
// success.
bool parseNumber(const std::string& word, float& out) {
    const char* begin = word.c_str();
    char* end = nullptr;
    errno = 0;
    const float value = floatFromText(begin, &end);
    if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

// Reads base 10, so "010" is 10. The bound also keeps each value exact when it is later stored as
// a float, which holds whole numbers up to 16777216 without loss.
bool parseWhole(const std::string& word, long& out) {
    const char* begin = word.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    // a frame count or finger id beyond a million is a typo, not a plan
    if (end == begin || *end != '\0' || errno == ERANGE || value > 1000000 || value < -1000000) {
        return false;
    }
    out = value;
    return true;
}

/// Checks one argument; on failure says what it must be.
bool parseArg(ScriptArg kind, const std::string& word, float& out, std::string& need) {
    long whole = 0;
    // `need` is set before each check so that the caller can name the requirement on failure.
    // Number and Distance return directly because they may have fractions; the whole-number kinds
    // break out to the shared conversion at the end.
    switch (kind) {
    case ScriptArg::Number:
        need = "a number";
        return parseNumber(word, out);
    case ScriptArg::Distance:
        need = "a distance of 0 or more";
        return parseNumber(word, out) && out >= 0.0f;
    case ScriptArg::Count:
    case ScriptArg::Id:
        need = kind == ScriptArg::Count ? "a frame count of 0 or more" : "a finger id of 0 or more";
        if (!parseWhole(word, whole) || whole < 0) {
            return false;
        }
        break;
    case ScriptArg::Frames:
        need = "a frame count of 1 or more";
        if (!parseWhole(word, whole) || whole < 1) {
            return false;
        }
        break;
    case ScriptArg::Steps:
        need = "a whole number of steps other than 0";
        if (!parseWhole(word, whole) || whole == 0) {
            return false;
        }
        break;
    }
    out = static_cast<float>(whole);
    return true;
}

// '\r' is among the blanks so that lines ending in "\r\n" leave nothing behind after getline has
// taken the '\n'. Text made only of blanks gives an empty string.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Words of a bad line go into its error, which someone reads in a terminal: a damaged or
// hostile script may hold a line of many megabytes, so only its start is echoed.
constexpr std::size_t kExcerptLength = 80;
// a longer path is refused by every file system here, so it can only be a mistake
constexpr std::size_t kMaxPathLength = 4096;

// The first kExcerptLength bytes of `text`, cut before a UTF-8 continuation byte, and "…".
std::string excerpt(const std::string& text) {
    if (text.size() <= kExcerptLength) {
        return text;
    }
    // text[end] is the first byte left out. If it continues a character, the cut would split that
    // character, so `end` moves back to its first byte: with a two-byte character at bytes 79 and
    // 80, 79 bytes are kept.
    std::size_t end = kExcerptLength;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end) + "\u2026";
}

} // namespace

bool Script::parse(const std::string& text) {
    return parse(text, ScriptCommandRegistry::getInstance());
}

bool Script::parse(const std::string& text, const ScriptCommandRegistry& registry) {
    mCommands.clear();
    mError.clear();
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    // Captures the line number by reference, so the message names the line being read, and returns
    // false so that callers can return it directly.
    auto fail = [&](const std::string& message) {
        mError = "line " + std::to_string(lineNumber) + ": " + message;
        return false;
    };
    while (std::getline(lines, raw)) {
        ++lineNumber;
        // The comment is cut before trimming: "tap 10 20 # start" becomes "tap 10 20". This comes
        // before the command is known, so a '#' ends a path as well. Blank and comment lines have
        // already been counted, which keeps the numbers in errors true to the text.
        const std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) {
            continue;
        }
        std::istringstream words(line);
        std::string name;
        words >> name;
        const ScriptCommandRegistry::Command* rule = registry.find(name);
        if (!rule) {
            return fail("unknown command \"" + excerpt(name) + "\"");
        }
        ScriptCommand command;
        command.name = name;
        command.line = lineNumber;
        if (rule->takesPath) {
            // The line is already trimmed, so the name's length marks where the rest begins.
            // Blanks inside the path survive: "dump my scene.json" gives "my scene.json".
            command.path = trim(line.substr(name.size()));
            if (command.path.empty()) {
                return fail(name + " needs a file path");
            }
            if (command.path.size() > kMaxPathLength) {
                return fail(name + " path is longer than " + std::to_string(kMaxPathLength) +
                            " bytes: \"" + excerpt(command.path) + "\"");
            }
            commands.push_back(command);
            continue;
        }
        std::vector<std::string> given;
        for (std::string word; words >> word;) {
            given.push_back(word);
        }
        // The counts must agree before the loop below, which uses the same index for the words and
        // for the rule's arguments.
        if (given.size() != rule->args.size()) {
            return fail(name + " takes " + std::to_string(rule->args.size()) +
                        " argument(s), not " + std::to_string(given.size()));
        }
        for (std::size_t i = 0; i < given.size(); ++i) {
            float value = 0.0f;
            std::string need;
            if (!parseArg(rule->args[i], given[i], value, need)) {
                return fail(name + " argument " + std::to_string(i + 1) + " \"" +
                            excerpt(given[i]) + "\" must be " + need);
            }
            command.args.push_back(value);
        }
        commands.push_back(std::move(command));
    }
    mCommands = std::move(commands);
    return true;
}

bool Script::load(const std::string& path) {
    return load(path, ScriptCommandRegistry::getInstance());
}

bool Script::load(const std::string& path, const ScriptCommandRegistry& registry) {
    std::error_code ignored;
    // The error_code form does not throw, and a missing path gives false and falls through to the
    // failed open below. Folders need their own test because some systems let one be opened as a
    // stream, which would then read as an empty script.
    if (std::filesystem::is_directory(path, ignored)) {
        mCommands.clear();
        mError = "the script " + path + " is a folder, not a file";
        return false;
    }
    // Binary mode passes the bytes on unchanged; trim later removes the '\r' of Windows line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        mCommands.clear();
        mError = "cannot read the script " + path;
        return false;
    }
    std::ostringstream text;
    // An empty file adds nothing to `text`, and parse then succeeds with no commands.
    text << file.rdbuf();
    return parse(text.str(), registry);
}

} // namespace eng
