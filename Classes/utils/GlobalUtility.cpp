/*
 * Measures the window and turns design lengths into points for layout code. `initialize` stores
 * the one instance and then fills it through `initScreenSize`; the scaling helpers and getters
 * read it back through `instance()`, so they need that call first. `resize`, `resizeByWidth`,
 * `position` and `shuffle` use none of the stored metrics.
 */
#include "Classes/utils/GlobalUtility.hpp"

#include "Classes/HostPlatform.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/Precondition.hpp"
#include "engine/runtime/Director.hpp"

#include <cstdlib>
#include <ctime>
#include <optional>

GlobalUtility* GlobalUtility::globalUtility = nullptr;

namespace {

// design lengths are given for a screen this many points high
constexpr float kDesignHeight = 320.0f;

bool gRandomSeeded = false;

} // namespace

void GlobalUtility::initialize() {
    if (globalUtility) {
        return;
    }
    // The pointer is set before measuring because `initScreenSize` writes through `instance()`,
    // whose precondition fails while it is null.
    globalUtility = new GlobalUtility();
    initScreenSize();
    globalUtility->mHeightAds = HostPlatform::getAdsHeight().value_or(0.0f);
}

void GlobalUtility::shutdown() {
    delete globalUtility;
    globalUtility = nullptr;
}

void GlobalUtility::initScreenSize() {
    GlobalUtility& self = instance();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // A portrait window has its sides swapped: 320 × 480 is stored as 480 × 320, which gives a
    // scale factor of 1.
    if (win.width > win.height) {
        self.mScreenSize = win;
    } else {
        self.mScreenSize = eng::Size(win.height, win.width);
    }
    self.mScaleFactor = self.mScreenSize.height / kDesignHeight;
}

void GlobalUtility::initByDeviceType() {
    GlobalUtility& self = instance();
    if (const std::optional<float> height = HostPlatform::getAdsHeight()) {
        self.mHeightAds = *height;
    }
}

float GlobalUtility::applyDimension(float v) {
    return v * instance().mScaleFactor;
}

eng::Size GlobalUtility::sizeWidth(float w, float h) {
    // `w` must not be zero, since the height is divided by it.
    const float width = w * instance().mScaleFactor;
    return eng::Size(width, h * width / w);
}

eng::Size GlobalUtility::resize(const eng::Size& source, const eng::Size& box) {
    const eng::Size byWidth = resizeByWidth(source, box);
    // Too high at full width, so the height sets the scale: a 100 × 200 source in a 50 × 50 box is
    // first 50 × 100, then 25 × 50.
    if (byWidth.height > box.height) {
        return eng::Size(byWidth.width / (byWidth.height / box.height), box.height);
    }
    return byWidth;
}

eng::Size GlobalUtility::resizeByWidth(const eng::Size& source, const eng::Size& box) {
    return eng::Size(box.width, source.height / (source.width / box.width));
}

eng::Point GlobalUtility::position(const eng::Point& windowPoint) {
    return eng::Director::getInstance()->convertToGL(windowPoint);
}

eng::Size GlobalUtility::sizeProp(const eng::Size& s) {
    const float width = s.width * instance().mScaleFactor;
    return eng::Size(width, s.height * (width / s.width));
}

void GlobalUtility::shuffle(eng::Array* array) {
    if (!array || array->count() < 2) {
        return;
    }
    if (!gRandomSeeded) {
        srandom(static_cast<unsigned>(time(nullptr)));
        gRandomSeeded = true;
    }
    const std::size_t n = array->count();
    for (std::size_t i = 0; i < n; ++i) {
        // The partner is never index 0, and the early return for short arrays keeps `n - 1` from
        // being zero. With two elements the partner is always 1, so index 0 swaps, index 1 is
        // skipped and the pair trades places.
        const std::size_t j = static_cast<std::size_t>(random()) % (n - 1) + 1;
        if (j != i) {
            array->exchangeObjectsAtIndex(i, j);
        }
    }
}

const eng::Size& GlobalUtility::screenSize() {
    return instance().mScreenSize;
}

float GlobalUtility::screenWidth() {
    return instance().mScreenSize.width;
}

float GlobalUtility::screenHeight() {
    return instance().mScreenSize.height;
}

float GlobalUtility::heightAds() {
    return instance().mHeightAds;
}

GlobalUtility& GlobalUtility::instance() {
    if (!ENG_PRECONDITION(globalUtility,
                          "screen metrics not made yet: call GlobalUtility::initialize first")) {
        // a release build reads zero metrics rather than following a null pointer
        static GlobalUtility unset;
        return unset;
    }
    return *globalUtility;
}
