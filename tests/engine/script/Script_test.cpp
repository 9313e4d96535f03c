/*
 * Feeds text to Script and checks the commands, arguments, paths and line numbers it yields, or
 * the exact error when it is refused. Accepted and refused lines are kept in tables, each parsed
 * by a new Script, and those two tables run under several locales because number parsing must not
 * follow the locale's decimal sign. The last test goes through load(), with a file, a missing file
 * and a folder.
 */
#include "engine/script/Script.hpp"
#include "tests/support/Locales.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace eng {
namespace {

// One line of script and the single command it should become. The path is empty for commands that
// take numbers or nothing.
struct GoodLine {
    const char* text;
    const char* name;
    std::vector<float> args;
    std::string path;
};

TEST(Script, ParsesEveryCommandWithItsArguments) {
    inEachLocale([&] {
        // A path is the rest of the line, trimmed at both ends but with its inner spaces kept, so
        // "out/shot one.png" stays one path. Numbers may leave out the leading zero or use an
        // exponent: 2.5e1 is 25.
        const GoodLine cases[] = {
            {"wait 12", "wait", {12}, ""},
            {"wait 0", "wait", {0}, ""},
            {"tap 10.5 -3", "tap", {10.5f, -3}, ""},
            {"tap .25 2.5e1", "tap", {0.25f, 25}, ""},
            {"down 1 5 6", "down", {1, 5, 6}, ""},
            {"move 1 7 8", "move", {1, 7, 8}, ""},
            {"up 1 9 10", "up", {1, 9, 10}, ""},
            {"drag 1 2 3 4 5", "drag", {1, 2, 3, 4, 5}, ""},
            {"pinch 100 200 40 80 6", "pinch", {100, 200, 40, 80, 6}, ""},
            {"wheel 30 40 -2", "wheel", {30, 40, -2}, ""},
            {"back", "back", {}, ""},
            {"background", "background", {}, ""},
            {"foreground", "foreground", {}, ""},
            {"lose-context", "lose-context", {}, ""},
            {"screenshot out/shot one.png", "screenshot", {}, "out/shot one.png"},
            {"dump  scene.json  ", "dump", {}, "scene.json"},
            {"quit", "quit", {}, ""},
            {"\t tap 1 2   # a comment after the command", "tap", {1, 2}, ""},
        };
        for (const GoodLine& c : cases) {
            Script script;
            ASSERT_TRUE(script.parse(c.text)) << c.text << ": " << script.getError();
            ASSERT_EQ(script.getCommands().size(), 1u) << c.text;
            const ScriptCommand& command = script.getCommands()[0];
            EXPECT_EQ(command.name, c.name) << c.text;
            // Exact float comparison works here because values such as 10.5 and 0.25 have no
            // rounding error.
            EXPECT_EQ(command.args, c.args) << c.text;
            EXPECT_EQ(command.path, c.path) << c.text;
            EXPECT_EQ(command.line, 1) << c.text;
        }
    });
}

TEST(Script, SkipsCommentsAndBlankLinesButCountsThem) {
    Script script;
    ASSERT_TRUE(script.parse("# a demo\n\n   \nwait 2\r\n# tap 1 1\ntap 3 4\n"))
        << script.getError();
    ASSERT_EQ(script.getCommands().size(), 2u);
    EXPECT_EQ(script.getCommands()[0].line, 4);
    EXPECT_EQ(script.getCommands()[1].line, 6);
}

struct BadScript {
    const char* text;
    const char* error;
};

TEST(Script, RejectsTheFirstBadLineByNumberAndKeepsNothing) {
    inEachLocale([&] {
        // Command names are case sensitive. A number has to use up its whole word, which refuses
        // 2x and 1,5 in any locale, and it must be finite and fit a float: 1e40 is past the
        // largest, about 3.4e38. A frame count has an upper limit too, reported with the same
        // message as a negative one.
        const BadScript cases[] = {
            {"jump 1 2", "line 1: unknown command \"jump\""},
            {"wait 1\n\nTap 1 2", "line 3: unknown command \"Tap\""},
            {"wait", "line 1: wait takes 1 argument(s), not 0"},
            {"tap 1 2 3", "line 1: tap takes 2 argument(s), not 3"},
            {"back now", "line 1: back takes 0 argument(s), not 1"},
            {"wait -1", "line 1: wait argument 1 \"-1\" must be a frame count of 0 or more"},
            {"wait 1.5", "line 1: wait argument 1 \"1.5\" must be a frame count of 0 or more"},
            {"tap 1 x", "line 1: tap argument 2 \"x\" must be a number"},
            {"tap 1 2x", "line 1: tap argument 2 \"2x\" must be a number"},
            {"tap nan 2", "line 1: tap argument 1 \"nan\" must be a number"},
            {"tap 1e40 2", "line 1: tap argument 1 \"1e40\" must be a number"},
            {"tap 1,5 2", "line 1: tap argument 1 \"1,5\" must be a number"},
            {"down -1 2 3", "line 1: down argument 1 \"-1\" must be a finger id of 0 or more"},
            {"drag 1 2 3 4 0", "line 1: drag argument 5 \"0\" must be a frame count of 1 or more"},
            {"pinch 1 2 -4 8 2", "line 1: pinch argument 3 \"-4\" must be a distance of 0 or more"},
            {"wheel 1 2 0", "line 1: wheel argument 3 \"0\" must be a whole number of steps other "
                            "than 0"},
            {"wait 99999999", "line 1: wait argument 1 \"99999999\" must be a frame count of 0 or "
                              "more"},
            {"screenshot", "line 1: screenshot needs a file path"},
            {"dump   # where?", "line 1: dump needs a file path"},
            {"wait 1\nquit\nwait 2 3\nbogus", "line 3: wait takes 1 argument(s), not 2"},
        };
        for (const BadScript& c : cases) {
            Script script;
            EXPECT_FALSE(script.parse(c.text)) << c.text;
            EXPECT_EQ(script.getError(), c.error) << c.text;
            // The commands before the bad line are dropped as well, so a script with an error can
            // never be played halfway.
            EXPECT_TRUE(script.getCommands().empty()) << c.text;
        }
    });
}

// A bad line's words are echoed cut to their first 80 bytes, never inside a character.
TEST(Script, EchoesOnlyTheStartOfALongBadWord) {
    // 1 << 20 is 1,048,576 characters, far more than an error message should repeat.
    const std::string megabyte(1 << 20, 'x');
    const std::string eighty(80, 'x');
    // 79 one-byte characters, then a two-byte one that would end past the cut
    const std::string accented = std::string(79, 'a') + "\xC3\xA9" + std::string(10, 'a');
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // The ellipsis appears only when something was cut: a word of exactly 80 bytes is echoed
    // whole. In the accented case the two-byte character would end at byte 81, so the echo stops
    // after 79.
    const Case cases[] = {
        {"command", megabyte + " 1", "line 1: unknown command \"" + eighty + "\u2026\""},
        {"argument", "wait 1\ntap 1 " + megabyte,
         "line 2: tap argument 2 \"" + eighty + "\u2026\" must be a number"},
        {"character at the cut", "tap " + accented + " 2",
         "line 1: tap argument 1 \"" + std::string(79, 'a') + "\u2026\" must be a number"},
        {"80 bytes are whole", eighty, "line 1: unknown command \"" + eighty + "\""},
        {"path", "dump " + megabyte,
         "line 1: dump path is longer than 4096 bytes: \"" + eighty + "\u2026\""},
    };
    for (const Case& c : cases) {
        Script script;
        EXPECT_FALSE(script.parse(c.text)) << c.name;
        EXPECT_EQ(script.getError(), c.error) << c.name;
    }
    Script script;
    // 4096 bytes is the longest path accepted; the limit itself is still allowed.
    EXPECT_TRUE(script.parse("dump " + std::string(4096, 'p'))) << script.getError();
}

TEST(Script, LoadsAFileAndNamesAMissingOne) {
    const std::string path = ::testing::TempDir() + "script_test.txt";
    {
        std::ofstream file(path);
        file << "wait 3\nback\n";
    }
    Script script;
    ASSERT_TRUE(script.load(path)) << script.getError();
    EXPECT_EQ(script.getCommands().size(), 2u);
    std::remove(path.c_str());

    // The same Script already holds two commands from the successful load, so this also shows that
    // a failed load clears them.
    EXPECT_FALSE(script.load(path));
    EXPECT_EQ(script.getError(), "cannot read the script " + path);
    EXPECT_TRUE(script.getCommands().empty());

    // a folder opens as a stream that reads nothing: it would play as an empty script
    const std::string folder = ::testing::TempDir() + "script_test_folder";
    // Does nothing if the folder is already there, so a leftover from an earlier run is no
    // problem.
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(script.load(folder));
    EXPECT_EQ(script.getError(), "the script " + folder + " is a folder, not a file");
    std::filesystem::remove(folder);
}

} // namespace
} // namespace eng
