#include "Classes/utils/ArchiveImage.hpp"

#include "Classes/utils/GameAssert.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/FileUtils.hpp"
#include "tools/archive/PasswordArchive.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace {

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

// A file cut short (a full disk) is removed again: it would hold the space and no archive.
bool writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) == 0 && written) {
        return true;
    }
    std::remove(path.c_str());
    return false;
}

// The archive as `read` gets it: copied to the temporary file, whose bytes are the ones just
// written and are parsed from memory rather than read back; from the package's file alone when
// the copy cannot be written.
std::optional<std::vector<unsigned char>> archiveBytes(const char* archivePath) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    auto archive = files.getFileData(files.fullPathForFilename(archivePath));
    writeWholeFile(ArchiveImage::tempPath(), archive ? *archive : std::vector<unsigned char>());
    return archive;
}

eng::RefPtr<eng::Image> decodeOwned(const std::vector<unsigned char>& archive,
                                    const char* entryName) {
    if (!entryName || archive.empty()) {
        return nullptr;
    }
    arc::EntryData entry = arc::PasswordArchive(archive.data(), archive.size())
                               .read(entryName, PackageConfig::archivePassword());
    // an entry giving nothing at all raises nothing; only the declared size, read whole, goes
    // on to decoding
    const bool shortRead = entry.error == arc::ReadError::Short && entry.size != 0;
    if (entry.error == arc::ReadError::ReadFailed || shortRead) {
        GameAssert::raise("Classes/utils/SpriteUtility", "initFromZipFile", 140);
    }
    if (!entry.ok() && entry.error != arc::ReadError::Longer) {
        return nullptr;
    }
    eng::RefPtr<eng::Image> image(new eng::Image());
    image->release(); // the RefPtr is now the one owner
    return image->initWithImageData(entry.bytes.get(), entry.size, formatForEntry(entryName))
               ? image
               : nullptr;
}

eng::Image* autoreleased(eng::RefPtr<eng::Image> image) {
    if (!image) {
        return nullptr;
    }
    image->retain();
    image->autorelease();
    return image.get();
}

} // namespace

std::string ArchiveImage::tempPath() {
    return eng::FileUtils::getInstance().getWritablePath() + kTempName;
}

eng::RefPtr<eng::Image> ArchiveImage::read(const char* archivePath, const char* entryName) {
    const auto archive = archiveBytes(archivePath);
    return archive ? decodeOwned(*archive, entryName) : nullptr;
}

eng::RefPtr<eng::Image> ArchiveImage::reread(const char* archivePath, const char* entryName) {
    eng::RefPtr<eng::Image> image;
    if (const auto archive = archiveBytes(archivePath)) {
        image = decodeOwned(*archive, entryName);
    }
    std::remove(tempPath().c_str());
    return image;
}

eng::Image* ArchiveImage::decode(const std::vector<unsigned char>& archive, const char* entryName) {
    return autoreleased(decodeOwned(archive, entryName));
}
