#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Handlers.hpp"
#include "engine/scene/Node.hpp"

namespace eng {
class Touch;
}

/// A touch area: a node with a touch rectangle and a callback, drawing nothing itself.
///
/// A button reacts only while a `Scene` has it registered; the scene feeds it the touches.
/// The touch rectangle starts at the button's position in world coordinates and has the
/// button's content size: neither the anchor point nor any scale applies, so buttons keep
/// their anchor at (0, 0), and a node whose on-screen size follows a zoom updates its content
/// size instead.
///
/// Ownership: the target is not retained; it must outlive the button or the button must be
/// unregistered first.
class Button : public eng::Node {
  public:
    /// A button of `size` calling `selector` on `target` when released over itself;
    /// autoreleased. `enabled` starts true.
    static Button* create(eng::Ref* target, eng::ObjectHandler selector, const eng::Size& size);
    /// The same on an allocated button; always true. Subclasses call it first.
    bool init(eng::Ref* target, eng::ObjectHandler selector, const eng::Size& size);

    const char* getClassName() const override { return "Button"; }

    /// True when the touch lies inside the button; the enabled flag is not consulted.
    virtual bool down(eng::Touch* touch);
    /// Calls the callback with the button as sender when enabled, a target is set and the
    /// touch lies inside the button.
    virtual void up(eng::Touch* touch);
    /// True when the touch lies outside the button; calls nothing.
    virtual bool cancel(eng::Touch* touch);
    /// Makes the button enabled.
    virtual void activate();
    /// Makes the button disabled: release then calls nothing.
    virtual void disable();

    bool isEnabled() const { return mEnabled; }
    /// The touch rectangle in world coordinates; the zero rectangle without a parent.
    eng::Rect rect() const;
    /// Whether `rect` holds the world point, edges included.
    bool containsPoint(const eng::Point& worldPoint) const;

  protected:
    eng::Ref* mTarget = nullptr;
    eng::ObjectHandler mSelector = nullptr;
    bool mEnabled = true;
};
