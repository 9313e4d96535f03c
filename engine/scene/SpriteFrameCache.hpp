#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/SpriteFrame.hpp"

#include <map>
#include <string>

namespace eng {

class PlistValue;

/// The sprite frames of the loaded sprite sheets by name. Process-wide, never destroyed,
/// main thread only. The cache retains every frame it holds; frames retain their textures.
///
/// A sheet is an XML property list: a dictionary "frames" (frame name → frame description)
/// and a dictionary "metadata" whose "format" tells the keys of the descriptions and whose
/// "textureFileName" names the image, relative to the sheet's folder. All values in pixels:
///
/// | format | keys of a frame                                                       |
/// |--------|-----------------------------------------------------------------------|
/// | 0      | x, y, width, height, offsetX, offsetY, originalWidth, originalHeight  |
/// | 1, 2   | frame "{{x,y},{w,h}}", offset "{x,y}", sourceSize "{w,h}", rotated (2) |
///
/// Format 2 may also give sourceColorRect (where the trimmed picture lay in the source);
/// the offset already says the same, so it is read only to check the frame. Without
/// metadata the image is the sheet's name with ".png" instead of its extension.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& getInstance();

    /// Adds every frame of the sheet at `plist` (package-relative or full path); names that
    /// are already cached keep their frame. False when the sheet or its image cannot be read
    /// or a frame is malformed (the frames before it stay added). `upload` says when a sheet
    /// image this call loads takes its storage (`Texture2D::Upload`).
    bool addSpriteFramesWithFile(const std::string& plist,
                                 Texture2D::Upload upload = Texture2D::Upload::Now);
    /// Adds the frames of a sheet on an already loaded texture.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    /// Adds (or replaces) one frame under `name`.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame under `name`, or null. The cache owns it.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    /// Removes the frames that the sheet at `plist` names.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    /// Removes every frame.
    void removeSpriteFrames();
    /// Removes the frames that nobody else retains.
    void removeUnusedSpriteFrames();
    std::size_t getSpriteFrameCount() const { return mFrames.size(); }

  private:
    SpriteFrameCache() = default;
    bool addFrames(const PlistValue& root, Texture2D* texture);

    std::map<std::string, RefPtr<SpriteFrame>> mFrames;
};

} // namespace eng
