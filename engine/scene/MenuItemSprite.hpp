#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/RGBAProtocol.hpp"

namespace eng {

/// A menu item drawn by one of up to three images: normal, selected (pressed) and disabled.
///
/// Images are any nodes (sprites in practice). The item retains them and holds all three as
/// children at its origin with anchor (0, 0), showing exactly one:
///
/// | state                                   | shown                |
/// |-----------------------------------------|----------------------|
/// | selected, with a selected image         | selected image       |
/// | disabled, with a disabled image         | disabled image       |
/// | anything else                           | normal image         |
///
/// Size: the content size is the normal image's content size times its scale, so an image
/// sized by scaling gives the item its scaled size and covers the item exactly.
///
/// Colour and opacity set on the item go to every image that has them (RGBAProtocol); a fade
/// of the item fades all its looks.
class MenuItemSprite : public MenuItem, public RGBAProtocol {
  public:
    /// An item showing `normal` (required), with optional selected and disabled images,
    /// calling `handler` on `target`; autoreleased, or null without a normal image.
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  Ref* target = nullptr, ObjectHandler handler = nullptr);
    bool init(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
              Ref* target = nullptr, ObjectHandler handler = nullptr);
    /// The initialiser subclasses (the game's own tiles) run; false without a normal image.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                              ObjectHandler handler);

    const char* getClassName() const override { return "MenuItemSprite"; }

    /// The images; each setter adds the new image as a child (it must have no parent),
    /// removes and cleans up the one it replaces, and shows whichever the state calls for.
    /// Setting the normal image also sets the item's content size from it.
    Node* getNormalImage() const { return mNormalImage.get(); }
    void setNormalImage(Node* image);
    Node* getSelectedImage() const { return mSelectedImage.get(); }
    void setSelectedImage(Node* image);
    Node* getDisabledImage() const { return mDisabledImage.get(); }
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::uint8_t getOpacity() const override { return mColor.a; }
    void setOpacity(std::uint8_t opacity) override;
    Color4B getColor() const override { return mColor; }
    void setColor(const Color4B& color) override;

  private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void updateImagesVisibility();

    RefPtr<Node> mNormalImage;
    RefPtr<Node> mSelectedImage;
    RefPtr<Node> mDisabledImage;
    Color4B mColor = Color4B::White;
};

} // namespace eng
