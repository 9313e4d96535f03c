#include "Classes/scene/Button.hpp"
#include "Classes/scene/MenuItem.hpp"
#include "Classes/scene/SceneItem.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "tests/game/scene/SceneTouchHarness.hpp"

#include <gtest/gtest.h>
#include <string>

using widgets_test::Target;

// A screen lists its descriptors before it builds the buttons: each starts without one, and
// the built button it is given later is pointed at, not kept alive.
TEST(ButtonDescriptors, PointAtTheirBuiltButtonWithoutOwningIt) {
    const eng::ObjectHandler hit = eng::objectHandler(&Target::hit);
    SceneItem* plain = SceneItem::create(7, "pause.png", hit);
    MenuItem* framed = MenuItem::create(8, "play", "play_selected", hit);
    eng::Array* list = eng::Array::create();
    list->addObject(plain);
    list->addObject(framed);
    for (SceneItem* item : {plain, static_cast<SceneItem*>(framed)}) {
        EXPECT_EQ(item->getButton(), nullptr) << item->getId();
    }

    eng::RefPtr<Button> built = Button::create(nullptr, nullptr, {10, 10});
    const unsigned int owners = built->getReferenceCount();
    list->at<SceneItem>(1)->setButton(built);
    EXPECT_EQ(framed->getButton(), built.get());
    EXPECT_EQ(built->getReferenceCount(), owners);
    eng::AutoreleasePool::shared().drain();
}
