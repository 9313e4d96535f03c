#pragma once

#include "Classes/scene/TiledSpriteButton.hpp"

class HintSprite;

/// The hint button: a tiled button (normal, pressed, disabled) with its recharge indicator
/// (`HintSprite`, "hint_energy.png") behind its images.
///
/// | event                       | what happens                                            |
/// |-----------------------------|---------------------------------------------------------|
/// | `reset`                     | disabled, recharge started                              |
/// | `up`, touch ends inside     | the hint fires when active, then disabled and recharging|
/// | `up`, touch ends outside    | no hint, but disabled and recharging all the same       |
/// | `up` while recharging       | nothing changes                                         |
/// | `activate` while recharging | nothing: only the end of the sweep activates the button |
/// | sweep complete              | activated (the indicator's callback action)             |
///
/// Without an indicator (its image could not be loaded) the button is a plain tiled button
/// that `reset` and `up` only disable.
///
/// Ownership: the indicator is a child at z-order −1, kept by the node tree.
class HintMenuItem : public TiledSpriteButton {
  public:
    /// A button cut from the image file `name` (3 × 1 tiles, each exactly `size`), calling
    /// `selector` on `target` when tapped while active, recharging in `t` seconds;
    /// autoreleased, null when the tiled button cannot be made.
    static HintMenuItem* create(const char* name, const eng::Size& size, float t, eng::Ref* target,
                                eng::ObjectHandler selector);
    /// The same without a callback.
    static HintMenuItem* create(const char* name, const eng::Size& size, float t);
    bool init(const char* name, const eng::Size& size, float t, eng::Ref* target,
              eng::ObjectHandler selector);

    const char* getClassName() const override { return "HintMenuItem"; }
    /// Enabled and recharging.
    void describe(eng::PropertyWriter& writer) const override;

    /// Disables the button and starts the indicator.
    void reset();
    /// The tiled button's release, then disabled and recharging whether or not it fired.
    void up(eng::Touch* touch) override;
    /// Activates the button unless its recharge is running.
    void activate() override;

    /// The recharge indicator, or null when it could not be made.
    HintSprite* getHintSprite() const { return mHintSprite; }

  private:
    HintSprite* mHintSprite = nullptr;
};
