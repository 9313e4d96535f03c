/*
 * Checks the button that lies over a hidden item on the photograph: its place and size, the
 * archive and entry it needs, how its touch rectangle follows the zoom layer, and what a scene
 * dump says of it. Each test first writes a picture of known size into an archive, then makes a
 * button from an item positioned in photograph pixels. The archive must exist before the button is
 * created, since a button without its picture comes back null. The geometry is compared with
 * rectangles worked out by hand.
 */
#include "Classes/db/Item.hpp"
#include "Classes/game/FindButton.hpp"
#include "Classes/game/PanZoomLayer.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/script/SceneDump.hpp"
#include "tests/game/game/ItemArchives.hpp"
#include "tests/game/scene/SceneTouchHarness.hpp"

#include <gtest/gtest.h>
#include <vector>

using find_test::GlItemArchives;

namespace {

// The position goes in unscaled; applying the photograph's scale is left to `FindButton::create`,
// so a test can state both values separately.
Item* itemAt(std::uint32_t id, const eng::Point& pixels) {
    Item* item = Item::create(id);
    item->setPosition(pixels);
    return item;
}

// Compares within a thousandth of a point, so that rounding in the scale arithmetic does not fail
// a test.
void expectRect(const eng::Rect& actual, const eng::Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

// Where a sprite draws in its parent: its texture rectangle scaled, from its anchored corner.
eng::Rect drawnRect(const eng::Sprite* sprite) {
    // Only scale, anchor and position are taken in, not the parent's transform. An 80 × 60 texture
    // at scale 0.5 draws 40 × 30; anchored at (0.5, 0.5) it has to stand at (20, 15) for its
    // corner to come out at (0, 0).
    const eng::Size texture = sprite->getTextureRect().size;
    const eng::Size drawn(texture.width * sprite->getScaleX(),
                          texture.height * sprite->getScaleY());
    const eng::Point& a = sprite->getAnchorPoint();
    const eng::Point& p = sprite->getPosition();
    return {p.x - drawn.width * a.x, p.y - drawn.height * a.y, drawn.width, drawn.height};
}

} // namespace

// Item positions are photograph pixels, picture sizes points of the picture's texture: both
// follow the photograph's scale, the position also the content scale factor.
TEST_F(GlItemArchives, ButtonLiesWhereItsItemLiesOnThePhotograph) {
    struct Case {
        const char* name;
        float contentScale;
        float photoScale;
        int pictureW, pictureH; // pixels
        eng::Point itemAt;      // photograph pixels
        eng::Rect expected;     // position and size in the photograph's points
    };
    // First row: 160 × 120 pixels are 80 × 60 points at content scale 2, and photograph scale 0.5
    // makes that 40 × 30. The position takes both factors too: 400 × 0.5 / 2 = 100 and 300 × 0.5 /
    // 2 = 75. In the third row only the photograph's scale acts: 1000 × 0.25 = 250.
    const Case cases[] = {
        {"scale 0.5 at content scale 2", 2, 0.5f, 160, 120, {400, 300}, {100, 75, 40, 30}},
        {"full size at content scale 1", 1, 1, 80, 60, {400, 300}, {400, 300, 80, 60}},
        {"fitted photograph at content scale 1", 1, 0.25f, 40, 20, {0, 1000}, {0, 250, 10, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the button is made, as the expected size and position both depend
        // on it. The director is shared, so the factor outlives this pass of the loop.
        eng::Director::getInstance()->setContentScaleFactor(c.contentScale);
        // The rows reuse one archive name with different picture sizes, so a picture left over
        // from an earlier row would show up as a wrong size.
        archive("a_item_12.bn", "item_12.png", png(c.pictureW, c.pictureH));
        FindButton* button =
            FindButton::create(itemAt(12, c.itemAt), c.photoScale, "a_", nullptr, nullptr);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getId(), 12u);
        expectRect(eng::Rect(button->getPosition(), button->getContentSize()), c.expected);
        EXPECT_EQ(button->getNodeSize(), c.expected.size);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(button->isFindable()) << "the game scene decides what can be found";
        // Fatal on failure, because child 0 is read next.
        ASSERT_EQ(button->getChildrenCount(), 1u);
        eng::Sprite* picture = button->getItemSprite();
        EXPECT_EQ(button->getChildren()->objectAtIndex(0), picture);
        // The picture's rectangle is relative to the button, so origin (0, 0) with the button's
        // size means it fills the button without a margin.
        expectRect(drawnRect(picture), eng::Rect(eng::Point(0, 0), c.expected.size));
    }
}

// Only the archive and entry of the id's names are read: with the archive under another name
// or the picture under another entry there is no button, and the level leaves the item out.
TEST_F(GlItemArchives, ButtonNeedsItsPictureFromTheNamedArchive) {
    struct Case {
        const char* name;
        const char* archiveName;
        const char* entryName;
        bool truncate;
        bool made;
    };
    // Each failing row differs from the first in one respect only, so a null button can be put
    // down to that one difference.
    const Case cases[] = {
        {"the named archive and entry", "a_item_12.bn", "item_12.png", false, true},
        {"no archive under the name", "a_item_13.bn", "item_12.png", false, false},
        {"the prefix missing", "item_12.bn", "item_12.png", false, false},
        {"the entry under another name", "a_item_12.bn", "item_13.png", false, false},
        {"a truncated archive", "a_item_12.bn", "item_12.png", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A leftover archive under the right name would let the failing rows make a button.
        // Removing a file that does not exist just returns false.
        std::filesystem::remove(mDir->file("a_item_12.bn"));
        archive(c.archiveName, c.entryName, png(8, 8));
        if (c.truncate) {
            // Half the bytes stay under the right name, so the failure has to come from the
            // contents and not from a missing file.
            std::vector<unsigned char> bytes = pkg::readFile(mDir->file(c.archiveName));
            bytes.resize(bytes.size() / 2);
            pkg::writeFile(mDir->file(c.archiveName), bytes);
        }
        FindButton* button = FindButton::create(itemAt(12, {0, 0}), 1, "a_", nullptr, nullptr);
        EXPECT_EQ(button != nullptr, c.made);
        // Also clears the names that the removal at the top of the loop does not cover, such as
        // a_item_13.bn.
        std::filesystem::remove(mDir->file(c.archiveName));
    }
}

// Inside the pan-zoom layer the touch rectangle is the picture on screen: the layer's own
// scale operations resize the button, and a real tap beyond the unzoomed size finds it.
TEST_F(GlItemArchives, ZoomedButtonAnswersOverThePictureOnScreen) {
    archive("a_item_3.bn", "item_3.png", png(40, 20));
    widgets_test::SceneHarness h;
    widgets_test::Target target;
    PanZoomLayer* zoom = PanZoomLayer::layer();
    eng::Node* items = eng::Node::create();
    // With anchor and position at (0, 0) the layer scales from its corner, so a point inside is
    // simply multiplied by the zoom: (100, 50) goes to (200, 100) at zoom 2.
    zoom->setAnchorPoint({0, 0});
    zoom->setContentSize({480, 320});
    zoom->setPosition({0, 0});
    // The button will sit under `items`, so its touch rectangle has to take in the scale of a node
    // that is not its direct parent.
    zoom->addChild(items, 1);
    h.screen->addChild(zoom);
    FindButton* button = FindButton::create(itemAt(3, {100, 50}), 1, "a_", &target,
                                            eng::objectHandler(&widgets_test::Target::hit));
    ASSERT_NE(button, nullptr);
    button->setTag(3);
    items->addChild(button, 3);
    h.screen->registerTouchArea(button);

    // At zoom 1 the picture covers x 100 to 140 and y 50 to 70, so x = 150 misses it by 10.
    h.tap({150, 65}); // beyond the 40 × 20 picture at zoom 1
    EXPECT_TRUE(target.log.empty());
    expectRect(button->rect(), {100, 50, 40, 20});

    zoom->setScale(2.0f);
    expectRect(button->rect(), {200, 100, 80, 40});
    EXPECT_EQ(button->getNodeSize(), eng::Size(40, 20)) << "the size at zoom 1 stays";
    h.tap({150, 65});
    EXPECT_TRUE(target.log.empty()) << "the picture moved away from there";
    // This is 70 across and 30 up from the zoomed corner (200, 100): inside 80 × 40 but outside 40
    // × 20, so a button that moved without growing would miss the tap.
    h.tap({270, 130});
    // The whole log is compared, so the three taps together must have given exactly one hit.
    EXPECT_EQ(target.log, std::vector<std::string>{"3"});

    // Zooming back must restore the first rectangle, which shows that the size does not build up
    // from one scale change to the next.
    zoom->setScale(1.0f);
    expectRect(button->rect(), {100, 50, 40, 20});
}

TEST_F(GlItemArchives, DumpNamesTheItemItsWorldRectangleAndWhetherItIsFindable) {
    archive("a_item_12.bn", "item_12.png", png(40, 20));
    // The offset parent tells world from local coordinates: the item's (100, 50) at scale 0.5 is
    // (50, 25) in the parent, and the parent's (10, 20) brings it to (60, 45). The 40 × 20 picture
    // halves to 20 × 10.
    eng::Node* parent = eng::Node::create();
    parent->setPosition({10, 20});
    FindButton* button = FindButton::create(itemAt(12, {100, 50}), 0.5f, "a_", nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    parent->addChild(button);
    button->setFindable(true);

    const nlohmann::json dump = eng::SceneDump::dumpNode(*button);
    EXPECT_EQ(dump["class"], "FindButton");
    const nlohmann::json& p = dump["properties"];
    EXPECT_EQ(p["itemId"], 12);
    EXPECT_FLOAT_EQ(p["touchX"].get<float>(), 60);
    EXPECT_FLOAT_EQ(p["touchY"].get<float>(), 45);
    EXPECT_FLOAT_EQ(p["touchWidth"].get<float>(), 20);
    EXPECT_FLOAT_EQ(p["touchHeight"].get<float>(), 10);
    EXPECT_EQ(p["findable"], true);
    // The first dump is a snapshot, so a second one is taken to see the changed flag.
    button->setFindable(false);
    EXPECT_EQ(eng::SceneDump::dumpNode(*button)["properties"]["findable"], false);
}
