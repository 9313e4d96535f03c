/*
 * Adds commands to a ScriptCommandRegistry and parses scripts against it, checking that accepted
 * names get their own argument grammar and that refused ones change nothing. Handlers are
 * registered but never run, since parsing is as far as these tests go.
 */
#include "engine/script/Script.hpp"
#include "engine/script/ScriptCommandRegistry.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Stands in wherever a callable handler is required; its result is not looked at.
bool succeed(ScriptContext&, const ScriptCommand&) {
    return true;
}

TEST(ScriptCommandRegistry, AnApplicationCommandParsesWithItsOwnGrammar) {
    ScriptCommandRegistry registry;
    ASSERT_TRUE(registry.add("tap-item", {ScriptArg::Id}, succeed));
    ASSERT_TRUE(registry.addWithPath("report", succeed));

    Script script;
    ASSERT_TRUE(script.parse("wait 1\ntap-item 4\nreport out/left.json\n", registry))
        << script.getError();
    ASSERT_EQ(script.getCommands().size(), 3u);
    EXPECT_EQ(script.getCommands()[1].name, "tap-item");
    EXPECT_EQ(script.getCommands()[1].args, std::vector<float>{4});
    EXPECT_EQ(script.getCommands()[2].path, "out/left.json");

    // The Id kind takes 0 or more, so -1 is refused with the same wording the engine's own finger
    // commands use.
    EXPECT_FALSE(script.parse("wait 1\ntap-item -1\n", registry));
    EXPECT_EQ(script.getError(),
              "line 2: tap-item argument 1 \"-1\" must be a finger id of 0 or more");
    EXPECT_FALSE(script.parse("tap-item 1", ScriptCommandRegistry()))
        << "a fresh registry knows only the engine's commands";
    EXPECT_EQ(script.getError(), "line 1: unknown command \"tap-item\"");
}

TEST(ScriptCommandRegistry, RefusesNamesThatAreTakenOrCannotBeWritten) {
    ScriptCommandRegistry registry;
    ASSERT_TRUE(registry.add("mine", {}, succeed));
    struct Case {
        const char* name;
        bool withHandler;
    };
    const Case cases[] = {
        {"tap", true},                                             // the engine's
        {"mine", true},                                            // added above
        {"", true},                                                // nothing to write
        {"two words", true}, {"hash#tag", true}, {"fresh", false}, // nothing to run
    };
    // Both ways of adding must refuse a name for the same reasons, so each case is tried with a
    // numeric argument and with a path.
    for (const Case& c : cases) {
        const ScriptHandler handler = c.withHandler ? ScriptHandler(succeed) : ScriptHandler();
        EXPECT_FALSE(registry.add(c.name, {ScriptArg::Number}, handler)) << c.name;
        EXPECT_FALSE(registry.addWithPath(c.name, handler)) << c.name;
    }
    const ScriptCommandRegistry::Command* tap = registry.find("tap");
    ASSERT_NE(tap, nullptr);
    // The refused add passed one argument, so a size of 1 here would mean it had overwritten the
    // engine's entry.
    EXPECT_EQ(tap->args.size(), 2u) << "the engine's tap keeps its grammar";
    // A refused command must leave no half-made entry that a script could then name.
    EXPECT_EQ(registry.find("fresh"), nullptr);
}

} // namespace
} // namespace eng
