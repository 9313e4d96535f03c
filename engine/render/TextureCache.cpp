/*
 * Shares textures by key, so that a second request for a key gets the texture made by the first.
 * Adding returns a borrowed pointer: the cache holds the reference, and callers who keep the
 * texture must retain it. Removal drops only the cache's reference, so a texture in use elsewhere
 * lives on, but a later request for its key makes a new one.
 */
#include "engine/render/TextureCache.hpp"

namespace eng {

TextureCache& TextureCache::getInstance() {
    // never destroyed: GL names must not be deleted once the context is gone at exit
    static TextureCache* instance = new TextureCache();
    return *instance;
}

Texture2D* TextureCache::addImage(const std::string& fullPath, Texture2D::Upload upload) {
    // A hit ignores the upload argument, and the cached texture stays as it is.
    if (Texture2D* cached = textureForKey(fullPath)) {
        return cached;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release(); // the RefPtr is now the one owner
    // A failed texture is not cached, so the next request tries the file again.
    if (!texture->initWithFile(fullPath, upload)) {
        return nullptr;
    }
    mTextures[fullPath] = {texture, false};
    return texture.get();
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    return addImage(image, key, nullptr);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key, Texture2D::Reread reread,
                                  Texture2D::Upload upload) {
    if (Texture2D* cached = textureForKey(key)) {
        return cached;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    // Without a callback the image itself is retained as the source and uploaded at once, whatever
    // upload says.
    const bool made = reread ? texture->initWithImage(image, std::move(reread), upload)
                             : texture->initWithImage(image);
    if (!made) {
        return nullptr;
    }
    mTextures[key] = {texture, false};
    return texture.get();
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto found = mTextures.find(key);
    return found == mTextures.end() ? nullptr : found->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    mTextures.erase(key);
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        // Taking the iterator from erase keeps the walk valid after an entry is gone.
        it = it->second.texture.get() == texture ? mTextures.erase(it) : std::next(it);
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        // A count of 1 is the cache's own reference, so nobody else holds the texture. A kept
        // entry stays even then, though the other removal methods take it out regardless.
        const bool unused = it->second.texture->getReferenceCount() == 1 && !it->second.kept;
        it = unused ? mTextures.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    mTextures.clear();
}

void TextureCache::keep(Texture2D* texture) {
    for (auto& [key, entry] : mTextures) {
        // The mark is only ever added here and goes away with its entry. A null or uncached
        // texture changes nothing.
        entry.kept = entry.kept || (texture && entry.texture.get() == texture);
    }
}

} // namespace eng
