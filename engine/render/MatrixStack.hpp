#pragma once

#include "engine/base/AffineTransform.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/render/Mat4.hpp"

#include <vector>

namespace eng {

class GLProgram;

/// The projection and the model-view stack of the drawing pass.
///
/// The projection is orthographic in points over the window, origin at the bottom-left,
/// y upwards. The model-view stack starts as one identity matrix; nodes push, multiply by
/// their transform, draw, and pop. The top of the stack times the projection is the MVP that
/// programs receive.
class MatrixStack {
  public:
    /// Depth range of the orthographic projection, in points either side of z = 0.
    static constexpr float kDepth = 1024.0f;

    /// The stack of the engine's drawing pass.
    static MatrixStack& getInstance();

    MatrixStack();

    /// Projection for a window of `points`: x 0..width, y 0..height.
    void setOrthographicProjection(const Size& points);
    const Mat4& getProjection() const { return mProjection; }

    /// Pushes a copy of the top matrix.
    void push();
    /// Pops the top matrix; the last matrix is never popped.
    void pop();
    /// Replaces the top matrix with identity.
    void loadIdentity();
    /// Replaces the top matrix.
    void load(const Mat4& matrix);
    /// Top = top × t: `t` (a node's transform to its parent) applies to points first.
    void multiply(const AffineTransform& t);
    /// Number of matrices on the stack (1 when balanced).
    std::size_t getDepth() const { return mModelView.size(); }
    const Mat4& getModelView() const { return mModelView.back(); }

    /// Projection × model-view.
    Mat4 getMVP() const { return mProjection * mModelView.back(); }
    /// Gives the current MVP to `program`'s matrix uniform (the program is made current).
    void applyTo(GLProgram& program) const;

  private:
    Mat4 mProjection;
    std::vector<Mat4> mModelView;
};

} // namespace eng
