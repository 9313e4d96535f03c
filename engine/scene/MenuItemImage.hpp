#pragma once

#include "engine/scene/MenuItemSprite.hpp"

#include <string>

namespace eng {

/// A sprite menu item whose looks are whole image files, loaded through the texture cache
/// (file names relative to the application package, or full paths).
class MenuItemImage : public MenuItemSprite {
  public:
    /// An item from the normal image file and optional selected and disabled image files (an
    /// empty name for none); autoreleased, or null when a named file cannot be loaded.
    static MenuItemImage* create(const std::string& normalFile,
                                 const std::string& selectedFile = std::string(),
                                 const std::string& disabledFile = std::string(),
                                 Ref* target = nullptr, ObjectHandler handler = nullptr);
    using MenuItemSprite::init;
    bool init(const std::string& normalFile, const std::string& selectedFile = std::string(),
              const std::string& disabledFile = std::string(), Ref* target = nullptr,
              ObjectHandler handler = nullptr);
    bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                             const std::string& disabledFile, Ref* target, ObjectHandler handler);

    const char* getClassName() const override { return "MenuItemImage"; }
};

} // namespace eng
