/*
 * Looks up the node's opacity interface once at the start, then writes an opacity falling from 255
 * to 0 on each update.
 */
#include "engine/actions/FadeOut.hpp"

#include "engine/scene/Node.hpp"
#include "engine/scene/RGBAProtocol.hpp"

#include <cstdint>

namespace eng {

FadeOut* FadeOut::create(float duration) {
    return eng::create<FadeOut>(duration);
}

bool FadeOut::init(float duration) {
    return initWithDuration(duration);
}

void FadeOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null for a node without opacity, which update then skips.
    mRgba = dynamic_cast<RGBAProtocol*>(target);
}

void FadeOut::stop() {
    mRgba = nullptr;
    ActionInterval::stop();
}

void FadeOut::update(float t) {
    if (mRgba) {
        // Adding 0.5 rounds to nearest: t = 0.5 gives 128.
        mRgba->setOpacity(static_cast<std::uint8_t>(255.0f * (1.0f - t) + 0.5f));
    }
}

} // namespace eng
