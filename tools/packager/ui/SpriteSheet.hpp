#pragma once
// A sprite sheet: named frames packed into one texture, described by an XML property list
// (format 2: frames with frame, offset, rotated, sourceColorRect and sourceSize; metadata
// with format, textureFileName and size) that the engine's sprite-frame cache reads.

#include "common/Canvas.hpp"

#include <string>
#include <vector>

namespace ui {

class SpriteSheet {
  public:
    /// A sheet whose texture will be written as textureFileName beside its description.
    explicit SpriteSheet(std::string textureFileName);

    /// Adds a frame; frames keep the order they were added in and are never rotated or
    /// trimmed, so a frame's tile strip survives intact.
    void addFrame(std::string frameName, pkg::Canvas picture);

    /// Packs the frames top to bottom, two pixels apart (so linear sampling of one frame
    /// never bleeds into the next), and returns the texture.
    pkg::Canvas packTexture() const;
    /// The property list for the texture packTexture returns.
    std::string describe() const;

  private:
    struct Frame {
        std::string name;
        pkg::Canvas picture;
        int x = 0, y = 0;
    };
    int textureWidth() const;
    int textureHeight() const;

    std::string mTextureFileName;
    std::vector<Frame> mFrames;
};

} // namespace ui
