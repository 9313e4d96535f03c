// libFuzzer entry: any bytes as "package.list" of a small package, through the start-up
// check: every damage names a listed path and a problem, and a list that parses names only
// its own entries. The package's files are real: a plain file, an archive and a folder.
#include "fuzz/support/FuzzFiles.hpp"
#include "tools/manifest/PackageManifest.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <zip.h>

namespace {

const std::string& package() {
    static const std::string root = [] {
        const std::string text = "a plain file\n";
        fuzzfiles::write("package/star.png", reinterpret_cast<const std::uint8_t*>(text.data()),
                         text.size());
        fuzzfiles::write("package/levels/stages.xml",
                         reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        const std::string archive = fuzzfiles::folder() + "package/levels/a/icon.bn";
        std::filesystem::create_directories(fuzzfiles::folder() + "package/levels/a");
        int error = 0;
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
        if (!zip || zip_file_add(zip, "icon.jpg", source, ZIP_FL_OVERWRITE) < 0 ||
            zip_close(zip) != 0) {
            std::abort(); // no package to check
        }
        std::filesystem::create_directories(fuzzfiles::folder() + "package/folder.png");
        return fuzzfiles::folder() + "package";
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& root = package();
    fuzzfiles::write("package/" + std::string(manifest::kManifestName), data, size);
    const std::vector<manifest::Damage> damages = manifest::checkPackage(root);
    const auto entries =
        manifest::parseManifest(std::string(reinterpret_cast<const char*>(data), size));
    for (const manifest::Damage& damage : damages) {
        if (damage.path.empty() || damage.problem.empty()) {
            std::abort();
        }
        if (damage.path == manifest::kManifestName) {
            continue;
        }
        bool listed = false;
        for (const manifest::Entry& entry : entries ? *entries : std::vector<manifest::Entry>()) {
            listed = listed || entry.path == damage.path;
        }
        if (!listed) {
            std::abort();
        }
    }
    return 0;
}
