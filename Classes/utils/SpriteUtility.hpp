#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/render/Texture2D.hpp"

namespace eng {
class Array;
class Node;
class Sprite;
} // namespace eng

/// Turns image data into engine sprites and sizes sprites and nodes.
///
/// Sources: plain image files of the application package, frames of sprite sheets,
/// sub-rectangles and tiles of another sprite, and images stored as one entry of a
/// password-protected ".bn" zip archive. Every sprite and array returned is autoreleased;
/// a sprite retains its texture.
///
/// Rectangles are in pixels of the source image, measured down from the top-left corner of
/// the source sprite's own texture rectangle; the director's content scale factor c (pixels
/// per point) converts them to points. Tile arrays run row by row from the top-left.
///
/// All operations are static; the only state is `currentPlist`. Main thread only: archive
/// reads go through one fixed temporary file ("temp.bn" in the writable directory), so they
/// must not overlap.
class SpriteUtility {
  public:
    /// The sheet name pointer passed to the last `initFromPlist` that loaded a sheet; null at
    /// start. Not owned: the caller's text must outlive its use here.
    static const char* currentPlist;

    /// A sprite of an image file of the package, or, when the file cannot be read (a damaged
    /// installation, named at start), a blank sprite one point square that draws nothing, so
    /// that a screen sizing and placing it goes on.
    static eng::Sprite* initFromFileOrBlank(const char* fileName);
    /// A blank sprite one point square that draws nothing.
    static eng::Sprite* initBlank();
    /// Keeps the sprite's texture cached when scenes are replaced (`TextureCache::keep`): for
    /// the game screen's own pictures, which every level shows, so that a level started from
    /// the level menu does not decode them anew. Nothing for null or a blank sprite.
    static void keepForEveryLevel(eng::Sprite* sprite);
    /// A sub-rectangle (pixels) of an image file of the package; null when the file cannot
    /// be read.
    static eng::Sprite* initFromFile(const char* fileName, const eng::Rect& rect);
    /// A new sprite on `sprite`'s texture showing `rect` (pixels, from the top-left of
    /// `sprite`'s texture rectangle).
    static eng::Sprite* initFromSprite(eng::Sprite* sprite, const eng::Rect& rect);
    /// The image file cut into columns × rows equal tiles; an empty array when the file
    /// cannot be read.
    static eng::Array* initFromFile(const char* fileName, int columns, int rows);
    /// `sprite` cut into columns × rows equal tiles, row by row from the top-left; empty with
    /// 0 columns or 0 rows.
    static eng::Array* initFromSprite(eng::Sprite* sprite, int columns, int rows);

    /// The image stored as entry `entryName` (exact, case-sensitive) of the password archive
    /// `archivePath` (package-relative). Null when the archive or entry is missing, the
    /// password or entry data is wrong, or the image cannot be decoded; a failed read, or one
    /// ending short of the declared size, first raises the game's assertion. Bytes beyond the
    /// declared size are not read. The texture is cached under `archivePath`, replacing the
    /// one an earlier read left there; sprites made earlier keep their own texture. The
    /// archive goes through "temp.bn" in the writable directory (`ArchiveImage`), removed
    /// after a read that gave a sprite. With `Upload::WhenDrawn`, for a picture that nothing
    /// shows yet, the texture takes its storage at its first draw, reading the archive again.
    static eng::Sprite*
    initFromZipFile(const char* archivePath, const char* entryName,
                    eng::Texture2D::Upload upload = eng::Texture2D::Upload::Now);
    /// The archive image cut into columns × rows tiles; an empty array when it cannot be read.
    static eng::Array* initFromZipFile(const char* archivePath, const char* entryName, int columns,
                                       int rows,
                                       eng::Texture2D::Upload upload = eng::Texture2D::Upload::Now);

    /// A sprite of frame `frameName` of sheet `plist`; the sheet is loaded when `plist` is not
    /// the same pointer as `currentPlist`, its image taking its storage as `upload` says. Null
    /// when the frame is unknown.
    static eng::Sprite* initFromPlist(const char* plist, const char* frameName,
                                      eng::Texture2D::Upload upload = eng::Texture2D::Upload::Now);
    /// The same, then a sub-rectangle (pixels) of the frame; null when the frame is unknown.
    static eng::Sprite* initFromPlist(const char* plist, const char* frameName,
                                      const eng::Rect& rect);
    /// The same, then the frame cut into tiles; empty when the frame is unknown.
    static eng::Array* initFromPlist(const char* plist, const char* frameName, int columns,
                                     int rows,
                                     eng::Texture2D::Upload upload = eng::Texture2D::Upload::Now);

    /// One tile's size in pixels: (content width × c / columns, content height × c / rows).
    static eng::Size getSize(eng::Sprite* sprite, int columns, int rows);
    /// (0, 0): nearest sampling and anchor (0, 0), no scaling. Otherwise linear sampling and
    /// `setNodeSize(sprite, size)`.
    static void sizeSprite(eng::Sprite* sprite, const eng::Size& size);
    /// Scales `node` so it draws at `size`, then sets its content size to `size` and its
    /// anchor to (0, 0).
    static void setNodeSize(eng::Node* node, const eng::Size& size);
    /// `sizeSprite` with a design size scaled by the screen's scale factor, keeping its aspect
    /// ratio; (0, 0) keeps the sprite's own size.
    static void sizeSpriteProp(eng::Sprite* sprite, const eng::Size& size);
    /// scale X := scale X × width / content width.
    static void setWidth(eng::Node* node, float width);
    /// scale Y := scale Y × height / content height.
    static void setHeight(eng::Node* node, float height);
    /// (content width / scale X, content height / scale Y): after `setNodeSize`, the size
    /// the node had before.
    static eng::Size sizeNode(eng::Node* node);
};
