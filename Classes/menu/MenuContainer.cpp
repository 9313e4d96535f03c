/*
 * Keeps overlay ids in one static vector whose back is the top of the stack. Pushing does not
 * check the id, so the same one can be stored more than once.
 */
#include "Classes/menu/MenuContainer.hpp"

#include "engine/base/Precondition.hpp"

std::vector<std::uint32_t> MenuContainer::mMenus;

void MenuContainer::push(std::uint32_t id) {
    mMenus.push_back(id);
}

std::uint32_t MenuContainer::pop() {
    if (!ENG_PRECONDITION(!mMenus.empty(), "pop needs an open overlay: check isEmpty first")) {
        return kNoMenu;
    }
    // The id is read first because `pop_back` returns nothing.
    const std::uint32_t id = mMenus.back();
    mMenus.pop_back();
    return id;
}

bool MenuContainer::isEmpty() {
    return mMenus.empty();
}

void MenuContainer::reset() {
    mMenus.clear();
}

std::vector<std::uint32_t> MenuContainer::all() {
    return mMenus;
}
