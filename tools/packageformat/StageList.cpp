/*
 * Converts the stage list between XML text and records. parseStageList builds the nesting from
 * document order alone: a stage element opens a record, and later level elements are added to the
 * newest one. formatStageList writes the records back, escaping the location text.
 */
#include "tools/packageformat/StageList.hpp"

#include "tools/packageformat/XmlElements.hpp"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace pf {

namespace {

// attribute values are written with the five characters XML gives a meaning escaped
std::string escaped(const std::string& text) {
    // Each source character is handled once and the result goes to a separate string, so the "&"
    // of an escape is not escaped again: "a<b" becomes "a&lt;b".
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A std::string may not be built from null, which attributeValue returns for a missing attribute.
std::string textOf(const char* value) {
    return value ? value : "";
}

} // namespace

std::uint32_t readItemIndex(const char* text) {
    const long value = std::strtol(text ? text : "", nullptr, 10);
    // clamped to int first: the game's integers are 32 bits wide on every platform
    const long clamped = value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value;
    // Going through int makes negative numbers wrap modulo 2^32. With a 64-bit long, "5000000000"
    // is clamped to 2147483647 and "-3000000000" to -2147483648, which is stored as 2147483648.
    return static_cast<std::uint32_t>(static_cast<int>(clamped));
}

std::vector<StageRecord> parseStageList(std::string_view text) {
    std::vector<StageRecord> stages;
    const std::string error = readElements(text, [&](const char* name, const char** attributes) {
        if (std::strcmp(name, kStageElement) == 0) {
            stages.emplace_back();
        } else if (std::strcmp(name, kLevelElement) == 0 && !stages.empty()) {
            // back() needs a stage to exist, which the emptiness test in the condition ensures.
            stages.back().levels.push_back(
                {textOf(attributeValue(attributes, kLocationAttribute)),
                 readItemIndex(attributeValue(attributes, kStartAttribute)),
                 readItemIndex(attributeValue(attributes, kEndAttribute))});
        }
    });
    // readElements reports elements up to the error, so stages may be partly filled here; the
    // throw discards them.
    if (!error.empty()) {
        throw std::runtime_error("stages.xml does not parse: " + error);
    }
    return stages;
}

std::string formatStageList(const std::vector<StageRecord>& stages) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<stages>\n";
    for (const StageRecord& stage : stages) {
        out += "    <stage>\n";
        for (const LevelRecord& level : stage.levels) {
            out += "        <level location=\"" + escaped(level.location) + "\" start=\"" +
                   std::to_string(level.start) + "\" end=\"" + std::to_string(level.end) + "\"/>\n";
        }
        out += "    </stage>\n";
    }
    return out + "</stages>\n";
}

} // namespace pf
