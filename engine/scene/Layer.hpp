#pragma once

#include "engine/input/BackKeyDelegate.hpp"
#include "engine/input/TouchDelegate.hpp"
#include "engine/scene/Node.hpp"

namespace eng {

/// A node the size of the window that can take touches and the back key.
///
/// Its anchor point is (0, 0), so its position is its bottom-left corner. The touch handlers
/// do nothing here (`touchBegan` takes nothing); subclasses override the kind they use and
/// `registerWithTouchDispatcher` to choose how they register.
///
/// Touch: while running with touch enabled the layer is registered with the touch dispatcher
/// of `NodeServices` (on enter through `registerWithTouchDispatcher`; default: a standard
/// delegate at priority 0). It unregisters itself on exit, in its destructor, and when touch is
/// switched off while running; switching it on while running registers again. Unregistering
/// cancels the touches it holds (its `touchCancelled` / `touchesCancelled` run), so a layer
/// switched off or leaving mid-touch is never left waiting for an end that will not come.
/// Back key: while running with the back key enabled it is registered with the back-key
/// dispatcher and gets `backKeyClicked`.
class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public BackKeyDelegate {
  public:
    static Layer* create();
    ~Layer() override;
    /// Sizes the layer to the window.
    bool init();

    const char* getClassName() const override { return "Layer"; }

    bool isTouchEnabled() const { return mTouchEnabled; }
    void setTouchEnabled(bool enabled);
    bool isBackKeyEnabled() const { return mBackKeyEnabled; }
    void setBackKeyEnabled(bool enabled);

    /// Registers the layer with the touch dispatcher; called on enter when touch is enabled.
    virtual void registerWithTouchDispatcher();
    /// The back key, while running with the back key enabled.
    void backKeyClicked() override;

    void onEnter() override;
    void onExit() override;

    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;
    void touchesBegan(Set* touches, Event* event) override;
    void touchesMoved(Set* touches, Event* event) override;
    void touchesEnded(Set* touches, Event* event) override;
    void touchesCancelled(Set* touches, Event* event) override;

  private:
    void unregisterTouch();

    bool mTouchEnabled = false;
    bool mBackKeyEnabled = false;
};

} // namespace eng
