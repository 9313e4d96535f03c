/*
 * Plays levels through the scene, its touch handling and the menus, and checks layout, finding,
 * hints, zoom, pausing, skipping and the end of a level. A test picks a screen size if it needs
 * another one, starts a level from a range of item ids, sends taps or back keys, steps time with
 * frames() and then reads the scene, the progress file, the texture cache or drawn pixels. Sixty
 * frames count as one second, so the end of a level is due 120 frames after the last find. Loops
 * that play several levels end the director and run one frame before the next start, so that no
 * case inherits a running scene.
 */
#include "Classes/GameApplication.hpp"
#include "Classes/game/GameSceneMenu.hpp"
#include "Classes/menu/CompleteMenu.hpp"
#include "Classes/scene/Button.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/runtime/GraphicsRestore.hpp"
#include "engine/scene/ParticleSystem.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/script/SceneDump.hpp"
#include "tests/game/game/GameSceneFixture.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace game_test;

namespace {

// Expected rectangles in screen points with y up. The cases fill them by position, so the order of
// the fields matters.
struct Frames {
    eng::Rect left, center, right, bottom, top;
};

} // namespace

// The picture area is the photograph fitted and centred in the middle 75 % of the screen;
// the frames close around it (widened by the horizontal margin, raised by the vertical one).
TEST_F(GlGameSceneTest, PhotographFitsThePictureAreaAndTheFramesCloseAroundIt) {
    struct Case {
        const char* name;
        float w, h, ads;
        int photoW, photoH;
        Frames expected;
        float cell;
    };
    const float c = 40.0f / 3; // (600 − 573.33) / 2
    // Left frame, picture area and right frame take 10, 75 and 15 % of the width before the
    // margins are added. In the second case 1200 x 600 fits to 600 x 300, which leaves (430 - 300)
    // / 2 = 65 above and below: the bottom frame is 50 + 65 = 115 high and the side frames start
    // there. They keep their height of 430 and so reach past the top of the screen. The cell is a
    // sixth of the fitted height, but no wider than the left frame: 768 / 6 = 128 gives way to
    // 102.4.
    const Case cases[] = {
        {"1024 x 768 on 800 x 480 with banner 50: height-bound",
         800,
         480,
         50,
         1024,
         768,
         {{0, 50, 80 + c, 430},
          {80 + c, 50, 600 - 2 * c, 430},
          {680 - c, 50, 120 + c, 430},
          {0, 0, 800, 50},
          {80 + c, 480, 600 - 2 * c, 0}},
         430.0f / 6},
        {"1200 x 600 on 800 x 480 with banner 50: width-bound",
         800,
         480,
         50,
         1200,
         600,
         {{0, 115, 80, 430},
          {80, 115, 600, 300},
          {680, 115, 120, 430},
          {0, 0, 800, 115},
          {80, 415, 600, 130}},
         50},
        {"square on 1024 x 768 without banner: the list width is the cell",
         1024,
         768,
         0,
         900,
         900,
         {{0, 0, 102.4f, 768},
          {102.4f, 0, 768, 768},
          {870.4f, 0, 153.6f, 768},
          {0, 0, 1024, 0},
          {102.4f, 768, 768, 0}},
         102.4f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The screen has to be set before the level starts, since the expected frames are those of
        // a scene laid out for this size.
        useScreen(k.w, k.h, k.ads);
        GameScene* scene = play(level(0, 0, 5, location("fit", k.photoW, k.photoH)));
        ASSERT_NE(scene, nullptr);
        expectRect(frameOf(scene->getLeftLayer()), k.expected.left);
        expectRect(frameOf(scene->getCenterLayer()), k.expected.center);
        expectRect(frameOf(scene->getRightLayer()), k.expected.right);
        expectRect(frameOf(scene->getBottomLayer()), k.expected.bottom);
        expectRect(frameOf(scene->getTopLayer()), k.expected.top);

        const eng::Size fitted = k.expected.center.size;
        PanZoomLayer* zoom = scene->getZoomLayer();
        // Picture and items share the fitted size, so a position on one is the same position on
        // the other.
        EXPECT_EQ(zoom->getContentSize(), fitted);
        EXPECT_EQ(scene->getItemsLayer()->getContentSize(), fitted);
        EXPECT_FLOAT_EQ(zoom->getScale(), 1.0f);
        EXPECT_EQ(zoom->getPosition(), eng::Point(0, 0));
        EXPECT_EQ(zoom->getParent(), scene->getCenterLayer());
        const std::vector<FindItem*> list = cells(scene);
        ASSERT_FALSE(list.empty());
        // A gap is 1 % of the cell and is taken off on both sides: 71.67 x 0.98 = 70.23 in the
        // first case.
        EXPECT_NEAR(list[0]->getContentSize().width, k.cell * 0.98f, 0.01f)
            << "side = cell − 2 gaps";
        // The next case uses the name "fit" for a photograph of another size, so this one's
        // directory is removed first.
        fs::remove_all(mDir.file("levels/fit"));
        director()->end();
        frames(1);
    }
}

// Six containers, z-order and tag k; the frames above the picture area; each frame shows its
// part of one background stretched over the whole screen.
TEST_F(GlGameSceneTest, ContainersLayersAndFrameCrops) {
    GameScene* scene = play(level(0, 0, 5));
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 6u);
    for (int k = 0; k < 6; ++k) {
        const eng::Node* container = scene->getChildByTag(k);
        ASSERT_NE(container, nullptr) << k;
        EXPECT_EQ(container->getZOrder(), k);
    }
    EXPECT_EQ(scene->getCenterLayer()->getParent(), scene->getChildByTag(1));
    // The order in which the frame layers are expected inside their container: left, top, right,
    // bottom.
    const eng::Layer* framesInOrder[] = {scene->getLeftLayer(), scene->getTopLayer(),
                                         scene->getRightLayer(), scene->getBottomLayer()};
    eng::Array* frameLayers = scene->getChildByTag(2)->getChildren();
    ASSERT_EQ(frameLayers->count(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const eng::Layer* layer = framesInOrder[i];
        EXPECT_EQ(frameLayers->objectAtIndex(i), layer);
        // The background crop is the first child at z-order 0, so whatever else a frame holds is
        // drawn over it.
        auto* crop = static_cast<eng::Sprite*>(layer->getChildren()->objectAtIndex(0));
        EXPECT_EQ(crop->getZOrder(), 0);
        EXPECT_EQ(crop->getContentSize(), layer->getContentSize());
        // the crop, mapped back from texture pixels (y down) to screen points (y up)
        const eng::Size texture = crop->getTexture()->getContentSize();
        // Texture pixels per screen point, taken separately for each axis because the background
        // is stretched to 800 x 480 whatever its own proportions are.
        const float sx = texture.width / 800.0f;
        const float sy = texture.height / 480.0f;
        const eng::Rect r = crop->getTextureRect();
        // The vertical flip: a texture rectangle starts at its upper edge, so its lower edge on
        // the screen is the texture height less origin and height. A crop that ends at the bottom
        // of the texture comes out at y = 0, where the bottom frame begins.
        const eng::Rect onScreen(r.origin.x / sx,
                                 (texture.height - r.origin.y - r.size.height) / sy,
                                 r.size.width / sx, r.size.height / sy);
        // A wider tolerance than elsewhere in the layout checks, as the values have gone to
        // texture pixels and back.
        expectRect(onScreen, frameOf(layer), 0.05f);
    }
    const auto* icon = scene->getCancelledIcon();
    EXPECT_EQ(icon->getParent(), scene->getCenterLayer());
    EXPECT_EQ(icon->getZOrder(), 2);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->getContentSize(), eng::Size(33, 33)) << "22 × 22 at scale factor 1.5";
}

