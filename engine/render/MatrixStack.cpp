/*
 * Keeps the transform of whatever is being drawn at the top of a vector that holds at least one
 * matrix. A push saves the current transform by duplicating it, the other changes touch only the
 * top, and a pop brings the saved one back. A program sees a later change only after another
 * applyTo.
 */
#include "engine/render/MatrixStack.hpp"

#include "engine/render/GLProgram.hpp"

#include <cassert>

namespace eng {

MatrixStack& MatrixStack::getInstance() {
    // never destroyed, like every process-wide service
    static MatrixStack* instance = new MatrixStack();
    return *instance;
}

MatrixStack::MatrixStack() : mModelView(1) {
}

void MatrixStack::setOrthographicProjection(const Size& points) {
    mProjection = Mat4::orthographic(0.0f, points.width, 0.0f, points.height, -kDepth, kDepth);
}

void MatrixStack::push() {
    mModelView.push_back(mModelView.back());
}

void MatrixStack::pop() {
    assert(mModelView.size() > 1 && "matrix stack underflow: every pop needs an earlier push");
    // Builds with NDEBUG drop the assert, so there this test alone keeps back() valid.
    if (mModelView.size() > 1) {
        mModelView.pop_back();
    }
}

void MatrixStack::loadIdentity() {
    mModelView.back() = Mat4::identity();
}

void MatrixStack::load(const Mat4& matrix) {
    mModelView.back() = matrix;
}

void MatrixStack::multiply(const AffineTransform& t) {
    mModelView.back() = mModelView.back() * Mat4::fromAffine(t);
}

void MatrixStack::applyTo(GLProgram& program) const {
    // GL writes uniforms to the current program, so use comes first.
    program.use();
    program.setUniformMVP(getMVP());
}

} // namespace eng
