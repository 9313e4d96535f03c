#pragma once

#include "Classes/scene/SceneItem.hpp"

/// A button descriptor for menus whose looks are separate frames: adds the frame name of the
/// selected look to `SceneItem`. The name is not owned (a literal).
class MenuItem : public SceneItem {
  public:
    /// A descriptor with no button yet; autoreleased.
    static MenuItem* create(std::uint32_t id, const char* buttonName,
                            const char* buttonSelectedName, eng::ObjectHandler selector);
    using SceneItem::init;
    bool init(std::uint32_t id, const char* buttonName, const char* buttonSelectedName,
              eng::ObjectHandler selector);

    /// The frame name of the selected look.
    virtual const char* getButtonSelectedName() const;
    virtual void setButtonSelectedName(const char* buttonSelectedName);

  private:
    const char* mButtonSelectedName = nullptr;
};
