/*
 * Builds small node trees, has SceneDump turn them into JSON and compares the result field by
 * field. The first test calls dumpNode on a tree that is never shown; the second puts a scene on
 * screen through the shared glue, pauses the director, writes the dump to a file and parses that
 * file again. Both look children up by index, so the z values passed to addChild, which rise in
 * the order of adding, fix where each node is expected.
 */
#include "engine/media/PngWriter.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemToggle.hpp"
#include "engine/scene/PropertyWriter.hpp"
#include "engine/scene/RGBAProtocol.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/script/SceneDump.hpp"
#include "tests/engine/script/GlueTestSupport.hpp"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace eng {
namespace {

using nlohmann::json;

/// A node with a colour that also tells the dump about itself, as game nodes do.
class Tinted : public Node, public RGBAProtocol {
  public:
    const char* getClassName() const override { return "Tinted"; }
    // One property for each kind of value, so a kind written as the wrong JSON type fails the
    // comparison. 0.25 has an exact binary form and survives any float to double conversion
    // unchanged.
    void describe(PropertyWriter& writer) const override {
        writer.writeInt("itemId", 42);
        writer.writeString("look", "hidden");
        writer.writeBool("found", false);
        writer.writeFloat("weight", 0.25);
    }
    // Opacity is kept in the alpha of the colour, so setColor replaces it as well.
    std::uint8_t getOpacity() const override { return mColor.a; }
    void setOpacity(std::uint8_t opacity) override { mColor.a = opacity; }
    Color4B getColor() const override { return mColor; }
    void setColor(const Color4B& color) override { mColor = color; }

