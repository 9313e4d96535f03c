#include "Classes/utils/SpriteUtility.hpp"

#include "Classes/utils/GameAssert.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "engine/base/Array.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/SpriteFrameCache.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <zip.h>

namespace {

constexpr const char* kTempName = "temp.bn";
// An entry's declared size comes from the archive itself; nothing packaged comes near this,
// so a larger claim is a damaged or hostile archive and is refused before allocating.
constexpr zip_uint64_t kMaxEntrySize = 64u * 1024u * 1024u;

float contentScale() {
    return eng::Director::getInstance()->getContentScaleFactor();
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

eng::Image::Format formatForEntry(const char* entryName) {
    std::string lower(entryName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (lower.find(".png") != std::string::npos) {
        return eng::Image::Format::Png;
    }
    if (lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos) {
        return eng::Image::Format::Jpeg;
    }
    return eng::Image::Format::Unknown;
}

bool writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// The entry's bytes; not zero-filled first, since the read overwrites all of them.
struct EntryBytes {
    std::unique_ptr<unsigned char[]> data;
    std::size_t size = 0;
};

// Reads the entry whole: libzip checks the CRC only when a read reaches the end, and that
// check is what catches a wrong password whose check byte happened to match. A failed read
// (including that CRC check) or one ending short of the declared size raises the assertion;
// an entry giving nothing at all, or bytes beyond the declared size, does not. Only a read of
// exactly the declared size is decoded.
bool readEntry(const std::string& archivePath, const char* entryName, EntryBytes& bytes) {
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        return false;
    }
    const zip_int64_t index = zip_name_locate(archive.get(), entryName, 0);
    if (index < 0) {
        return false;
    }
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &info) != 0 ||
        !(info.valid & ZIP_STAT_SIZE) || info.size > kMaxEntrySize) {
        return false;
    }
    std::unique_ptr<zip_file_t, ZipFileCloser> entry(
        zip_fopen_index_encrypted(archive.get(), static_cast<zip_uint64_t>(index), 0,
                                  PackageConfig::archivePassword().c_str()));
    if (!entry) {
        return false;
    }
    const auto declared = static_cast<std::size_t>(info.size);
    bytes.data.reset(new unsigned char[declared > 0 ? declared : 1]);
    std::size_t total = 0;
    bool failed = false;
    while (total < declared && !failed) {
        const zip_int64_t n = zip_fread(entry.get(), bytes.data.get() + total, declared - total);
        if (n == 0) {
            break;
        }
        failed = n < 0;
        total += failed ? 0 : static_cast<std::size_t>(n);
    }
    unsigned char probe = 0;
    failed = failed || (total == declared && zip_fread(entry.get(), &probe, 1) < 0);
    if (failed || (total != 0 && total != declared)) {
        GameAssert::raise("Classes/utils/SpriteUtility", "initFromZipFile", 140);
    }
    bytes.size = total;
    return !failed && total == declared;
}

} // namespace

const char* SpriteUtility::currentPlist = nullptr;

eng::Sprite* SpriteUtility::initFromFile(const char* fileName, const eng::Rect& rect) {
    eng::Sprite* sprite = eng::Sprite::create(fileName);
    return sprite ? initFromSprite(sprite, rect) : nullptr;
}

eng::Sprite* SpriteUtility::initFromSprite(eng::Sprite* sprite, const eng::Rect& rect) {
    const float c = contentScale();
    const eng::Rect& source = sprite->getTextureRect();
    const eng::Rect points((source.origin.x * c + rect.origin.x) / c,
                           (source.origin.y * c + rect.origin.y) / c, rect.size.width / c,
                           rect.size.height / c);
    return eng::Sprite::createWithTexture(sprite->getTexture(), points);
}

eng::Array* SpriteUtility::initFromFile(const char* fileName, int columns, int rows) {
    eng::Sprite* sprite = eng::Sprite::create(fileName);
    return sprite ? initFromSprite(sprite, columns, rows) : eng::Array::create();
}

eng::Array* SpriteUtility::initFromSprite(eng::Sprite* sprite, int columns, int rows) {
    eng::Array* tiles = eng::Array::create();
    const eng::Size tile = getSize(sprite, columns, rows);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            tiles->addObject(initFromSprite(
                sprite, eng::Rect(tile.width * j, tile.height * i, tile.width, tile.height)));
        }
    }
    return tiles;
}

