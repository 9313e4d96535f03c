/*
 * Checks the name made from a strip's file name: words are capitalised and joined, and "Button"
 * ends it once.
 */
#include "Classes/scene/WidgetName.hpp"

#include <gtest/gtest.h>

namespace {

TEST(WidgetName, NamesAButtonAfterItsStrip) {
    struct Case {
        const char* strip;
        const char* name;
    };
    // An empty word between underscores adds nothing, and just the last extension goes.
    const Case cases[] = {
        {"btn_pause.png", "PauseButton"},          {"btn_more_games.png", "MoreGamesButton"},
        {"hint_button.png", "HintButton"},         {"btn_next", "NextButton"},
        {"btn__menu.png", "MenuButton"},           {"btn.png", "Button"},
        {"my.strip_two.png", "My.stripTwoButton"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WidgetName::forStrip(c.strip), c.name) << c.strip;
    }
}

} // namespace
