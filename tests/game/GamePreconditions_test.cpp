// The preconditions the game's headers state, broken as a release build meets them: each call
// is refused and leaves the state as it was, where a debug build would stop.

#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/MenuScene.hpp"
#include "Classes/scene/LoadingOverlay.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "tests/game/menu/GlMenuFixture.hpp"
#include "tests/support/ReleasePreconditions.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace menus_test;

namespace {

// The using declarations make two inherited members public. The table's lambdas run in a class
// derived from this one and reach them through a GlGamePreconditions&, where protected access
// would not compile.
class GlGamePreconditions : public GlMenuTest {
  public:
    // the case table's steps take the fixture
    using GlMenuTest::bind;
    using GlMenuTest::screen;
};

TEST_F(GlGamePreconditions, ABrokenPreconditionIsRefusedAndChangesNothing) {
    // One row of the table, run as arrange, call, check. The call takes no fixture, so it can
    // reach the game through static entry points alone.
    struct Case {
        const char* name;
        std::function<void(GlGamePreconditions&)> arrange;
        std::function<void()> call;
        std::function<void(GlGamePreconditions&)> check;
    };
    // A refused showMenu must leave three things alone: the overlay stack, the menu's place in the
    // node tree (no parent) and the screen, which must not have been deactivated.
    const auto nothingOpen = [](GlGamePreconditions& t) {
        EXPECT_TRUE(MenuContainer::isEmpty());
        EXPECT_EQ(MenuManager::menuById(1)->getParent(), nullptr);
        EXPECT_EQ(t.screen->deactivations, 0);
    };
    // Leaves the menus built but with no game screen, so a refusal can't come from a missing
    // MenuManager.
    const auto unbound = [](GlGamePreconditions&) {
        MenuManager::initialize();
        MenuManager::mMenuManager->updateGameScene(nullptr);
    };
    const Case cases[] = {
        {"pop on an empty overlay stack", [](GlGamePreconditions&) {},
         [] { EXPECT_EQ(MenuContainer::pop(), MenuContainer::kNoMenu); },
         [](GlGamePreconditions&) { EXPECT_TRUE(MenuContainer::isEmpty()); }},
        {"an overlay shown with no screen bound", unbound, [] { MenuManager::showMenu(1); },
         nothingOpen},
        {"an overlay id that names none", [](GlGamePreconditions& t) { t.bind(); },
         [] { MenuManager::showMenu(7); }, nothingOpen},
        {"a screen without an overlay container",
         [](GlGamePreconditions& t) {
             // The screen is bound first, so the missing container is the one thing left for
             // showMenu to refuse.
             t.bind();
             t.screen->removeChild(t.screen->container, true);
         },
         [] { MenuManager::showMenu(1); }, nothingOpen},
        {"an overlay's show and hide with no screen", unbound,
         [] {
             MenuManager::menuById(0)->show();
             MenuManager::menuById(0)->hide();
         },
         [](GlGamePreconditions& t) {
             EXPECT_EQ(MenuManager::menuById(0)->getSceneDelegate(), nullptr);
             EXPECT_EQ(t.screen->deactivations + t.screen->activations, 0);
         }},
        {"the loading overlay on no target", [](GlGamePreconditions&) {},
         [] { LoadingUtility::show(nullptr, eng::callHandler(&eng::Node::cleanup)); },
         [](GlGamePreconditions&) {
             ASSERT_NE(LoadingUtility::mLoadingUtility, nullptr);
             EXPECT_EQ(LoadingUtility::mLoadingUtility->getOverlay()->getParent(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The overlay stack is static and outlives a case, so it is emptied before the next one is
        // arranged.
        MenuContainer::reset();
        c.arrange(*this);
        {
            // The guard's block covers the call alone; arrange and check run outside it.
            eng::test::ReleasePreconditions release;
            c.call();
        }
        c.check(*this);
    }
}

// Before start-up has made them, the screen metrics read as zero and the image registry
// holds nothing, instead of following a null pointer.
TEST_F(GlGamePreconditions, ServicesUsedBeforeStartUpAnswerEmpty) {
    // Both globals are put back by hand at the end. The checks in between are EXPECTs, because a
    // failing ASSERT would return early and leave null services to the tests that follow.
    GlobalUtility* metrics = GlobalUtility::globalUtility;
    eng::Dictionary* registry = ResourceContainer::mResources;
    GlobalUtility::globalUtility = nullptr;
    ResourceContainer::mResources = nullptr;
    {
        eng::test::ReleasePreconditions release;
        EXPECT_EQ(GlobalUtility::screenWidth(), 0.0f);
        EXPECT_EQ(GlobalUtility::applyDimension(10), 0.0f);
        ResourceContainer::addItem(9, "any.png");
        // Id 8 is in the real registry, as the last line of the test shows, so null here comes
        // from the missing registry and not from an unknown id.
        EXPECT_EQ(ResourceContainer::resourceById(8), nullptr);
    }
    EXPECT_EQ(ResourceContainer::mResources, nullptr) << "nothing was made on the way";
    GlobalUtility::globalUtility = metrics;
    ResourceContainer::mResources = registry;
    EXPECT_EQ(GlobalUtility::screenWidth(), 800.0f);
    ASSERT_NE(ResourceContainer::resourceById(8), nullptr);
}

} // namespace
