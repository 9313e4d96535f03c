#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/Texture2D.hpp"

#include <map>
#include <string>

namespace eng {

/// The textures of the application by key: a file's full path, or the key a decoded image
/// was added under. The cache holds one reference to each texture; whoever keeps a texture
/// longer than the frame retains it. Process-wide, never destroyed. Main thread only.
class TextureCache {
  public:
    static TextureCache& getInstance();

    /// The texture of an image file (full path), decoded and uploaded on first use, then
    /// cached under the path. Null when the file cannot be read or decoded. With
    /// `Upload::WhenDrawn` a texture made by this call reads only the file's header, and is
    /// decoded at its first draw.
    Texture2D* addImage(const std::string& fullPath,
                        Texture2D::Upload upload = Texture2D::Upload::Now);
    /// The texture of a decoded image under `key`; a texture already under the key is
    /// returned as it is. The image is retained as the source for reloading. Null when the
    /// image is empty.
    Texture2D* addImage(Image* image, const std::string& key);
    /// The same, keeping only `reread` as the source (`Texture2D::initWithImage`): for images
    /// that can be made again, so that their pixels need not stay beside the texture; with
    /// `Upload::WhenDrawn` the texture takes its storage at its first draw.
    Texture2D* addImage(Image* image, const std::string& key, Texture2D::Reread reread,
                        Texture2D::Upload upload = Texture2D::Upload::Now);
    /// The texture under `key`, or null.
    Texture2D* textureForKey(const std::string& key) const;

    void removeTextureForKey(const std::string& key);
    /// Removes `texture` under whatever key it is cached.
    void removeTexture(Texture2D* texture);
    /// Lets go of every texture that nobody else retains (its reference count is the
    /// cache's alone) and that is not kept, so that memory stays flat when one scene
    /// replaces another.
    void removeUnusedTextures();
    void removeAllTextures();

    /// Keeps a cached texture over scene replacements while nobody retains it: for the few
    /// pictures every visit of a screen shows, which would otherwise be decoded anew each
    /// time. Removing it by key, by texture or with all the others still lets go of it.
    /// Does nothing for null or a texture the cache does not hold.
    void keep(Texture2D* texture);

    std::size_t getTextureCount() const { return mTextures.size(); }

  private:
    struct Entry {
        RefPtr<Texture2D> texture;
        bool kept = false;
    };

    TextureCache() = default;

    std::map<std::string, Entry> mTextures;
};

} // namespace eng
