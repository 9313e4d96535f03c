/*
 * Covers the stage list format from single index texts up to whole documents. Parsed stages are
 * flattened by a local helper into one line of text, so a case can state its expected result as a
 * string and a failure prints readably. The last test formats stages, parses the text again and
 * compares both flattened forms.
 */
#include "tools/packageformat/StageList.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// Stages written out as text: "[a 0-5, b 6-11] []".
std::string describe(const std::vector<pf::StageRecord>& stages) {
    std::string text;
    for (const pf::StageRecord& stage : stages) {
        // An empty stage still adds "[]", so a stage lost in parsing changes the text.
        text += (text.empty() ? "[" : " [");
        for (std::size_t l = 0; l < stage.levels.size(); ++l) {
            const pf::LevelRecord& level = stage.levels[l];
            text += (l ? ", " : "") + level.location + " " + std::to_string(level.start) + "-" +
                    std::to_string(level.end);
        }
        text += "]";
    }
    return text;
}

TEST(StageListFormat, AnIndexReadsAsTheGameStoresIt) {
    struct Case {
        const char* text;
        std::uint32_t index;
    };
    // The number is read as a signed int, clamped to its range, and its bits are then taken as
    // unsigned. So "-1" becomes 4294967295, "99999999999" stops at 2147483647, and "-99999999999"
    // stops at -2147483648, which reads as 2147483648.
    const Case cases[] = {
        {"7", 7},
        {" 7", 7},
        {"+7", 7},
        {"07", 7},
        {"12abc", 12},
        {"1.9", 1},
        {"abc", 0},
        {"", 0},
        {nullptr, 0},
        {"-1", 4294967295u},
        {"99999999999", 2147483647u},
        {"-99999999999", 2147483648u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null");
        EXPECT_EQ(pf::readItemIndex(c.text), c.index);
    }
}

TEST(StageListFormat, ReadsStagesAndTheirLevels) {
    struct Case {
        const char* name;
        const char* document;
        const char* stages;
    };
    // A stage element starts a new record and a level joins the latest one, whether or not it is
    // nested inside it. That is why a level after a self-closed stage is kept and one before the
    // first stage is dropped. Missing attributes give an empty location and index 0.
    const Case cases[] = {
        {"two stages",
         "<stages><stage><level location=\"a\" start=\"0\" end=\"5\"/>"
         "<level location=\"b\" start=\"6\" end=\"11\"/></stage>"
         "<stage><level location=\"c\" start=\"1\" end=\"2\"/></stage></stages>",
         "[a 0-5, b 6-11] [c 1-2]"},
        {"a level before any stage is ignored",
         "<r><level location=\"lost\"/><stage><level location=\"a\"/></stage></r>", "[a 0-0]"},
        {"levels after their stage element belong to it",
         "<r><stage/><level location=\"a\"/><stage/><level location=\"b\"/></r>",
         "[a 0-0] [b 0-0]"},
        {"missing attributes", "<r><stage><level end=\"4\"/></stage></r>", "[ 0-4]"},
        {"names are case-sensitive, other elements ignored",
         "<r><Stage/><stage id=\"9\">text<Level location=\"no\"/><levels/>"
         "<level location=\"a&amp;b\" start=\"1\" end=\"3\" extra=\"7\"/></stage></r>",
         "[a&b 1-3]"},
        {"no stages", "<stages/>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(pf::parseStageList(c.document)), c.stages);
    }
    for (const char* malformed : {"", "<stages><stage>", "<a></b>"}) {
        EXPECT_THROW(pf::parseStageList(malformed), std::runtime_error) << malformed;
    }
}

TEST(StageListFormat, WritesWhatItReads) {
    // The middle stage has no levels and must survive the round trip, and the last location holds
    // each character that XML may need escaped.
    const std::vector<pf::StageRecord> stages = {
        {{{"garden", 0, 5}, {"garden", 6, 11}}}, {}, {{{"a \"b\" <&> 'c'", 15, 20}}}};
    const std::string text = pf::formatStageList(stages);
    EXPECT_EQ(describe(pf::parseStageList(text)), describe(stages));
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test
    // that also fixes the indentation.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<stages>\n    <stage>\n"
                         "        <level location=\"garden\" start=\"0\" end=\"5\"/>\n",
                         0),
              0u);
}

} // namespace
