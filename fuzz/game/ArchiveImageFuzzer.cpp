// libFuzzer entry: the game's own road of an archive picture (ArchiveImage, what
// SpriteUtility::initFromZipFile decodes before it makes a texture) on any bytes, as a ".bn"
// file of the package: even-sized inputs go through "temp.bn" in a writable folder, odd-sized
// ones find the folder missing and are read from memory. Every entry the bytes name is read
// with the password given as HO_FUZZ_PASSWORD (the package's, from scripts/fuzz), and a
// decoded image must have a size.
#include "Classes/utils/ArchiveImage.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/FileUtils.hpp"
#include "fuzz/support/FuzzFiles.hpp"
#include "tools/archive/PasswordArchive.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// a damaged archive may name thousands of entries: a few show every road
constexpr std::size_t kEntriesRead = 4;

void setUp() {
    const char* given = std::getenv("HO_FUZZ_PASSWORD");
    const std::string conf = "archive_password=" + std::string(given ? given : "") + "\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(conf.data());
    PackageConfig::load(fuzzfiles::write("package/package.conf", bytes, conf.size()));
    eng::FileUtils::getInstance().setPackageRoot(fuzzfiles::folder() + "package");
    std::filesystem::create_directories(fuzzfiles::folder() + "data");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (setUp(), true);
    (void)ready;
    fuzzfiles::write("package/fuzz.bn", data, size);
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setWritablePath(fuzzfiles::folder() + (size % 2 == 0 ? "data/" : "missing/"));

    const arc::PasswordArchive archive(data, size);
    std::vector<std::string> names = archive.entryNames();
    if (names.size() > kEntriesRead) {
        names.resize(kEntriesRead);
    }
    names.emplace_back("item_0.png"); // a name the archive may not hold
    for (const std::string& name : names) {
        const eng::RefPtr<eng::Image> image = ArchiveImage::read("fuzz.bn", name.c_str());
        if (image && (image->getWidth() <= 0 || image->getHeight() <= 0)) {
            std::abort();
        }
        std::remove(ArchiveImage::tempPath().c_str());
    }
    if (ArchiveImage::read("fuzz.bn", nullptr) != nullptr) {
        std::abort();
    }
    eng::AutoreleasePool::shared().drain();
    return 0;
}
