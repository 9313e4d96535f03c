#pragma once

#include "Classes/scene/SceneDelegate.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/Set.hpp"

class Button;

/// A screen with a registry of touch areas (`Button`s) that it feeds with single touches,
/// and that freezes the engine's scheduled work and running actions while it is switched off.
///
/// Touch routing (the scene's targeted handlers; a subclass registers the scene with the
/// touch dispatcher itself):
///
/// | event     | what happens                                                             |
/// |-----------|--------------------------------------------------------------------------|
/// | began     | a button already pressed: not taken. Otherwise the first registered     |
/// |           | button that `mayPress` lets the touch reach and whose `down` answers     |
/// |           | true is pressed and the touch taken; none: not taken. A disabled button  |
/// |           | still takes a touch on it.                                               |
/// | moved     | the point left the pressed button: `touchCancelled` runs at once, so     |
/// |           | sliding back does not press it again                                     |
/// | ended     | the pressed button's `up`, then nothing is pressed                       |
/// | cancelled | the pressed button's `cancel`, then nothing is pressed                   |
///
/// Freezing: `deactivateDelegates` pauses every scheduler target and every running action
/// in the engine at that moment and keeps exactly those sets; `activateDelegates` resumes
/// exactly them, so work started in between (an overlay's own actions) is untouched.
///
/// Ownership: the registry holds a reference to each registered button; the pressed button
/// is not retained (it is in the registry while pressed, unless unregistered meanwhile).
class Scene : public SceneDelegate {
  public:
    /// The engine layer's initialisation, then the registry; subclasses continue only when
    /// this succeeds.
    bool init();

    const char* getClassName() const override { return "Scene"; }

    /// Appends `button` to the registry, which then holds a reference to it.
    void registerTouchArea(Button* button);
    /// Removes `button` from the registry and drops the registry's reference.
    void unregisterTouchArea(Button* button);
    /// Removes every button from the registry.
    void clearTouchAreas();

    void activateDelegates() override;
    void deactivateDelegates() override;

    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;

    /// The engine node's clean-up, then the registry is emptied and let go.
    void cleanup() override;

  protected:
    /// Whether a touch beginning at `touch` may press `button`; every button here. A screen
    /// answers false where the button lies hidden under something else.
    virtual bool mayPress(const Button* button, const eng::Touch* touch) const;

    eng::RefPtr<eng::Array> mTouchAreas;
    eng::RefPtr<eng::Set> mPausedActionTargets;
    eng::RefPtr<eng::Set> mPausedScheduleTargets;
    Button* mPressedButton = nullptr;
};
