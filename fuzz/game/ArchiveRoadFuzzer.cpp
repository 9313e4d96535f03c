// libFuzzer entry: the road of a level picture, on any bytes: the bytes as a ".bn" archive,
// every entry read with the password given as HO_FUZZ_PASSWORD (the package's, from
// scripts/fuzz), and what reads whole decoded as an image, as the game does.
#include "engine/media/Image.hpp"
#include "tools/archive/PasswordArchive.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string password = [] {
        const char* given = std::getenv("HO_FUZZ_PASSWORD");
        return std::string(given ? given : "");
    }();
    const arc::PasswordArchive archive(data, size);
    for (const std::string& name : archive.entryNames()) {
        const arc::EntryData entry = archive.read(name, password);
        if (entry.size > entry.declaredSize) {
            std::abort();
        }
        if (entry.ok()) {
            eng::Image image;
            image.initWithImageData(entry.bytes.get(), entry.size, eng::Image::Format::Unknown);
        }
    }
    return 0;
}
