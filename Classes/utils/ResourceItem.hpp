#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Ref.hpp"

/// One shared interface image: the package file name of an image (".png") or of a sprite
/// sheet (".plist"), and the design size its buttons are drawn at.
///
/// The name is not copied: the text must outlive the item (the registry uses literals).
/// The size is in points for a screen 320 points high; (0, 0) keeps the image's own size.
class ResourceItem : public eng::Ref {
  public:
    /// An autoreleased item of size (0, 0).
    static ResourceItem* create(const char* name);
    /// An autoreleased item.
    static ResourceItem* create(const char* name, const eng::Size& size);

    /// Sets both fields; always true.
    bool init(const char* name, const eng::Size& size);

    /// The file name, the same pointer that was given.
    virtual const char* getName();
    virtual void setName(const char* name);
    /// The design size (a copy).
    virtual eng::Size getSize();
    virtual void setSize(eng::Size size);

  private:
    const char* mName = nullptr;
    eng::Size mSize;
};
