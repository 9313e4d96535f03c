#pragma once

#include "engine/scene/Layer.hpp"

namespace eng {
class MenuItemToggle;
class Scene;
class Sprite;
} // namespace eng

namespace sandbox {

/// The sandbox screen: a dusk backdrop, a pulsing badge, a title label, and a menu with a
/// burst button and a toggle that shows or hides the badge. A tap anywhere outside the menu
/// throws a spark burst where the finger lifts. Each burst is seeded by its number, so a
/// scripted run looks the same every time.
class SandboxLayer : public eng::Layer {
  public:
    /// A scene holding a new sandbox layer; autoreleased.
    static eng::Scene* scene();
    bool init();

    const char* getClassName() const override { return "SandboxLayer"; }
    /// Adds the number of bursts thrown so far.
    void describe(eng::PropertyWriter& writer) const override;

    void touchesEnded(eng::Set* touches, eng::Event* event) override;

    /// Bursts thrown so far.
    int getBurstCount() const { return mBursts; }

  private:
    void burstPressed(eng::Ref* sender);
    void badgeToggled(eng::Ref* sender);
    void pulse();
    void burstAt(const eng::Point& position);

    eng::Sprite* mBadge = nullptr;
    int mBursts = 0;
};

} // namespace sandbox
