/*
 * Extends the base descriptor with one more name, stored as a bare pointer: the text is not
 * copied, so it must stay valid for as long as the name may be read.
 */
#include "Classes/scene/MenuItem.hpp"

MenuItem* MenuItem::create(std::uint32_t id, const char* buttonName, const char* buttonSelectedName,
                           eng::ObjectHandler selector) {
    return eng::create<MenuItem>(id, buttonName, buttonSelectedName, selector);
}

bool MenuItem::init(std::uint32_t id, const char* buttonName, const char* buttonSelectedName,
                    eng::ObjectHandler selector) {
    // The base fields are set first; were that to fail, the selected name would stay as it was.
    if (!SceneItem::init(id, buttonName, selector)) {
        return false;
    }
    mButtonSelectedName = buttonSelectedName;
    return true;
}

const char* MenuItem::getButtonSelectedName() const {
    return mButtonSelectedName;
}

void MenuItem::setButtonSelectedName(const char* buttonSelectedName) {
    mButtonSelectedName = buttonSelectedName;
}
