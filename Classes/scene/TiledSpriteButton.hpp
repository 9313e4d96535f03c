#pragma once

#include "Classes/scene/Button.hpp"

namespace eng {
class Sprite;
}

/// A touch-area button drawn from one image strip: tile 0 normal, tile 1 selected (pressed),
/// tile 2 disabled when the strip has three tiles or more (tiles numbered row by row from the
/// top-left).
///
/// Exactly one look is a child of the button, at its origin:
///
/// | from            | event                                    | to       |
/// |-----------------|------------------------------------------|----------|
/// | idle            | `down` inside, enabled                   | pressed  |
/// | pressed         | `up`, still enabled after the callback   | idle     |
/// | pressed         | `cancel` with the point outside, enabled | idle     |
/// | idle or pressed | `disable`                                | disabled |
/// | disabled        | `activate`                               | idle     |
/// | disabled        | `down`, `up`, `cancel`                   | disabled |
///
/// A touch cancelled while its point is still inside keeps the pressed look. Only a button
/// cut from a strip with a disabled tile may be disabled or activated.
///
/// Ownership: the button retains its images from `init` on and releases each at clean-up
/// (or on destruction when it was never cleaned up). The setters only store the pointer:
/// hand them an image already retained for the button.
class TiledSpriteButton : public Button {
  public:
    /// A button cut from frame `frameName` of sheet `sheet` (or, with a null sheet, from the
    /// image file `frameName`) into `columns` × `rows` tiles, each sized to `size` (design
    /// size scaled by the screen when `proportional`, exact otherwise; zero keeps the tile's
    /// own size); autoreleased.
    static TiledSpriteButton* create(const char* sheet, const char* frameName, int columns,
                                     int rows, const eng::Size& size, eng::Ref* target,
                                     eng::ObjectHandler selector, bool proportional);
    /// A 3 × 1 strip sized proportionally.
    static TiledSpriteButton* create(const char* sheet, const char* frameName,
                                     const eng::Size& size, eng::Ref* target,
                                     eng::ObjectHandler selector);
    /// A 3 × 1 strip.
    static TiledSpriteButton* create(const char* sheet, const char* frameName,
                                     const eng::Size& size, eng::Ref* target,
                                     eng::ObjectHandler selector, bool proportional);
    /// A strip that is the plain image file `file`.
    static TiledSpriteButton* create(const char* file, int columns, int rows, const eng::Size& size,
                                     eng::Ref* target, eng::ObjectHandler selector,
                                     bool proportional);

    ~TiledSpriteButton() override;

    /// A 3 × 1 strip, for subclasses.
    bool init(const char* sheet, const char* frameName, const eng::Size& size, eng::Ref* target,
              eng::ObjectHandler selector, bool proportional);
    /// Cuts and sizes the strip, shows the normal look; false only when `Button::init` fails.
    bool init(const char* sheet, const char* frameName, int columns, int rows,
              const eng::Size& size, eng::Ref* target, eng::ObjectHandler selector,
              bool proportional);

    const char* getClassName() const override { return "TiledSpriteButton"; }

    bool down(eng::Touch* touch) override;
    void up(eng::Touch* touch) override;
    bool cancel(eng::Touch* touch) override;
    void activate() override;
    void disable() override;

    virtual eng::Sprite* getNormalImage() const;
    virtual void setNormalImage(eng::Sprite* image);
    virtual eng::Sprite* getSelectedImage() const;
    virtual void setSelectedImage(eng::Sprite* image);
    virtual eng::Sprite* getDisabledImage() const;
    virtual void setDisabledImage(eng::Sprite* image);

    /// Makes `show` a child if it has no parent, then takes `hide` off the button without
    /// cleaning it up (the button keeps its own reference).
    void updateShow(eng::Node* show, eng::Node* hide);

    /// Releases the images, then the engine node's clean-up.
    void cleanup() override;

  private:
    void releaseImages();

    eng::Sprite* mNormalImage = nullptr;
    eng::Sprite* mSelectedImage = nullptr;
    eng::Sprite* mDisabledImage = nullptr;
};
