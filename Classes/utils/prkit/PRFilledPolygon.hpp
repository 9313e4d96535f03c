#pragma once

#include "Classes/utils/prkit/PolygonTriangulator.hpp"
#include "Classes/utils/prkit/Vector2d.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/scene/Node.hpp"

#include <memory>
#include <vector>

namespace eng {
class Texture2D;
}

/// A node that draws a simple polygon, its outline in the node's own space, filled with a
/// texture that is not stretched: texture coordinates follow the outline's coordinates, one
/// texture width per texture width of outline, and the texture repeats in both directions.
///
/// The outline is cut into triangles (`PolygonTriangulator`) when it is set; drawing is one
/// GL ES 2.0 draw of independent triangles with the cached "ShaderPositionTexture" program.
/// The content size is the texture's content size.
///
/// GL ES 2.0 repeats only textures whose sides are powers of two: any other texture is set to
/// clamp to its edges instead, and the polygon says so once in the log when it is given one.
///
/// Ownership: the polygon retains its texture and owns its triangulator and vertex arrays;
/// clean-up on removal lets go of all of them, and so does destruction.
class PRFilledPolygon : public eng::Node {
  public:
    /// A polygon of `points` filled with `texture`, with a new triangulator; autoreleased.
    static PRFilledPolygon* filledPolygonWithPointsAndTexture(const std::vector<Vector2d>& points,
                                                              eng::Texture2D* texture);
    /// The same with `triangulator`, whose ownership passes to the polygon.
    static PRFilledPolygon*
    filledPolygonWithPointsAndTextureUsingTriangulator(const std::vector<Vector2d>& points,
                                                       eng::Texture2D* texture,
                                                       PolygonTriangulator* triangulator);
    ~PRFilledPolygon() override;

    /// `initWithPointsandTextureusingTriangulator` with a new triangulator; true.
    bool initWithPointsAndTexture(const std::vector<Vector2d>& points, eng::Texture2D* texture);
    /// Takes the triangulator, sets the program, the texture and the points, then the content
    /// size to the texture's; true.
    // the lower-case "and" and "using" are the name as the game has always called it
    bool initWithPointsandTextureusingTriangulator(const std::vector<Vector2d>& points,
                                                   eng::Texture2D* texture,
                                                   PolygonTriangulator* triangulator);

    const char* getClassName() const override { return "PRFilledPolygon"; }
    /// Triangle vertex count, texture source and blend factors.
    void describe(eng::PropertyWriter& writer) const override;

    /// Replaces the texture: nearest filters then the engine's linear ones, repeat in both
    /// directions (clamp for sides that are not powers of two), blend factors for its alpha,
    /// texture coordinates recomputed. A null texture raises the game's assertion and leaves
    /// the polygon as it was.
    void setTexture(eng::Texture2D* texture);
    eng::Texture2D* getTexture() const;
    /// Replaces the outline: triangulated at once, texture coordinates recomputed.
    void setPoints(const std::vector<Vector2d>& points);
    /// For each vertex (x, y): (x × k, 1 − y × k) with k = content scale / texture width in
    /// pixels; zero without a texture.
    void calculateTextureCoordinates();
    /// Source GL_ONE for a texture with premultiplied alpha, GL_SRC_ALPHA otherwise (also
    /// without a texture); destination GL_ONE_MINUS_SRC_ALPHA.
    void updateBlendFunc();
    void setBlendFunc(const eng::BlendFunc& blendFunc);
    const eng::BlendFunc& getBlendFunc() const { return mBlendFunc; }

    /// Number of triangle vertices, three per triangle.
    int getTrianglePointCount() const { return mTrianglePointCount; }
    /// Triangle vertices in the node's space, in the order they were cut.
    const std::vector<eng::Point>& getTrianglePoints() const { return mTrianglePoints; }
    /// Texture coordinate of each vertex, same order.
    const std::vector<eng::Point>& getTextureCoordinates() const { return mTextureCoordinates; }

    /// Nothing with fewer than two vertices or without a texture; otherwise one draw call.
    void draw(const eng::AffineTransform& nodeToWorld) override;
    /// Lets go of the texture, the triangulator and the arrays, then the engine node's
    /// clean-up.
    void cleanup() override;

  private:
    void releaseTexture();

    int mTrianglePointCount = 0;
    eng::Texture2D* mTexture = nullptr;
    eng::BlendFunc mBlendFunc;
    std::vector<eng::Point> mTrianglePoints;
    std::vector<eng::Point> mTextureCoordinates;
    std::unique_ptr<PolygonTriangulator> mTriangulator;
};