// The list is centred between the banner and the top edge at the pitch of six cells; a
// longer list gets a cell per entry, so every entry stays on the screen.
TEST_F(GlGameSceneTest, FindListIsCentredOnTheStripAboveTheBanner) {
    struct Case {
        const char* name;
        std::uint32_t start, end;
        int rows;
    };
    // The last column is the number of cells the height is divided into: the larger of six and the
    // number of items, so three items still get sixths while twelve get twelfths.
    const Case cases[] = {{"3 items", 4, 6, 6},
                          {"8 items", 0, 7, 8},
                          {"6 items", 12, 17, 6},
                          {"12 items", 9, 20, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene* scene = play(level(0, c.start, c.end));
        ASSERT_NE(scene, nullptr);
        const std::vector<FindItem*> list = cells(scene);
        // Both ends of the range belong to the level: 4 to 6 are three items.
        ASSERT_EQ(list.size(), c.end - c.start + 1);
        // 1200 x 800 in 600 x 430: 600 x 400, margin 15; 80 wide list: cell 400 / rows
        const float cell = 400.0f / c.rows, gap = cell * 0.01f, side = cell - 2 * gap;
        const int n = static_cast<int>(list.size());
        const eng::Node* left = scene->getLeftLayer();
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list[i]->getId(), c.start + i) << "a level played for the first time";
            const eng::Point world = left->convertToWorldSpace(list[i]->getPosition());
            EXPECT_NEAR(world.x, (80 - side) * 0.5f, 0.01f);
            // Entry 0 is the lowest and the list grows upwards. Three entries take 3 x 65.33 + 2 x
            // 0.67 = 197.33, so the block starts at 50 + (430 - 197.33) / 2 = 166.33. Twelve take
            // 395.67 and start at 67.17.
            const float blockBottom = 50 + (430 - (n * side + (n - 1) * gap)) * 0.5f;
            EXPECT_NEAR(world.y, blockBottom + i * (side + gap), 0.01f);
            EXPECT_LE(world.y + side, 50 + 430 + 0.01f) << "the entry is on the screen";
        }
        // The list entries and the touchable items are two dictionaries under the same ids; a find
        // has to take its id out of both, so they must start out equal.
        EXPECT_EQ(scene->getFindItems()->allKeys(), scene->getFindButtons()->allKeys());
        EXPECT_EQ(scene->getFindButtons()->count(), list.size());
        // The range decides what is to be found, not what is drawn: the garden's other items
        // appear in the picture as well.
        EXPECT_EQ(scene->getItemsLayer()->getChildrenCount(), 21u) << "every item is drawn";
        director()->end();
        frames(1);
    }
}

namespace {

// 480 x 320 without banner: scale factor 1, so the dead zone is 10 points; the garden's
// 1200 x 800 photograph fits to 360 x 240 at (48, 40).
class GlGameSceneTouches : public GlGameSceneTest {
  protected:
    void SetUp() override {
        GlGameSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useScreen(480, 320, 0);
    }

    // The middle of the picture area in screen points. It belongs to the unmoved centre layer, so
    // it stays put while the photograph is zoomed or panned.
    static eng::Point areaCentre(GameScene* scene) {
        const eng::Node* area = scene->getCenterLayer();
        const eng::Size& size = area->getContentSize();
        return area->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    }
    static bool missMarkShown(GameScene* scene) { return scene->getCancelledIcon()->isVisible(); }
};

} // namespace

