/*
 * Turns an outline and a texture into two parallel arrays, triangle vertices and their texture
 * coordinates, and copies both into GL vertex data at each draw. Setting the points or the texture
 * recomputes the coordinates, so both arrays keep the same length whichever changes.
 * Initialisation has to come before `setPoints`, because it supplies the triangulator that
 * `setPoints` calls. The texture is held by a manual reference count, given up through one helper
 * that replacement, clean-up and destruction share.
 */
#include "Classes/utils/prkit/PRFilledPolygon.hpp"

#include "Classes/utils/GameAssert.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/GLCheck.hpp"
#include "engine/render/GLProgram.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/render/ShaderCache.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/PropertyWriter.hpp"

#include <GLES2/gl2.h>
#include <cstdio>

namespace {

constexpr const char* kSourcePath = "Classes/utils/prkit/PRFilledPolygon";

} // namespace

PRFilledPolygon*
PRFilledPolygon::filledPolygonWithPointsAndTexture(const std::vector<Vector2d>& points,
                                                   eng::Texture2D* texture) {
    return filledPolygonWithPointsAndTextureUsingTriangulator(points, texture,
                                                              new PolygonTriangulator());
}

PRFilledPolygon* PRFilledPolygon::filledPolygonWithPointsAndTextureUsingTriangulator(
    const std::vector<Vector2d>& points, eng::Texture2D* texture,
    PolygonTriangulator* triangulator) {
    // The new node starts with one reference, which the autorelease pool takes over below; a
    // caller that wants to keep the polygon must retain it or add it to a parent.
    auto* polygon = new PRFilledPolygon();
    polygon->initWithPointsandTextureusingTriangulator(points, texture, triangulator);
    polygon->autorelease();
    return polygon;
}

PRFilledPolygon::~PRFilledPolygon() {
    // Does nothing when `cleanup` has already run, since `releaseTexture` leaves a null pointer
    // behind.
    releaseTexture();
}

bool PRFilledPolygon::initWithPointsAndTexture(const std::vector<Vector2d>& points,
                                               eng::Texture2D* texture) {
    return initWithPointsandTextureusingTriangulator(points, texture, new PolygonTriangulator());
}

bool PRFilledPolygon::initWithPointsandTextureusingTriangulator(const std::vector<Vector2d>& points,
                                                                eng::Texture2D* texture,
                                                                PolygonTriangulator* triangulator) {
    Node::init();
    // Must precede `setPoints`, which calls the triangulator at once, so `triangulator` may not be
    // null. From here the polygon deletes it.
    mTriangulator.reset(triangulator);
    setShaderProgram(
        eng::ShaderCache::getInstance().getProgram(eng::ShaderCache::kPositionTexture));
    // On a first initialisation there are no vertices yet, so the coordinates computed inside this
    // call are empty; `setPoints` on the next line fills them with the texture's width already
    // known.
    setTexture(texture);
    setPoints(points);
    setContentSize(mTexture ? mTexture->getContentSize() : eng::Size());
    return true;
}

void PRFilledPolygon::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("trianglePointCount", mTrianglePointCount);
    writer.writeString("fill", mTexture ? mTexture->getSourcePath() : "");
    // Reads the wrap mode from the texture, which other users may share, and not from a field of
    // the polygon. The null test comes first so that a polygon after `cleanup` can still be
    // described.
    writer.writeBool("repeats", mTexture && mTexture->getTexParameters().wrapS == GL_REPEAT);
    writer.writeInt("blendSource", mBlendFunc.src);
    writer.writeInt("blendDestination", mBlendFunc.dst);
}

