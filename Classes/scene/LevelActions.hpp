#pragma once

/// What the overlay menus may ask of the screen they cover when it is a level in play: the
/// screen gives it through `SceneDelegate::levelActions`, so the overlays never need to know
/// which screen that is.
class LevelActions {
  public:
    /// On to the next level; true when the screen moves on.
    virtual bool nextLevel() = 0;
    /// Back to the level menu.
    virtual void levelMenu() = 0;

  protected:
    ~LevelActions() = default;
};
