/*
 * Adds one value to the bottom bar: the size of the top band, scaled once after the base bar has
 * been built and not worked out again later.
 */
#include "Classes/menu/BottomSceneMenu.hpp"

#include "Classes/utils/GlobalUtility.hpp"

namespace {

constexpr eng::Size kTopButtonSize{100, 40};

} // namespace

BottomSceneMenu* BottomSceneMenu::create(eng::Node* parent) {
    return eng::create<BottomSceneMenu>(parent);
}

bool BottomSceneMenu::init(eng::Node* parent) {
    if (!BottomMenu::init(parent)) {
        return false;
    }
    mTopButtonSize = GlobalUtility::sizeProp(kTopButtonSize);
    return true;
}

eng::Size BottomSceneMenu::getTopButtonSize() const {
    return mTopButtonSize;
}
