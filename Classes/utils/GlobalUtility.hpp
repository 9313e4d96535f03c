#pragma once

#include "engine/base/Geometry.hpp"

namespace eng {
class Array;
}

/// The screen metrics every screen lays itself out with, and a few sizing helpers.
///
/// Design lengths are given for a screen 320 points high; the scale factor (the shorter
/// screen side / 320) turns them into points. The screen size is always landscape: width is
/// the longer side. The banner height is the strip the host keeps along the bottom edge.
///
/// One instance, made by `initialize` at start-up (after the window exists, before the first
/// scene) and never freed. Every other operation needs it: call `initialize` first (a broken
/// precondition stops a debug build; a release build refuses, `ENG_PRECONDITION`, and reads
/// zero metrics). Main thread only.
class GlobalUtility {
  public:
    /// The one instance; null until `initialize` has run.
    static GlobalUtility* globalUtility;

    /// Creates the instance, reads the window size and asks the host for the banner height.
    /// Later calls do nothing.
    static void initialize();
    /// Forgets the metrics; the next `initialize` measures the screen again (the game context
    /// does it when it is torn down).
    static void shutdown();
    /// Reads the director's window size into the screen size and the scale factor.
    static void initScreenSize();
    /// Asks the host for the banner height again; keeps the old one when no host answers.
    static void initByDeviceType();

    /// A design length in points: v × scale factor.
    static float applyDimension(float v);
    /// (w × scale, h × (w × scale) / w).
    static eng::Size sizeWidth(float w, float h);
    /// The largest size with the aspect ratio of `source` that fits inside `box`.
    static eng::Size resize(const eng::Size& source, const eng::Size& box);
    /// `source` scaled to the width of `box`; its height is not bounded.
    static eng::Size resizeByWidth(const eng::Size& source, const eng::Size& box);
    /// A window point (origin top-left, y down) in drawing coordinates (origin bottom-left).
    static eng::Point position(const eng::Point& windowPoint);
    /// `s` scaled by the scale factor, keeping its aspect ratio.
    static eng::Size sizeProp(const eng::Size& s);
    /// Reorders the array in place: each index in turn swaps with a partner drawn from
    /// 1 … n − 1. Null and arrays of fewer than 2 elements are left alone. The C library's
    /// `random` is seeded from the clock on the first real shuffle of the process.
    static void shuffle(eng::Array* array);

    /// The landscape screen size in points.
    static const eng::Size& screenSize();
    static float screenWidth();
    static float screenHeight();
    /// The host's banner height in points; 0 when the host gives none.
    static float heightAds();

  private:
    static GlobalUtility& instance();

    float mScaleFactor = 0.0f;
    eng::Size mScreenSize;
    float mHeightAds = 0.0f;
};