  private:
    Color4B mColor{255, 255, 255, 255};
};

// Going through a vector of float gives the expected numbers float precision before JSON widens
// them to double. The comparison is exact, so test values should be ones that binary floats hold
// without rounding.
json expectedArray(std::initializer_list<float> values) {
    return json(std::vector<float>(values));
}

TEST(SceneDump, NodeFieldsWorldBoxAndOwnProperties) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    RefPtr<Tinted> child = create<Tinted>();
    child->setContentSize({30, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(20, 10);
    // Only y is scaled, so the checks of scaleX and scaleY would notice if the two were swapped.
    child->setScaleY(3.0f);
    child->setOpacity(128);
    // A hidden node must still appear in the dump, with its children and its world box.
    child->setVisible(false);
    parent->addChild(child, -2, 9);
    RefPtr<Node> plain = Node::create();
    parent->addChild(plain, 1);

    const json dump = SceneDump::dumpNode(*parent);
    // The dump is const, so operator[] cannot insert what is missing and reading past the end is
    // undefined. A wrong count therefore has to stop the test here.
    ASSERT_EQ(dump["children"].size(), 2u);
    const json& tinted = dump["children"][0];
    EXPECT_EQ(tinted["class"], "Tinted");
    EXPECT_EQ(tinted["tag"], 9);
    EXPECT_EQ(tinted["z"], -2);
    EXPECT_EQ(tinted["position"], expectedArray({20, 10}));
    EXPECT_EQ(tinted["anchor"], expectedArray({0.5f, 0.5f}));
    EXPECT_EQ(tinted["contentSize"], expectedArray({30, 10}));
    EXPECT_EQ(tinted["scaleX"], 1.0);
    EXPECT_EQ(tinted["scaleY"], 3.0);
    EXPECT_EQ(tinted["visible"], false);
    EXPECT_EQ(tinted["opacity"], 128);
    // in the parent: x 20 ± 15, y 10 ± 15; the parent doubles about its own origin and
    // sits at (100, 50): x 110..170, y 40..100
    EXPECT_EQ(tinted["worldBox"], expectedArray({110, 40, 60, 60}));
    // JSON objects compare as a whole: a property missing from the dump fails this, and so does an
    // extra one.
    EXPECT_EQ(tinted["properties"],
              json({{"itemId", 42}, {"look", "hidden"}, {"found", false}, {"weight", 0.25}}));
    EXPECT_TRUE(tinted["children"].empty());

    const json& bare = dump["children"][1];
    EXPECT_EQ(bare["class"], "Node");
    // No tag was given to addChild for this node, so the dump carries the invalid tag as a number
    // instead of leaving the field out.
    EXPECT_EQ(bare["tag"], Node::kInvalidTag);
    EXPECT_FALSE(bare.contains("opacity")) << "a node without colour has no opacity";
    EXPECT_FALSE(bare.contains("properties"));
}

TEST(GlSceneDump, DirectorStateAndTheRunningSceneAsAFile) {
    HostGlue* glue = test::sharedGlue();
    ASSERT_NE(glue, nullptr);
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Layer> layer = Layer::create();
    // The z values 4, 5 and 6 used in this test put the layer, the sprite and the menu at child
    // indices 0, 1 and 2.
    scene->addChild(layer, 4, 11);
    const std::string png = ::testing::TempDir() + "dump_sprite.png";
    // 4 × 4 pixels of four bytes each, 64 bytes in all.
    const std::vector<unsigned char> pixels(4 * 4 * 4, 200);
    ASSERT_TRUE(PngWriter::writeRgba(png, pixels.data(), 4, 4));
    Sprite* sprite = Sprite::create(png);
    ASSERT_NE(sprite, nullptr);
    // sized to a 40 × 20 box the way the game sizes its pictures: content size the box, the
    // scale maps the 4 × 4 texture onto it
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 20);
    sprite->setContentSize({40, 20});
    sprite->setScaleX(10.0f);
    sprite->setScaleY(5.0f);
    scene->addChild(sprite, 5);
    MenuItem* off = MenuItem::create();
    MenuItem* on = MenuItem::create();
    MenuItemToggle* toggle = MenuItemToggle::createWithTarget(nullptr, nullptr, {off, on});
    // Index 1 picks the second item, so the value in the dump cannot be mistaken for a default of
    // 0.
    toggle->setSelectedIndex(1);
    MenuItem* plainItem = MenuItem::create();
    plainItem->setEnabled(false);
    scene->addChild(Menu::create({toggle, plainItem}), 6);
    test::showScene(scene);
    // The pause has to come before writeFile, because the dump records the director's state at the
    // moment of writing.
    Director::getInstance()->pause();

    const std::string path = ::testing::TempDir() + "scene_dump.json";
    std::string error;
    // 17 is an arbitrary draw call count handed in by the caller; it must come back unchanged as
    // drawCalls.
    ASSERT_TRUE(SceneDump::writeFile(path, 17, error)) << error;
    Director::getInstance()->resume();
    std::ifstream file(path);
    const json dump = json::parse(file);
    std::remove(path.c_str());

    const json& director = dump["director"];
    EXPECT_EQ(director["runningScene"], "Scene");
    EXPECT_EQ(director["paused"], true);
    EXPECT_DOUBLE_EQ(director["animationInterval"].get<double>(), 1.0 / 60.0);
    EXPECT_EQ(director["winSize"], expectedArray({test::kGlueWidth, test::kGlueHeight}));
    EXPECT_EQ(director["contentScaleFactor"], 1.0);
    EXPECT_EQ(director["drawCalls"], 17);
    const json& layerDump = dump["scene"]["children"][0];
    EXPECT_EQ(layerDump["class"], "Layer");
    EXPECT_EQ(layerDump["tag"], 11);
    EXPECT_EQ(layerDump["contentSize"], expectedArray({test::kGlueWidth, test::kGlueHeight}));
    const json& spriteDump = dump["scene"]["children"][1];
    EXPECT_EQ(spriteDump["class"], "Sprite");
    EXPECT_EQ(spriteDump["texture"], png);
    EXPECT_EQ(spriteDump["opacity"], 255);
    // Width 40 × 10 = 400 and height 20 × 5 = 100: the scale is applied to the content size,
    // although the picture on screen is smaller.
    EXPECT_EQ(spriteDump["worldBox"], expectedArray({10, 20, 400, 100}))
        << "the content size through the transform";
    // The drawn quad starts from the 4 × 4 texture instead: 4 × 10 = 40 wide and 4 × 5 = 20 high,
    // with the same corner at (10, 20).
    EXPECT_EQ(spriteDump["drawnBox"], expectedArray({10, 20, 40, 20})) << "what it draws";
    EXPECT_FALSE(layerDump.contains("drawnBox")) << "only sprites draw a quad";
    const json& items = dump["scene"]["children"][2]["children"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["class"], "MenuItemToggle");
    EXPECT_EQ(items[0]["selectedIndex"], 1);
    EXPECT_EQ(items[0]["enabled"], true);
    // Being selected is separate from the toggle's index: index 1 is chosen, yet the item is not
    // being pressed.
    EXPECT_EQ(items[0]["selected"], false);
    EXPECT_EQ(items[1]["enabled"], false);
    EXPECT_FALSE(items[1].contains("selectedIndex"));
    test::showScene(Scene::create());
    TextureCache::getInstance().removeUnusedTextures();
    std::remove(png.c_str());
}

} // namespace
} // namespace eng
