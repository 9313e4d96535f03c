#include "Classes/menu/MenuLayer.hpp"

eng::Menu* MenuLayer::initMenu(const char* /*plist*/, eng::Array* /*items*/, int /*columns*/,
                               int /*rows*/, const eng::Size& /*size*/) {
    return nullptr;
}

eng::Menu* MenuLayer::initMenu(const char* /*plist*/, eng::Array* /*items*/,
                               const eng::Size& /*size*/) {
    return nullptr;
}
