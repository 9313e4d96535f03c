/*
 * Stacks pictures in one column and produces both the combined texture and the property list that
 * locates each picture in it. Positions are fixed when a frame is added, and packTexture and
 * describe both read them, so call both after the last addFrame or the two results will disagree.
 */
#include "ui/SpriteSheet.hpp"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// Applied between neighbouring frames only, not above the first or below the last.
constexpr int kGap = 2;

std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}

std::string sizeText(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

std::string keyString(const std::string& indent, const std::string& key, const std::string& value) {
    return indent + "<key>" + key + "</key>\n" + indent + "<string>" + value + "</string>\n";
}

} // namespace

SpriteSheet::SpriteSheet(std::string textureFileName)
    : mTextureFileName(std::move(textureFileName)) {
}

void SpriteSheet::addFrame(std::string frameName, pkg::Canvas picture) {
    Frame frame{std::move(frameName), std::move(picture)};
    // The height must be read before the new frame is stored. Pictures 150 and 135 high land at y
    // = 0 and 152, and a third at 289.
    frame.y = textureHeight() + (mFrames.empty() ? 0 : kGap);
    mFrames.push_back(std::move(frame));
}

int SpriteSheet::textureWidth() const {
    int w = 1;
    for (const Frame& f : mFrames) {
        w = std::max(w, f.picture.width());
    }
    return w;
}

int SpriteSheet::textureHeight() const {
    // Frames are stacked in order, so the last one's lower edge is the texture's height.
    return mFrames.empty() ? 0 : mFrames.back().y + mFrames.back().picture.height();
}

pkg::Canvas SpriteSheet::packTexture() const {
    // An empty sheet has height 0, so there is no texture to make.
    if (mFrames.empty()) {
        throw std::logic_error("SpriteSheet: add a frame before packing");
    }
    pkg::Canvas texture(textureWidth(), textureHeight());
    for (const Frame& f : mFrames) {
        cairo_set_source_surface(texture.cr(), f.picture.surface(), f.x, f.y);
        cairo_paint(texture.cr());
    }
    return texture;
}

std::string SpriteSheet::describe() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                      "<dict>\n    <key>frames</key>\n    <dict>\n";
    const std::string in3 = "            ";
    for (const Frame& f : mFrames) {
        const int w = f.picture.width(), h = f.picture.height();
        out += "        <key>" + f.name + "</key>\n        <dict>\n";
        out += keyString(in3, "frame", rectText(f.x, f.y, w, h));
        // The zero offset and full source rectangle state that nothing was trimmed.
        out += keyString(in3, "offset", "{0,0}");
        out += in3 + "<key>rotated</key>\n" + in3 + "<false/>\n";
        out += keyString(in3, "sourceColorRect", rectText(0, 0, w, h));
        out += keyString(in3, "sourceSize", sizeText(w, h));
        out += "        </dict>\n";
    }
    out += "    </dict>\n    <key>metadata</key>\n    <dict>\n";
    out += "        <key>format</key>\n        <integer>2</integer>\n";
    out += keyString("        ", "textureFileName", mTextureFileName);
    out += keyString("        ", "size", sizeText(textureWidth(), textureHeight()));
    out += "    </dict>\n</dict>\n</plist>\n";
    return out;
}

} // namespace ui