TEST_F(GlGameSceneTouches, TapsDragsAndPinchesOnThePhotograph) {
    enum Op { Press, PressSecond, Move, MoveBoth, Lift, LiftSecond };
    // One action of a finger. Steps are relative, so a case reads as a path and its length can be
    // added up against the dead zone.
    struct Step {
        Op op;
        float dx = 0; // for moves: the step from the finger's current location
    };
    // Where the first finger goes down; the start point and the item looked at are both derived
    // from it.
    enum Where { OnItem, OnNoItem, OnItemOutOfRange, OnColumn };
    struct Case {
        const char* name;
        Where where;
        std::vector<Step> steps;
        bool finds;
        bool missMark;
    };
    // The length of the path counts, not the distance from the start: 4.5 out and 4.5 back make 9,
    // within the 10 allowed, and the lift is a tap. After 6 + 6 = 12 one further move turns the
    // touch into a drag. When the last move itself goes from 9 to 12, the lift still counts as a
    // tap, because a move is judged by the path before it.
    const Case cases[] = {
        {"tap on an item", OnItem, {{Press}, {Lift}}, true, false},
        {"9 points in all, lifted on the item",
         OnItem,
         {{Press}, {Move, 4.5f}, {Move, -4.5f}, {Lift}},
         true,
         false},
        {"12 points, then one more move",
         OnItem,
         {{Press}, {Move, 6}, {Move, -6}, {Move, 1}, {Lift}},
         false,
         false},
        {"from 9 to 12 points with the last move, lifted at once",
         OnItem,
         {{Press}, {Move, 4.5f}, {Move, -4.5f}, {Move, 3}, {Lift}},
         true,
         false},
        {"two fingers",
         OnItem,
         {{Press}, {PressSecond}, {MoveBoth, 5}, {MoveBoth, 5}, {LiftSecond}, {Lift}},
         false,
         false},
        {"tap beside every item", OnNoItem, {{Press}, {Lift}}, false, true},
        {"tap on an item outside the level's range",
         OnItemOutOfRange,
         {{Press}, {Lift}},
         false,
         true},
        {"begins on the column, slides onto the picture",
         OnColumn,
         {{Press}, {Move, -200}, {Move, -20}, {Lift}},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene* scene = play(level(0, 0, 5));
        ASSERT_NE(scene, nullptr);
        PanZoomLayer* zoom = scene->getZoomLayer();
        ASSERT_FLOAT_EQ(zoom->getAllowDistanse(), 10.0f);
        // Item 10 is drawn but lies outside the range 0 to 5, so it serves as the item that must
        // count as a miss.
        FindButton* target = button(scene, c.where == OnItemOutOfRange ? 10 : 2);
        ASSERT_NE(target, nullptr);
        ASSERT_GT(target->rect().size.width, 8.0f) << "room for the moves on the item";
        eng::Point at = centre(target);
        // Starting 2 points left of the centre keeps the paths on the item: they run from -2 to at
        // most -2 + 6 = 4, and a width above 8 leaves more than 4 on either side.
        at.x -= 2;
        if (c.where == OnNoItem) {
            at = onNoItem(scene, frameOf(scene->getCenterLayer()));
        } else if (c.where == OnColumn) {
            // The right frame begins at x = 408 here, so the finger goes down at 428 and is
            // dragged to 228 and then 208, well inside the picture area.
            at = scene->getRightLayer()->convertToWorldSpace({20, 100});
        }
        std::size_t seenByZoom = 0;
        for (const Step& s : c.steps) {
            switch (s.op) {
            case Press:
                press(0, at);
                break;
            case PressSecond:
                press(1, areaCentre(scene));
                break;
            case Move:
                // The step starts from the finger's last location and not from the first press, so
                // successive moves add up.
                move(0, where(0) + eng::Point(s.dx, 0));
                break;
            case MoveBoth:
                // The two fingers go apart by the same amount in one event, which is a pinch and
                // must not end as a tap on the item below the first one.
                moveAll({{0, where(0) - eng::Point(s.dx, 0)}, {1, where(1) + eng::Point(s.dx, 0)}});
                break;
            case Lift:
                lift(0);
                break;
            case LiftSecond:
                lift(1);
                break;
            }
            // The highest number of touches the picture held at any step. Looking after the last
            // lift would miss a touch that had come and gone.
            seenByZoom = std::max(seenByZoom, zoom->gettouches()->count());
        }
        // Item 10 is not part of the search, so its state would say nothing about the tap; the
        // miss mark and the count below cover that case.
        if (c.where != OnItemOutOfRange) {
            EXPECT_EQ(target->isFindable(), !c.finds);
        }
        EXPECT_EQ(missMarkShown(scene), c.missMark);
        if (c.missMark) {
            const eng::Node* icon = scene->getCancelledIcon();
            // The icon's position is its lower left corner inside the picture area, so half its
            // size is added on the screen to reach the middle.
            const eng::Point corner = icon->getParent()->convertToWorldSpace(icon->getPosition());
            const eng::Size& size = icon->getContentSize();
            EXPECT_NEAR(corner.x + size.width * 0.5f, at.x, 0.01f) << "centred on the tap";
            EXPECT_NEAR(corner.y + size.height * 0.5f, at.y, 0.01f);
        }
        if (c.where == OnColumn) {
            EXPECT_EQ(seenByZoom, 0u) << "the picture never saw the touch";
            EXPECT_EQ(zoom->getPosition(), eng::Point(0, 0));
        }
        // A find takes one of the six items out of the search and leaves the others in it.
        EXPECT_EQ(scene->getFindButtons()->count(), c.finds ? 5u : 6u);
        director()->end();
        frames(1);
    }
}

namespace {

// Gives the last particle system among the zoom layer's children, or null when there is none.
// Earlier bursts may still be running, so after a find or a hint this is the newest one.
eng::ParticleSystem* lastBurst(GameScene* scene) {
    eng::ParticleSystem* burst = nullptr;
    for (eng::Ref* child : *scene->getZoomLayer()->getChildren()) {
        if (auto* system = dynamic_cast<eng::ParticleSystem*>(child)) {
            burst = system;
        }
    }
    return burst;
}

void expectColor(const eng::Color4F& actual, const eng::Color4F& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

} // namespace

// A find: a yellow burst on the item, its picture fades, the cell turns, the sound plays; the
// last find ends the level 2.0 s later.
TEST_F(GlGameSceneTouches, FindingEveryItemEndsTheLevelTwoSecondsAfterTheLast) {
    GameScene* scene = play(level(0, 4, 6));
    ASSERT_NE(scene, nullptr);
    // The items are found out of order, so the end of the level cannot hang on a particular one
    // being last.
    for (std::uint32_t id : {6u, 4u, 5u}) {
        SCOPED_TRACE(id);
        FindButton* b = button(scene, id);
        // Counted before the tap because the burst takes this number as its z-order, which puts it
        // above what the picture already holds.
        const int childrenBefore = static_cast<int>(scene->getZoomLayer()->getChildrenCount());
        tap(centre(b));
        EXPECT_FALSE(b->isFindable());
        EXPECT_FALSE(scene->getCancelledIcon()->isVisible());
        // The id leaves the dictionary at once, while the item itself stays on the picture until
        // its fade has run; that is why b may still be read here.
        EXPECT_EQ(scene->getFindItems()->objectForKey(id), nullptr);
        EXPECT_EQ(b->getParent(), scene->getItemsLayer()) << "the found item stays, fading";
        EXPECT_GE(effectsPlaying(), 1) << "the found sound";

        eng::ParticleSystem* burst = lastBurst(scene);
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->getZOrder(), childrenBefore);
        // The burst sits in the photograph's own coordinates, so the item's node size is used: its
        // content size follows the zoom, as the test of the zoom button shows, and would put the
        // burst off centre on a zoomed picture.
        const eng::Size half(b->getNodeSize().width * 0.5f, b->getNodeSize().height * 0.5f);
        EXPECT_EQ(burst->getPosition(), b->getPosition() + eng::Point(half.width, half.height));
        EXPECT_FLOAT_EQ(burst->getDuration(), 0.8f);
        expectColor(burst->getStartColor(), {1, 1, 0, 150 / 255.0f});
        expectColor(burst->getEndColorVar(), {1, 1, 0, 150 / 255.0f});
    }
    for (FindItem* cell : cells(scene)) {
        EXPECT_TRUE(cell->isFound()) << cell->getId();
    }
    // 114 frames are 1.9 s and the 12 after them make 2.1 s, so the two checks close in on the 2.0
    // s from both sides without hitting the exact frame.
    frames(114);
    EXPECT_EQ(scene->getLevelComplete(), 0) << "1.9 s after the last find";
    frames(12);
    EXPECT_EQ(scene->getLevelComplete(), 1) << "2.1 s after the last find";
    const auto* picture = static_cast<eng::Sprite*>(button(scene, 4)->getItemSprite());
    EXPECT_EQ(picture->getOpacity(), 0) << "faded out over 1.7 s";
}

// The hint's burst as a player sees it: a fountain of green stars thrown up from the item,
// small, lit where they overlap, carried along when the picture pans, and gone once it ends.
TEST_F(GlGameSceneTouches, TheHintsStarBurstIsAGreenFountainThatPansWithThePicture) {
    // Replaces the 480 x 320 screen of the fixture before the level is started; the bound on the
    // size of a star, 10 x 1.5 = 15, depends on it.
    useScreen(800, 480, 50); // scale factor 1.5
    GameScene* scene = play(level(0, 0, 5));
    ASSERT_NE(scene, nullptr);
    scene->zoom(); // room to pan
    // The colour is given in bytes here, while the particle system reports fractions of one.
    scene->showParticle(button(scene, 3), 3.0f, {0, 255, 0, 150});
    eng::ParticleSystem* burst = lastBurst(scene);
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(burst->getTexture(), nullptr);
    EXPECT_NE(burst->getTexture()->getSourcePath().find("star.png"), std::string::npos);
    EXPECT_TRUE(burst->isBlendAdditive());

    frames(15); // a quarter of a second
    // Asserted first, since the loop over the stars would pass on an empty burst without checking
    // anything.
    ASSERT_GT(burst->getParticleCount(), 30u);
    for (const eng::ParticleSystem::Particle& star : burst->getParticles()) {
        // Star positions are relative to the burst, so a positive y means above the item's middle.
        EXPECT_GT(burst->getParticleNodePosition(star).y, 0) << "thrown upwards";
        EXPECT_LT(burst->getParticleNodePosition(star).length(), 40) << "around the item";
        EXPECT_EQ(star.color.r, 0);
        EXPECT_EQ(star.color.b, 0);
        EXPECT_GT(star.color.g, 0) << "green only";
        EXPECT_LE(star.size, 15) << "at most 10 design units";
    }

    // one finger pans the zoomed picture: the stars stay where they are on it
    std::vector<eng::Point> before;
    for (const eng::ParticleSystem::Particle& star : burst->getParticles()) {
        before.push_back(burst->convertToWorldSpace(burst->getParticleNodePosition(star)));
    }
    PanZoomLayer* zoom = scene->getZoomLayer();
    const eng::Point from = zoom->getPosition();
    const eng::Point start = areaCentre(scene);
    press(0, start);
    // Two moves are needed: the first, about 22 points long, uses up the dead zone, and the second
    // is the one that can pan.
    move(0, start + eng::Point(20, 10));
    move(0, start + eng::Point(40, 20));
    lift(0);
    const eng::Point panned = zoom->getPosition() - from;
    // Without this a picture that never moved would pass the comparison below, with zero shifts on
    // both sides.
    ASSERT_GT(panned.length(), 10) << "the picture moved";
    for (std::size_t i = 0; i < before.size(); ++i) {
        const eng::ParticleSystem::Particle& star = burst->getParticles()[i];
        const eng::Point now = burst->convertToWorldSpace(burst->getParticleNodePosition(star));
        EXPECT_NEAR(now.x - before[i].x, panned.x, 0.01f) << i;
        EXPECT_NEAR(now.y - before[i].y, panned.y, 0.01f) << i;
    }

    // Five seconds: longer than the 3 s for which the burst throws stars, so that the last of them
    // can die as well.
    frames(300);
    EXPECT_EQ(lastBurst(scene), nullptr) << "removed from the picture once finished";
}

// The zoom button switches between the whole picture and the largest zoom on its centre;
// the hidden items' touch rectangles follow.
TEST_F(GlGameSceneTest, ZoomButtonSwitchesBetweenBothBounds) {
    GameScene* scene = play(level(0, 0, 5, location("wide", 1200, 600))); // fits to 600 x 300
    ASSERT_NE(scene, nullptr);
    PanZoomLayer* zoom = scene->getZoomLayer();
    ASSERT_EQ(zoom->getContentSize(), eng::Size(600, 300));
    FindButton* b = button(scene, 0);
    // The touch size at scale 1, from which the expected sizes are derived. Zooming triples it,
    // and going back must restore it exactly.
    const eng::Size atOne = b->getContentSize();
    struct Step {
        float scale;
        eng::Point position;
    };
    // At scale 3 the picture overhangs by twice its size, half of it on each side: -(3 - 1) / 2 x
    // 600 = -600 and -300 for the height. The third step repeats the first to show that the button
    // really alternates.
    const Step steps[] = {{3, {-600, -300}}, {1, {0, 0}}, {3, {-600, -300}}};
    Button* zoomButton = scene->getGameSceneMenu()->buttonById(1);
    ASSERT_NE(zoomButton, nullptr);
    // Taken once before the loop: the button stands in the right frame and does not move with the
    // picture.
    const eng::Rect r = zoomButton->rect();
    for (const Step& s : steps) {
        // the column's zoom button, tapped: a touch the scene takes outside the picture
        tap({r.origin.x + r.size.width * 0.5f, r.origin.y + r.size.height * 0.5f});
        EXPECT_FLOAT_EQ(zoom->getScale(), s.scale);
        EXPECT_EQ(zoom->getPosition(), s.position);
        EXPECT_EQ(b->getContentSize(), eng::Size(atOne.width * s.scale, atOne.height * s.scale));
    }
    // A scale between both bounds: the switch is expected to go down to 1 from here and not up to
    // 3.
    zoom->setScale(2.0f); // as a pinch leaves it
    scene->zoom();
    EXPECT_FLOAT_EQ(zoom->getScale(), 1.0f) << "after a pinch, back to the whole picture";
}

// The hint goes to the last-listed item still to be found: with 4, 5, 6 listed and 6 found,
// item 5 comes to the middle of the picture area (as far as the bounds allow) under a
// green burst.
TEST_F(GlGameSceneTouches, HintCentresTheLastListedItemStillToFind) {
    GameScene* scene = play(level(0, 4, 6));
    ASSERT_NE(scene, nullptr);
    // The hint is expected to take the last entry, so the order has to be certain before one is
    // found.
    ASSERT_EQ(listedIds(scene), (std::vector<std::uint32_t>{4, 5, 6}));
    tap(centre(button(scene, 6)));
    ASSERT_FALSE(button(scene, 6)->isFindable());
    scene->zoom(); // room to move: scale 3
    PanZoomLayer* zoom = scene->getZoomLayer();
    const eng::Size fitted = zoom->getContentSize();
    const eng::Point middle = areaCentre(scene);
    const eng::Point from = zoom->getPosition();
    // Measured after the zoom, since both the picture's position and the item's place on the
    // screen have changed with it.
    const eng::Point item = centre(button(scene, 5));
    // The sound of the find may still be playing, so the hint's own is recognised by a rise in the
    // count.
    const int effectsBefore = effectsPlaying();

    scene->hint();
    auto clamp = [](float v, float lo, float hi) { return std::min(std::max(v, lo), hi); };
    // The layer moves by the way from the item to the middle: starting at x = -360, an item 50
    // points right of the middle gives -410. At scale 3 the picture is three times as wide as its
    // area, so its position may run from -2 x 360 = -720 to 0, and from -480 to 0 in height;
    // beyond that the edge would come into view.
    const eng::Point expected(clamp(from.x + middle.x - item.x, -2 * fitted.width, 0),
                              clamp(from.y + middle.y - item.y, -2 * fitted.height, 0));
    EXPECT_NEAR(zoom->getPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(zoom->getPosition().y, expected.y, 0.01f);
    eng::ParticleSystem* burst = lastBurst(scene);
    ASSERT_NE(burst, nullptr);
    FindButton* five = button(scene, 5);
    // Relative to the photograph, so the expected place does not depend on how far the hint could
    // move it.
    EXPECT_EQ(burst->getPosition(),
              five->getPosition() +
                  eng::Point(five->getNodeSize().width * 0.5f, five->getNodeSize().height * 0.5f));
    EXPECT_FLOAT_EQ(burst->getDuration(), 3.0f);
    expectColor(burst->getStartColor(), {0, 1, 0, 150 / 255.0f});
    EXPECT_GT(effectsPlaying(), effectsBefore) << "the hint sound";
    EXPECT_TRUE(five->isFindable()) << "the hint finds nothing";
    // Items 4 and 5 are still listed: a hint shows the way but takes nothing out of the search.
    EXPECT_EQ(scene->getFindItems()->count(), 2u);
}

TEST_F(GlGameSceneTouches, HintWithNothingLeftDoesNothing) {
    GameScene* scene = play(level(0, 2, 2));
    ASSERT_NE(scene, nullptr);
    tap(centre(button(scene, 2)));
    // Counted after the find, because the find adds a burst of its own to the same layer.
    const std::size_t children = scene->getZoomLayer()->getChildrenCount();
    scene->hint();
    EXPECT_EQ(scene->getZoomLayer()->getChildrenCount(), children) << "no burst";
}

// An item whose picture cannot be read is left out: not drawn, not listed, not touchable;
// the level ends once the others are found.
TEST_F(GlGameSceneTouches, ItemsWithDamagedArchivesAreLeftOutOfTheLevel) {
    const std::string broken = location("broken", 1200, 800);
    // Item 2 loses its picture in the photograph and item 3 its picture in the list. Both are
    // readable as files but not as archives, so the failure comes up while the level is being
    // loaded.
    for (const char* name : {"item_2.bn", "find_3.bn"}) {
        fs::remove(mDir.file(broken + name));
        pkg::writeTextFile(mDir.file(broken + name), "not an archive");
    }
    GameScene* scene = play(level(0, 0, 5, broken));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(listedIds(scene), (std::vector<std::uint32_t>{0, 1, 4, 5}));
    EXPECT_EQ(button(scene, 2), nullptr);
    EXPECT_EQ(button(scene, 3), nullptr) << "a listed item needs both pictures";
    // 21 less 2: item 3 is not drawn either, although its picture in the photograph is intact.
    EXPECT_EQ(scene->getItemsLayer()->getChildrenCount(), 19u);
    for (std::uint32_t id : {0u, 1u, 4u, 5u}) {
        tap(centre(button(scene, id)));
    }
    // The items left out must not be waited for: four finds empty the search, and the level ends 2
    // s later.
    EXPECT_EQ(scene->getFindButtons()->count(), 0u);
    frames(130);
    EXPECT_EQ(scene->getLevelComplete(), 1);
}

TEST_F(GlGameSceneTest, DumpNamesTheLevelItsCompletionAndWhetherItTakesInput) {
    GameScene* scene = play(level(14, 0, 5));
    ASSERT_NE(scene, nullptr);
    // The dump is a snapshot, so it has to be taken again after the scene is switched off.
    const nlohmann::json dump = eng::SceneDump::dumpNode(*scene);
    EXPECT_EQ(dump["class"], "GameScene");
    EXPECT_EQ(dump["properties"]["levelId"], 14);
    EXPECT_EQ(dump["properties"]["levelComplete"], 0);
    EXPECT_EQ(dump["properties"]["active"], true);
    scene->deactivateDelegates();
    EXPECT_EQ(eng::SceneDump::dumpNode(*scene)["properties"]["active"], false);
    scene->activateDelegates();
}

// A level completed before is shuffled on every start, so its range picks other items; one
// skipped or never passed keeps the order of the item data.
TEST_F(GlGameSceneTest, CompletedLevelsAreShuffled) {
    struct Case {
        const char* name;
        // The second value of the row tells the cases apart: 0 for passed by skipping, 1 for
        // completed. Null leaves the table empty.
        const char* row; // the progress row stored before the start, if any
        bool shuffled;
    };
    const Case cases[] = {{"never passed", nullptr, false},
                          {"skipped", "insert into hidden_objects values (3, 0)", false},
                          {"completed", "insert into hidden_objects values (3, 1)", true}};
    // Works on the progress file the game itself reads, so the rows written here decide how the
    // level starts.
    ProgressFile progress(mDir.file("progress.sqlite"), false);
    // the shuffle seeds the C library's generator from the clock once: seed it over that
    eng::Array* pair = eng::Array::create();
    // Two nodes give the shuffle something to exchange; their order is of no interest.
    pair->addObject(eng::Node::create());
    pair->addObject(eng::Node::create());
    GlobalUtility::shuffle(pair);
    // With this seed the orders are the same on every run, so the check that two starts differ
    // cannot fail by chance now and then.
    srandom(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share level 3, so the row of the one before would otherwise decide the next.
        progress.exec("delete from hidden_objects");
        if (c.row) {
            progress.exec(c.row);
        }
        std::vector<std::uint32_t> firstStart;
        for (int start = 0; start < 2; ++start) {
            GameScene* scene = play(level(3, 0, 5));
            ASSERT_NE(scene, nullptr);
            // A shuffle changes which items are searched for, while all of them are still drawn.
            EXPECT_EQ(scene->getItemsLayer()->getChildrenCount(), 21u);
            const std::vector<std::uint32_t> ids = listedIds(scene);
            if (!c.shuffled) {
                EXPECT_EQ(ids, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
            } else if (start == 0) {
                firstStart = ids;
            } else {
                // Compared as sequences: the same ids in another order count as a new order too.
                EXPECT_NE(ids, firstStart) << "a new order on every start";
            }
            director()->end();
            frames(1);
        }
    }
}

// A surface re-created mid-level (the engine's graphics restore) keeps the scene, its
// progress and the open pause menu, and the photograph draws again from its texture.
TEST_F(GlGameSceneTest, RecreatedSurfaceKeepsTheLevel) {
    GameScene* scene = play(level(0, 0, 5, location("restore", 1200, 800)));
    ASSERT_NE(scene, nullptr);
    tap(centre(button(scene, 0)));
    ASSERT_EQ(scene->getFindButtons()->count(), 5u);
    const eng::Rect area = frameOf(scene->getCenterLayer());
    // The photograph is red on the left and blue on the right. One point off the items is taken in
    // each half, so a picture that came back blank, or with its halves exchanged, would show in
    // the colours.
    const eng::Point red = onNoItem(scene, {area.origin, {area.size.width / 2, area.size.height}});
    const eng::Point blue = onNoItem(scene, {area.origin + eng::Point(area.size.width / 2, 0),
                                             {area.size.width / 2, area.size.height}});
    frames(1);
    // Read after a frame has been drawn and before the pause menu covers the picture.
    const eng::Color4B redBefore = drawnAt(red);
    const eng::Color4B blueBefore = drawnAt(blue);
    EXPECT_GT(redBefore.r, 200);
    EXPECT_GT(blueBefore.b, 200);

    scene->pause();
    // Kept as a pointer to show later that the very same menu survives and not a rebuilt one.
    eng::Node* pauseMenu = scene->getChildByTag(5)->getChildByTag(1);
    ASSERT_NE(pauseMenu, nullptr);

    // The steps depend on each other: the context is lost and created again, and only then can the
    // graphics be restored into it. Both are asserted, because pixels read without them would mean
    // nothing.
    surface().loseContext();
    ASSERT_TRUE(surface().recreateContext()) << surface().getError();
    ASSERT_TRUE(eng::GraphicsRestore::restore());
    frames(1);
    EXPECT_EQ(gameScene(), scene);
    EXPECT_EQ(scene->getFindButtons()->count(), 5u);
    EXPECT_TRUE(cells(scene)[0]->isFound());
    EXPECT_EQ(MenuContainer::all(), std::vector<std::uint32_t>{1}) << "the pause menu stays open";
    EXPECT_EQ(scene->getChildByTag(5)->getChildByTag(1), pauseMenu);
    EXPECT_FALSE(scene->getActive());

    // The menu has to be gone and a frame drawn before the photograph's colours can be compared
    // with the earlier ones.
    MenuManager::hideMenu();
    frames(1);
    const eng::Color4B redAfter = drawnAt(red);
    const eng::Color4B blueAfter = drawnAt(blue);
    EXPECT_EQ(redAfter.r, redBefore.r);
    EXPECT_EQ(blueAfter.b, blueBefore.b);
    EXPECT_TRUE(scene->getActive());
    // Item 0 was found before the loss and item 1 is found after it, so 6 - 2 = 4 remain.
    tap(centre(button(scene, 1)));
    EXPECT_EQ(scene->getFindButtons()->count(), 4u) << "play goes on";
}

// Switched off (an overlay open): no touches reach the scene or the picture, and the pending
// end of the level waits; switched on again, everything goes on where it stood.
TEST_F(GlGameSceneTouches, SwitchedOffTheSceneTakesNoInputAndFreezesItsWork) {
    GameScene* scene = play(level(0, 4, 5));
    ASSERT_NE(scene, nullptr);
    tap(centre(button(scene, 4)));
    tap(centre(button(scene, 5)));
    // Half of the 2 s delay has passed when the scene is switched off.
    frames(60);
    scene->deactivateDelegates();
    EXPECT_FALSE(scene->getActive());
    EXPECT_FALSE(scene->getZoomLayer()->isTouchEnabled());
    EXPECT_FALSE(dispatcher()->hasDelegate(scene));
    EXPECT_FALSE(dispatcher()->hasDelegate(scene->getZoomLayer()));
    // A tap beside the items would show the miss mark on a scene that takes input, so the hidden
    // mark proves that nothing arrived.
    tap(onNoItem(scene, frameOf(scene->getCenterLayer())));
    EXPECT_FALSE(scene->getCancelledIcon()->isVisible()) << "the tap reached nothing";
    // Far more than the 60 frames still due, so a timer that went on running would have ended the
    // level here.
    frames(200);
    EXPECT_EQ(scene->getLevelComplete(), 0) << "the delayed end is frozen";

    scene->activateDelegates();
    EXPECT_TRUE(scene->getActive());
    EXPECT_TRUE(dispatcher()->hasDelegate(scene));
    EXPECT_TRUE(dispatcher()->hasDelegate(scene->getZoomLayer()));
    // The wait resumes at 60 frames: 55 more make 115, still short of 120, and the next 10 make
    // 125.
    frames(55);
    EXPECT_EQ(scene->getLevelComplete(), 0);
    frames(10);
    EXPECT_EQ(scene->getLevelComplete(), 1) << "the second second after the menu closed";
}

// The end of the level stores it as completed, submits the score through the host and opens
// the level-complete menu, whose next button starts the following level.
TEST_F(GlGameSceneTouches, EndOfTheLevelStoresItAsCompleted) {
    LevelMenuItem* tile = menuTiles().at(0);
    GameScene* scene = play(tile);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(LevelMenu::currentLevelMenuItem(), tile);
    ProgressFile progress(mDir.file("progress.sqlite"), false);
    // Found items stay in the items layer while they fade, so tapping does not take entries out of
    // the list being walked. Items outside the level's range are passed over.
    for (eng::Ref* b : *scene->getItemsLayer()->getChildren()) {
        auto* item = static_cast<FindButton*>(b);
        if (item->isFindable()) {
            tap(centre(item));
        }
    }
    ASSERT_EQ(scene->getFindButtons()->count(), 0u);
    EXPECT_TRUE(progress.rows().empty()) << "nothing stored before the 2 s";
    frames(130);
    EXPECT_EQ(scene->getLevelComplete(), 1);
    // Level 0 with the value 1, which stands for completed.
    EXPECT_EQ(progress.rows(), std::vector<std::string>{"0|1"});
    EXPECT_EQ(std::count(host.host.calls.begin(), host.host.calls.end(), "submitScore"), 1);
    EXPECT_EQ(LevelMenu::nextLevelMenuItem(), menuTiles().at(1));
    EXPECT_EQ(MenuContainer::all(), std::vector<std::uint32_t>{0}) << "the level-complete menu";
    // The open menu has tag 1 inside the container whichever it is: the level-complete menu has id
    // 0 and the pause menu id 1, and both are found here under this tag.
    EXPECT_NE(scene->getChildByTag(5)->getChildByTag(1), nullptr) << "shown over the scene";
    EXPECT_FALSE(scene->getActive());
    EXPECT_GE(effectsPlaying(), 1) << "the level-complete sound";

    // Called directly in place of a tap on the menu's next button.
    static_cast<CompleteMenu*>(MenuManager::menuById(0))->nextLevel(nullptr);
    frames(5); // through the loading overlay
    // The running scene is asked for again, because the next level has a scene of its own.
    GameScene* next = gameScene();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, scene);
    EXPECT_EQ(next->getLevelMenuItem(), menuTiles().at(1)) << "the next level";
    EXPECT_TRUE(next->getActive());
    EXPECT_TRUE(MenuContainer::isEmpty());
    EXPECT_EQ(progress.rows(), std::vector<std::string>{"0|1"}) << "stored once";
}

// Skipping stores the level as passed, not completed, and starts the next one through the
// loading overlay; after the last level of the last stage comes the first.
TEST_F(GlGameSceneTest, SkipStoresThePassAndMovesOnWrappingAfterTheLast) {
    const std::vector<LevelMenuItem*> tiles = menuTiles();
    // Keeps the wrap distinguishable: with more than two tiles the last one is not also the
    // neighbour of the first.
    ASSERT_GT(tiles.size(), 2u);
    struct Case {
        const char* name;
        std::size_t from, to;
    };
    const Case cases[] = {{"first level", 0, 1}, {"last level", tiles.size() - 1, 0}};
    ProgressFile progress(mDir.file("progress.sqlite"), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene* scene = play(tiles[c.from]);
        ASSERT_NE(scene, nullptr);
        // The current tile changes and the row is written during the call itself; the new scene
        // needs the frames below.
        EXPECT_TRUE(scene->skipLevel());
        EXPECT_EQ(LevelMenu::currentLevelMenuItem(), tiles[c.to]);
        // The index of a tile serves as the level's id in the query, and only this level's row is
        // read, since the first case has left one behind.
        EXPECT_EQ(progress.query("select h_active from hidden_objects where h_id = " +
                                 std::to_string(c.from)),
                  std::vector<std::string>{"0"});
        frames(5); // the loading overlay is drawn, then the level menu starts the level
        GameScene* next = gameScene();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, scene);
        EXPECT_EQ(next->getLevelMenuItem(), tiles[c.to]);
        director()->end();
        frames(1);
    }
}

// The pause menu's menu button: the level menu replaces the game scene, which lets go of
// everything it held.
TEST_F(GlGameSceneTest, LevelMenuReplacesTheScene) {
    // The reference held here keeps the scene alive after it is replaced, so that its emptied
    // state can be looked at.
    eng::RefPtr<GameScene> scene = play(level(0, 0, 5));
    ASSERT_NE(scene.get(), nullptr);
    scene->levelMenu();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), LevelMenu::instance()->getParent());
    EXPECT_EQ(scene->getFindItems(), nullptr) << "cleaned up";
    EXPECT_EQ(scene->getLevelMenuItem(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Still being registered for touches would send them to a scene that has been taken down.
    EXPECT_FALSE(dispatcher()->hasDelegate(scene.get()));
}

TEST_F(GlGameSceneTest, TheScreensOwnPicturesStayCachedForTheNextLevelAndTheLevelsGo) {
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    eng::FileUtils& files = eng::FileUtils::getInstance();
    // The screen's own pictures are cached under their full paths, while those of the level are
    // looked up further down by the level's folder and file name.
    const std::vector<std::string> shared = {files.fullPathForFilename("cancel.png"),
                                             files.fullPathForFilename("hint_button.png"),
                                             files.fullPathForFilename("hint_energy.png"),
                                             files.fullPathForFilename("find_background.png")};
    eng::RefPtr<GameScene> scene = play(level(0, 0, 5));
    ASSERT_NE(scene.get(), nullptr);
    // Plain pointers on purpose: counted references would keep the textures alive and hide it if
    // the cache let them go.
    std::vector<eng::Texture2D*> before;
    for (const std::string& path : shared) {
        before.push_back(cache.textureForKey(path));
        EXPECT_NE(before.back(), nullptr) << path;
    }
    scene->levelMenu();
    frames(2);
    // The test's own reference has to go before the cache is examined, as the scene could still
    // hold the level's textures.
    scene = nullptr;
    EXPECT_EQ(cache.textureForKey(std::string(kGarden) + "background.bn"), nullptr);
    EXPECT_EQ(cache.textureForKey(std::string(kGarden) + "item_0.bn"), nullptr);

    director()->replaceScene(GameScene::scene(level(1, 6, 11)));
    frames(1);
    for (std::size_t i = 0; i < shared.size(); ++i) {
        // The same address as before means the texture was kept and not loaded a second time.
        EXPECT_EQ(cache.textureForKey(shared[i]), before[i]) << "not decoded anew: " << shared[i];
    }
}

namespace {

// The ids of the open menus: 1 is the pause menu, 0 the level-complete menu, and an empty list
// means that the game is uncovered.
std::vector<std::uint32_t> openMenus() {
    return MenuContainer::all();
}

// Sends the key through the director's dispatcher, the way it reaches whatever is listening, and
// not straight to the scene.
void backKey() {
    eng::Director::getInstance()->getBackKeyDispatcher()->dispatchBackKey();
}

} // namespace

// The back key row by row, with the scene's state after each press.
TEST_F(GlGameSceneTouches, BackKeyAndTheStatesOfTheScene) {
    using Menus = std::vector<std::uint32_t>;
    GameScene* scene = play(level(0, 4, 5));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(openMenus().empty());

    backKey(); // playing, no menu open
    EXPECT_EQ(openMenus(), Menus{1}) << "the pause menu opens";
    EXPECT_FALSE(scene->getActive());
    backKey(); // pause menu open
    EXPECT_TRUE(openMenus().empty()) << "the pause menu closes";
    EXPECT_TRUE(scene->getActive()) << "play resumes";

    scene->pause(); // the pause button
    EXPECT_EQ(openMenus(), Menus{1});
    EXPECT_FALSE(scene->getActive());
    // Closes the pause menu again, since the taps that follow need a scene that takes input.
    backKey();

    tap(centre(button(scene, 4)));
    tap(centre(button(scene, 5)));
    EXPECT_TRUE(scene->getActive()) << "finishing";
    // A quarter of the 120 frames has gone by when the menu opens. The 200 under the menu do not
    // count, and the 100 after it make 130, enough for the end.
    frames(30);
    backKey(); // during the 2 s before the level-complete menu
    EXPECT_EQ(openMenus(), Menus{1});
    frames(200);
    EXPECT_EQ(scene->getLevelComplete(), 0) << "the delayed end waits under the menu";
    backKey();
    EXPECT_TRUE(scene->getActive());
    frames(100);
    EXPECT_EQ(scene->getLevelComplete(), 1);
    EXPECT_EQ(openMenus(), Menus{0}) << "the level-complete menu";
    EXPECT_FALSE(scene->getActive());

    backKey(); // level-complete menu open
    EXPECT_TRUE(openMenus().empty());
    EXPECT_TRUE(scene->getActive()) << "the finished level stays with its buttons working";
    // The scene is active and has no menu open, as at the start of the test, yet the key does not
    // open the pause menu: the completed level makes the difference. The pause call below still
    // opens it.
    backKey(); // level complete, no menu open
    EXPECT_TRUE(openMenus().empty()) << "nothing";
    EXPECT_EQ(scene->getLevelComplete(), 1);

    scene->pause();
    EXPECT_EQ(openMenus(), Menus{1}) << "complete, menu closed: pause still works";
}

// A finger resting on the photograph while an overlay opens is cancelled for the picture, so
// once the overlay closes one finger pans (no pinch against a stale point) and taps find.
TEST_F(GlGameSceneTouches, AFingerHeldWhileAnOverlayOpensLeavesNoStaleTouch) {
    using Menus = std::vector<std::uint32_t>;
    GameApplication application;
    struct Case {
        const char* name;
        // The way in which the overlay is opened while the first finger is still down; each has to
        // leave the pause menu showing.
        std::function<void(GameScene*)> open;
    };
    const Case cases[] = {
        {"the back key", [](GameScene*) { backKey(); }},
        {"a second finger on the pause button",
         [this](GameScene* scene) {
             const eng::Rect r = scene->getGameSceneMenu()->buttonById(2)->rect();
             // The touch gets id 1, because id 0 is still held on the photograph at this moment.
             press(1, {r.getMidX(), r.getMidY()});
             lift(1);
         }},
        {"going to the background and back",
         [&application](GameScene*) {
             // Going to the background opens the pause menu by itself, and coming back leaves it
             // open.
             application.applicationDidEnterBackground();
             application.applicationWillEnterForeground();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene* scene = play(level(0, 0, 5));
        ASSERT_NE(scene, nullptr);
        PanZoomLayer* zoom = scene->getZoomLayer();
        const float scale = zoom->getScale();
        const eng::Point rest = onNoItem(scene, frameOf(scene->getCenterLayer()));
        press(0, rest);
        // 4 points are within the dead zone, so the finger is known to the picture but has not
        // begun to pan.
        move(0, rest + eng::Point(4, 0));
        c.open(scene);
        ASSERT_EQ(openMenus(), Menus{1});
        EXPECT_EQ(zoom->gettouches()->count(), 0u) << "the resting finger is cancelled";
        EXPECT_EQ(zoom->gettouchDistance(), 0.0f);
        // The finger goes up after its touch was cancelled, while the menu is open; this late lift
        // must not disturb anything.
        lift(0);
        backKey();
        ASSERT_TRUE(openMenus().empty());

        press(0, rest);
        // Four steps of 10 points are long enough to become a drag. A touch left over from before
        // would make a second finger of it, and the growing distance between the two would change
        // the scale.
        for (int step = 0; step < 4; ++step) {
            move(0, where(0) + eng::Point(10, 0));
        }
        lift(0);
        EXPECT_FLOAT_EQ(zoom->getScale(), scale) << "a one-finger drag pans, it does not zoom";
        frames(30);
        for (std::uint32_t id : {2u, 3u}) {
            FindButton* item = button(scene, id);
            // Looked up after the drag and separately for each item, so the tap goes to where the
            // item is now.
            const eng::Point at = centre(item);
            press(0, at);
            move(0, at + eng::Point(2, 0));
            lift(0);
            EXPECT_FALSE(item->isFindable()) << "a tap with a small wobble finds item " << id;
        }
        EXPECT_FALSE(missMarkShown(scene));
        director()->end();
        frames(1);
    }
}

// At zoom 3 an item lies under the frame below the picture area: a tap on the frame there
// finds nothing and shows no miss mark, while the same item tapped on the picture is found.
TEST_F(GlGameSceneTest, ATapOnTheFrameFindsNoItemZoomedUnderIt) {
    GameScene* scene = play(level(0, 0, 5));
    ASSERT_NE(scene, nullptr);
    PanZoomLayer* zoom = scene->getZoomLayer();
    // Set directly, so the picture's size is known before the search below moves it about.
    zoom->setScale(3.0f);
    const eng::Rect area = frameOf(scene->getCenterLayer());
    ASSERT_GT(area.origin.y, 10.0f) << "a frame below the picture";
    // 3 points below the lower edge of the picture area; with the garden's photograph the edge is
    // at 65, so this is y = 62.
    const eng::Point onFrame(area.getMidX(), area.origin.y - 3.0f);
    // the first item that the pan can bring under the frame (one far down the photograph
    // cannot go below the picture area)
    FindButton* hidden = nullptr;
    for (std::uint32_t id = 0; id <= 5 && !hidden; ++id) {
        FindButton* item = button(scene, id);
        // Moves the picture by the way from the item's centre to the point on the frame. The
        // bounds may stop it short, so the item's rectangle is checked afterwards instead of
        // taking the move for granted.
        zoom->setPosition(zoom->getPosition() + onFrame - centre(item));
        if (item->rect().containsPoint(onFrame)) {
            hidden = item;
        }
    }
    ASSERT_NE(hidden, nullptr) << "an item lies under the frame";
    ASSERT_FALSE(area.containsPoint(onFrame));

    tap(onFrame);
    EXPECT_TRUE(hidden->isFindable()) << "nothing is found through the frame";
    EXPECT_FALSE(scene->getCancelledIcon()->isVisible()) << "and no miss is shown";
    EXPECT_EQ(scene->getFindButtons()->count(), 6u);

    // 6 points above the first tap at the same x. The item has to cover both points, so that the
    // two taps differ in nothing but the frame between them.
    const eng::Point onPicture(onFrame.x, area.origin.y + 3.0f);
    ASSERT_TRUE(hidden->rect().containsPoint(onPicture));
    tap(onPicture);
    EXPECT_FALSE(hidden->isFindable()) << "the part on the picture finds it";
}

// Nothing is clipped: the frames, drawn above the picture area, hide the zoomed photograph
// wherever it reaches beyond the area.
TEST_F(GlGameSceneTest, FramesHideTheZoomedPhotographOutsideThePictureArea) {
    GameScene* scene = play(level(0, 0, 5, location("covered", 1200, 800)));
    ASSERT_NE(scene, nullptr);
    const eng::Rect area = frameOf(scene->getCenterLayer());
    // The area is 600 x 400 at (80, 65) here, which puts this point at (40, 265) and the one below
    // at (230, 32.5), both outside it.
    const eng::Point inLeftFrame(area.origin.x * 0.5f, area.origin.y + area.size.height * 0.5f);
    const eng::Point belowArea(area.origin.x + area.size.width * 0.25f, area.origin.y * 0.5f);
    // Taken from the leftmost tenth of the area, which lies in the red half, and away from the
    // items so that the photograph's own colour is read.
    const eng::Point inArea =
        onNoItem(scene, {area.origin, {area.size.width * 0.1f, area.size.height}});
    frames(1);
    const eng::Color4B frameBefore = drawnAt(inLeftFrame);
    const eng::Color4B bannerBefore = drawnAt(belowArea);
    EXPECT_GT(drawnAt(inArea).r, 200) << "the photograph's red half";

    // The picture becomes 1800 x 1200 and reaches from x = -520 to 1280 and from y = -335 to 865.
    // Both sampled points now have photograph behind them, so unchanged colours mean that the
    // frames cover it.
    scene->zoom(); // 3 x about the centre: the photograph now spreads far beyond the area
    frames(1);
    EXPECT_EQ(drawnAt(inLeftFrame), frameBefore);
    EXPECT_EQ(drawnAt(belowArea), bannerBefore);
}
