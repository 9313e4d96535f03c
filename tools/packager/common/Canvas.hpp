#pragma once
// A drawing surface for the packager: an ARGB32 Cairo image surface with its context, and the
// deterministic PNG and JPEG encoders every generated picture goes through.

#include <cairo.h>
#include <vector>

namespace pkg {

/// Owns one Cairo image surface and one context drawing on it (RAII, move-only).
class Canvas {
  public:
    /// A fully transparent surface of width x height pixels; both must be positive.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// The context; owned by the canvas, valid while it lives.
    cairo_t* cr() const { return mCr; }
    /// The surface; owned by the canvas, valid while it lives.
    cairo_surface_t* surface() const { return mSurface; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    /// RGBA PNG with un-premultiplied colours; no time or text chunks, so equal pixels give
    /// equal bytes.
    std::vector<unsigned char> encodePng() const;
    /// RGB JPEG of the pixels composited over black (transparent areas come out black).
    std::vector<unsigned char> encodeJpeg(int quality = 90) const;
    /// Pixels as tightly packed RGBA rows, un-premultiplied (what encodePng writes).
    std::vector<unsigned char> rgba() const;

  private:
    void reset();

    cairo_surface_t* mSurface = nullptr;
    cairo_t* mCr = nullptr;
    int mWidth = 0;
    int mHeight = 0;
};

} // namespace pkg
