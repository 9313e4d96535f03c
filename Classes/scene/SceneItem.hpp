#pragma once

#include "engine/base/Handlers.hpp"
#include "engine/base/Ref.hpp"

#include <cstdint>

class Button;

/// A button as a screen lists it before building it: an id, the name of its strip, the
/// callback, and the touch-area button once built.
///
/// The builders use `id` as the tag of the item they build; screens use it to tell their
/// buttons apart. `buttonName` is not owned (a literal). `button` is not retained: the
/// screen that built it owns it.
class SceneItem : public eng::Ref {
  public:
    /// A descriptor with no button yet; autoreleased.
    static SceneItem* create(std::uint32_t id, const char* buttonName, eng::ObjectHandler selector);
    bool init(std::uint32_t id, const char* buttonName, eng::ObjectHandler selector);

    virtual std::uint32_t getId() const;
    virtual void setId(std::uint32_t id);
    /// A frame name in a sprite sheet, or an image file name.
    virtual const char* getButtonName() const;
    virtual void setButtonName(const char* buttonName);
    /// Called with the sender when the button is activated.
    virtual eng::ObjectHandler getSelector() const;
    virtual void setSelector(eng::ObjectHandler selector);
    /// The built touch-area button, or null until a screen has built it.
    virtual Button* getButton() const;
    virtual void setButton(Button* button);

  private:
    std::uint32_t mId = 0;
    const char* mButtonName = nullptr;
    eng::ObjectHandler mSelector = nullptr;
    Button* mButton = nullptr;
};
