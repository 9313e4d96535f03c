#pragma once

#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/Layer.hpp"

#include <string>
#include <vector>

namespace eng::test {

/// Window size of the shared test glue, in points.
constexpr int kGlueWidth = 480;
constexpr int kGlueHeight = 320;

/// The glue shared by the tests of one process, its offscreen surface opened on first use
/// and kept until the process ends (the GL driver stays loaded for the leak checker). Null
/// when no surface can be opened.
HostGlue* sharedGlue();
/// Makes `scene` the running scene through one frame of the glue.
void showScene(Node* scene);
/// Parses `text` (a parse error is a test failure) and plays it through `glue`: the player's
/// result, with its error in `error` and the frames it ran in `frames`.
bool playScript(HostGlue& glue, const std::string& text, std::string& error, int& frames);

/// A layer that writes down every touch it is given, as the standard (multi-touch) delegate
/// or, when `targeted`, as a claiming targeted delegate: "began 0@10,20 1@30,40" with the
/// window coordinates of each touch in its Set.
class TouchRecorder : public Layer {
  public:
    bool init(bool targeted);
    const char* getClassName() const override { return "TouchRecorder"; }
    void registerWithTouchDispatcher() override;

    bool touchBegan(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchesBegan(Set* touches, Event* event) override;
    void touchesMoved(Set* touches, Event* event) override;
    void touchesEnded(Set* touches, Event* event) override;
    void touchesCancelled(Set* touches, Event* event) override;

    std::vector<std::string> log;

  private:
    void record(const char* phase, Set* touches);
    bool mTargeted = false;
};

} // namespace eng::test
