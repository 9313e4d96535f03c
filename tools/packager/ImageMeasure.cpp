/*
 * Copies a cairo picture into float arrays once, so that many items can be measured against it
 * without touching the surface again. The constructor derives brightness from the colours and then
 * a gradient per pixel from that brightness. The ring and colour queries only read these arrays,
 * which hold three colour values and one gradient per pixel in row order.
 */
#include "ImageMeasure.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pkg {

MeasuredPicture::MeasuredPicture(cairo_surface_t* surface, double brightness)
    : mWidth(cairo_image_surface_get_width(surface)),
      mHeight(cairo_image_surface_get_height(surface)),
      mRgb(static_cast<size_t>(mWidth) * mHeight * 3),
      mGradient(static_cast<size_t>(mWidth) * mHeight) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Brightness is needed only for the gradient, and in full before it starts, since each pixel
    // looks at the row below.
    std::vector<float> luma(static_cast<size_t>(mWidth) * mHeight);
    for (int y = 0; y < mHeight; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < mWidth; ++x) {
            const std::uint32_t p = row[x];
            const size_t i = static_cast<size_t>(y) * mWidth + x;
            mRgb[i * 3] = static_cast<float>((p >> 16) & 0xff);
            mRgb[i * 3 + 1] = static_cast<float>((p >> 8) & 0xff);
            mRgb[i * 3 + 2] = static_cast<float>(p & 0xff);
            luma[i] = 0.299f * mRgb[i * 3] + 0.587f * mRgb[i * 3 + 1] + 0.114f * mRgb[i * 3 + 2];
        }
    }
    // central differences, half their span: a step of 1 per pixel reads as 1
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            // At the borders the missing neighbour is replaced by the pixel itself and the span
            // shrinks from 2 to 1, so the slope keeps its scale.
            const int x0 = std::max(0, x - 1), x1 = std::min(mWidth - 1, x + 1);
            const int y0 = std::max(0, y - 1), y1 = std::min(mHeight - 1, y + 1);
            const float dx = (luma[static_cast<size_t>(y) * mWidth + x1] -
                              luma[static_cast<size_t>(y) * mWidth + x0]) /
                             std::max(1, x1 - x0);
            const float dy = (luma[static_cast<size_t>(y1) * mWidth + x] -
                              luma[static_cast<size_t>(y0) * mWidth + x]) /
                             std::max(1, y1 - y0);
            // Dividing by the light undoes its dimming: a gradient of 1.2 under brightness 0.5
            // counts as 2.4. The floor of 0.2 limits the boost to five times and rules out
            // division by zero.
            mGradient[static_cast<size_t>(y) * mWidth + x] =
                std::sqrt(dx * dx + dy * dy) / static_cast<float>(std::max(0.2, brightness));
        }
    }
}

// The frame is cut off at the picture's edges. A 100 x 50 box well inside has 126 x 76 - 100 * 50
// = 4576 ring pixels, fewer where excluded boxes reach in.
MeasuredPicture::Ring MeasuredPicture::ring(int left, int top, int width, int height,
                                            const std::vector<ItemBox>& excluded) const {
    Ring ring;
    const int x0 = std::max(0, left - kRingWidth), x1 = std::min(mWidth, left + width + kRingWidth);
    const int y0 = std::max(0, top - kRingWidth), y1 = std::min(mHeight, top + height + kRingWidth);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (x >= left && x < left + width && y >= top && y < top + height) {
                continue;
            }
            // The excluded boxes count y upwards while the ring works in rows from the top, hence
            // topRow().
            const bool inOther =
                std::any_of(excluded.begin(), excluded.end(), [&](const ItemBox& b) {
                    return x >= b.x && x < b.x + b.width && y >= b.topRow() &&
                           y < b.topRow() + b.height;
                });
            if (inOther) {
                continue;
            }
            const size_t i = static_cast<size_t>(y) * mWidth + x;
            ring.gradient += mGradient[i];
            ring.r += mRgb[i * 3];
            ring.g += mRgb[i * 3 + 1];
            ring.b += mRgb[i * 3 + 2];
            ++ring.pixels;
        }
    }
    // When nothing is left of the ring, the means stay 0 and pixels is 0, which a caller can use
    // to tell this from real black ground.
    if (ring.pixels) {
        ring.gradient /= ring.pixels;
        ring.r /= ring.pixels;
        ring.g /= ring.pixels;
        ring.b /= ring.pixels;
    }
    return ring;
}

// There is no range check, so x and y must lie inside the picture.
void MeasuredPicture::colour(int x, int y, double& r, double& g, double& b) const {
    const size_t i = static_cast<size_t>(y) * mWidth + x;
    r = mRgb[i * 3];
    g = mRgb[i * 3 + 1];
    b = mRgb[i * 3 + 2];
}

} // namespace pkg
