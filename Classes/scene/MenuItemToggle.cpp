#include "Classes/scene/MenuItemToggle.hpp"

MenuItemToggle* MenuItemToggle::createWithTarget(eng::Ref* target, eng::ObjectHandler selector,
                                                 eng::MenuItem* first, eng::MenuItem* second) {
    MenuItemToggle* toggle = new MenuItemToggle();
    toggle->initWithTarget(target, selector, first, second);
    toggle->autorelease();
    return toggle;
}

bool MenuItemToggle::initWithTarget(eng::Ref* target, eng::ObjectHandler selector,
                                    eng::MenuItem* first, eng::MenuItem* second) {
    eng::MenuItemToggle::initWithTarget(target, selector, nullptr);
    addSubItem(first);
    addSubItem(second);
    // the engine ignores a selection equal to the current index: start from none so that
    // selecting 0 really shows the first sub-item
    setSelectedIndex(kNoSelection);
    setSelectedIndex(0);
    return true;
}