eng::Sprite* SpriteUtility::initFromZipFile(const char* archivePath, const char* entryName) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string tempPath = files.getWritablePath() + kTempName;
    bool tempIsEmpty = true;
    {
        const auto archive = files.getFileData(files.fullPathForFilename(archivePath));
        const std::vector<unsigned char> none;
        if (!writeWholeFile(tempPath, archive ? *archive : none)) {
            return nullptr;
        }
        tempIsEmpty = !archive || archive->empty();
    }
    if (!entryName || tempIsEmpty) {
        return nullptr;
    }
    EntryBytes bytes;
    if (!readEntry(tempPath, entryName, bytes)) {
        return nullptr;
    }
    eng::Image* image = eng::create<eng::Image>();
    if (!image->initWithImageData(bytes.data.get(), bytes.size, formatForEntry(entryName))) {
        return nullptr;
    }
    bytes.data.reset();
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    cache.removeTextureForKey(archivePath);
    eng::Texture2D* texture = cache.addImage(image, archivePath);
    eng::Sprite* sprite = texture ? eng::Sprite::createWithTexture(texture) : nullptr;
    std::remove(tempPath.c_str());
    return sprite;
}

eng::Array* SpriteUtility::initFromZipFile(const char* archivePath, const char* entryName,
                                           int columns, int rows) {
    eng::Sprite* sprite = initFromZipFile(archivePath, entryName);
    return sprite ? initFromSprite(sprite, columns, rows) : eng::Array::create();
}

eng::Sprite* SpriteUtility::initFromPlist(const char* plist, const char* frameName) {
    if (plist != currentPlist) {
        currentPlist = plist;
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist);
    }
    return eng::Sprite::createWithSpriteFrameName(frameName);
}

eng::Sprite* SpriteUtility::initFromPlist(const char* plist, const char* frameName,
                                          const eng::Rect& rect) {
    eng::Sprite* frame = initFromPlist(plist, frameName);
    return frame ? initFromSprite(frame, rect) : nullptr;
}

eng::Array* SpriteUtility::initFromPlist(const char* plist, const char* frameName, int columns,
                                         int rows) {
    eng::Sprite* frame = initFromPlist(plist, frameName);
    return frame ? initFromSprite(frame, columns, rows) : eng::Array::create();
}

eng::Size SpriteUtility::getSize(eng::Sprite* sprite, int columns, int rows) {
    const float c = contentScale();
    const eng::Size& content = sprite->getContentSize();
    return eng::Size(content.width * c / static_cast<float>(columns),
                     content.height * c / static_cast<float>(rows));
}

void SpriteUtility::sizeSprite(eng::Sprite* sprite, const eng::Size& size) {
    eng::Texture2D* texture = sprite->getTexture();
    if (size == eng::Size(0.0f, 0.0f)) {
        if (texture) {
            texture->setAliasTexParameters();
        }
        sprite->setAnchorPoint(eng::Point(0.0f, 0.0f));
        return;
    }
    if (texture) {
        texture->setAntiAliasTexParameters();
    }
    setNodeSize(sprite, size);
}

void SpriteUtility::setNodeSize(eng::Node* node, const eng::Size& size) {
    node->setScaleX(size.width * node->getScaleX() / node->getContentSize().width);
    node->setScaleY(size.height * node->getScaleY() / node->getContentSize().height);
    node->setContentSize(size);
    node->setAnchorPoint(eng::Point(0.0f, 0.0f));
}

void SpriteUtility::sizeSpriteProp(eng::Sprite* sprite, const eng::Size& size) {
    if (size == eng::Size(0.0f, 0.0f)) {
        sizeSprite(sprite, size);
        return;
    }
    sizeSprite(sprite, GlobalUtility::sizeProp(size));
}

void SpriteUtility::setWidth(eng::Node* node, float width) {
    node->setScaleX(node->getScaleX() * width / node->getContentSize().width);
}

void SpriteUtility::setHeight(eng::Node* node, float height) {
    node->setScaleY(node->getScaleY() * height / node->getContentSize().height);
}

eng::Size SpriteUtility::sizeNode(eng::Node* node) {
    const eng::Size& content = node->getContentSize();
    return eng::Size(content.width / node->getScaleX(), content.height / node->getScaleY());
}