void PRFilledPolygon::setTexture(eng::Texture2D* texture) {
    if (!texture) {
        GameAssert::raise(kSourcePath, "setTexture", __LINE__);
        return;
    }
    // Retained before the old one is released: when the same texture is set again, releasing first
    // could destroy it while it is still needed.
    texture->retain();
    releaseTexture();
    mTexture = texture;
    if (texture->isPowerOfTwo()) {
        texture->setTexParameters(GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT);
    } else {
        texture->setTexParameters(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
        std::fprintf(stderr,
                     "PRFilledPolygon: texture \"%s\" is %d x %d pixels, not powers of two: it is "
                     "clamped to its edges instead of repeated\n",
                     texture->getSourcePath().c_str(), texture->getPixelsWide(),
                     texture->getPixelsHigh());
    }
    // Has to follow `setTexParameters`, whose nearest filters it replaces.
    texture->setAntiAliasTexParameters();
    // Overwrites factors given earlier through `setBlendFunc`, so custom blending must be set
    // after the texture.
    updateBlendFunc();
    calculateTextureCoordinates();
}

eng::Texture2D* PRFilledPolygon::getTexture() const {
    return mTexture;
}

void PRFilledPolygon::setPoints(const std::vector<Vector2d>& points) {
    // May hold fewer triangles than the outline needs, or none for under three points; the count
    // and arrays below follow what was really cut.
    const std::vector<Vector2d> triangles = mTriangulator->triangulateVertices(points);
    mTrianglePointCount = static_cast<int>(triangles.size());
    mTrianglePoints.resize(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        mTrianglePoints[i] = eng::Point(triangles[i].x, triangles[i].y);
    }
    calculateTextureCoordinates();
}

void PRFilledPolygon::calculateTextureCoordinates() {
    mTextureCoordinates.assign(mTrianglePoints.size(), eng::Point());
    if (!mTexture) {
        return;
    }
    // the width scales both axes, so a texture that is not square keeps its proportions
    const float k =
        (1.0f / static_cast<float>(mTexture->getPixelsWide())) * eng::ContentScale::get();
    // With a texture 256 pixels wide and a content scale of 2, k is 2 / 256 = 0.0078125, so vertex
    // (128, 64) gets (1.0, 0.5). Results outside 0 to 1 are expected and left unclamped: they are
    // what makes the texture repeat. The subtraction from 1 flips the vertical direction.
    for (std::size_t i = 0; i < mTrianglePoints.size(); ++i) {
        mTextureCoordinates[i] =
            eng::Point(mTrianglePoints[i].x * k, 1.0f - mTrianglePoints[i].y * k);
    }
}

void PRFilledPolygon::updateBlendFunc() {
    mBlendFunc = eng::BlendFunc::forAlpha(mTexture && mTexture->hasPremultipliedAlpha());
}

void PRFilledPolygon::setBlendFunc(const eng::BlendFunc& blendFunc) {
    mBlendFunc = blendFunc;
}

void PRFilledPolygon::draw(const eng::AffineTransform& nodeToWorld) {
    // The triangulator delivers vertices in threes, so in practice this stops an empty polygon, as
    // well as one whose texture was let go by `cleanup`.
    if (mTrianglePointCount < 2 || !mTexture) {
        return;
    }
    eng::enableGLServerState(getGLServerState());
    eng::GLProgram* program = getShaderProgram();
    if (!program) {
        GameAssert::raise(kSourcePath, "draw", __LINE__);
        return;
    }
    eng::MatrixStack& matrices = eng::MatrixStack::getInstance();
    matrices.load(eng::Mat4::fromAffine(nodeToWorld));
    matrices.applyTo(*program);

    eng::GLStateCache& cache = eng::GLStateCache::getInstance();
    // Comes before the wrap calls, because `glTexParameteri` changes whichever texture is bound at
    // that moment.
    cache.bindTexture2D(mTexture->getName());
    // again at every draw: another user of the cached texture may have changed its wrap
    if (mTexture->isPowerOfTwo()) {
        ENG_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT));
        ENG_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT));
    }
    cache.blendFunc(mBlendFunc.src, mBlendFunc.dst);
    cache.enableVertexAttribs(eng::GLStateCache::kVertexAttribPosition |
                              eng::GLStateCache::kVertexAttribTexCoords);

    const std::size_t count = static_cast<std::size_t>(mTrianglePointCount);
    // Two floats per vertex, tightly packed, which is what the stride of 0 below tells GL. A
    // square outline cut into two triangles has 6 vertices and so 12 floats in each array.
    std::vector<GLfloat> vertices(count * 2);
    std::vector<GLfloat> coordinates(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        vertices[2 * i] = mTrianglePoints[i].x;
        vertices[2 * i + 1] = mTrianglePoints[i].y;
        coordinates[2 * i] = mTextureCoordinates[i].x;
        coordinates[2 * i + 1] = mTextureCoordinates[i].y;
    }
    // These pointers refer to client memory that GL reads only when `glDrawArrays` runs, so both
    // vectors must stay alive and unresized until then.
    ENG_GL(glVertexAttribPointer(eng::GLProgram::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0,
                                 vertices.data()));
    ENG_GL(glVertexAttribPointer(eng::GLProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0,
                                 coordinates.data()));
    ENG_GL(glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count)));
    eng::DrawStats::getInstance().add(1);
}

void PRFilledPolygon::cleanup() {
    releaseTexture();
    mTriangulator.reset();
    mTrianglePoints.clear();
    mTextureCoordinates.clear();
    // Reset together with the arrays, since `draw` uses this count to index them.
    mTrianglePointCount = 0;
    eng::Node::cleanup();
}

void PRFilledPolygon::releaseTexture() {
    if (mTexture) {
        mTexture->release();
        mTexture = nullptr;
    }
}
