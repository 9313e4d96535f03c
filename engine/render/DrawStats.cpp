#include "engine/render/DrawStats.hpp"

namespace eng {

DrawStats& DrawStats::getInstance() {
    // never destroyed, like every process-wide service
    static DrawStats* instance = new DrawStats();
    return *instance;
}

void DrawStats::beginFrame() {
    mLast = mCurrent;
    mCurrent = 0;
}

} // namespace eng
