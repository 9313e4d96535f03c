// What reading a level's images costs: every ".bn" archive of one level folder read through
// SpriteUtility::initFromZipFile (file read, temporary file, libzip, decode, texture upload),
// against the decode floor: the same entries read whole from memory by the same archive reader
// and decoded by eng::Image. The ratio of the two is printed at the end.

#include "Classes/utils/PackageConfig.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "bench/support/OffscreenSurface.hpp"
#include "bench/support/RatioReporter.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/FileUtils.hpp"
#include "tools/archive/PasswordArchive.hpp"

#include <GLES2/gl2.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One archive as both benchmarks need it: the path and entry name for the game's own reader, and
// the whole file in memory for the decode floor, which thereby avoids file access while timed.
struct LevelArchive {
    std::string path;  // package-relative, as the game names it
    std::string entry; // the one image inside
    std::vector<unsigned char> bytes;
};

// The first level folder of the package, in name order, with every archive in it.
const std::vector<LevelArchive>& levelArchives() {
    // Filled on the first call and kept for the whole run. `prepare` makes that call before the
    // timed loops start, so listing the folder and loading the files is not measured.
    static const std::vector<LevelArchive> archives = [] {
        std::vector<LevelArchive> found;
        const fs::path levels = fs::path(ARCHIVE_BENCH_PACKAGE) / "levels";
        if (!fs::is_directory(levels)) {
            return found;
        }
        std::vector<fs::path> folders;
        for (const auto& e : fs::directory_iterator(levels)) {
            if (e.is_directory()) {
                folders.push_back(e.path());
            }
        }
        if (folders.empty()) {
            return found;
        }
        // A directory iterator gives no fixed order, so the smallest path is chosen to measure the
        // same folder on every run.
        const fs::path folder = *std::min_element(folders.begin(), folders.end());
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.path().extension() != ".bn") {
                continue;
            }
            LevelArchive archive;
            archive.path =
                "levels/" + folder.filename().string() + "/" + e.path().filename().string();
            archive.bytes = *eng::FileUtils::getInstance().getFileData(e.path().string());
            const std::vector<std::string> names =
                arc::PasswordArchive(e.path().string()).entryNames();
            // An archive with no entry or with several is left out, because the benchmarks have a
            // single entry name to ask for.
            if (names.size() == 1) {
                archive.entry = names.front();
                found.push_back(std::move(archive));
            }
        }
        // Puts the archives in path order for both benchmarks, whatever order the directory
        // listing gave.
        std::sort(found.begin(), found.end(),
                  [](const LevelArchive& a, const LevelArchive& b) { return a.path < b.path; });
        return found;
    }();
    return archives;
}

bool prepare(benchmark::State& state) {
    // A GL surface comes first because reading a sprite uploads a texture. The decode floor shares
    // this set-up although its loop makes no GL call.
    if (!bench::offscreenSurface(640, 360)) {
        state.SkipWithError("no offscreen GL surface");
        return false;
    }
    if (levelArchives().empty()) {
        state.SkipWithError("no level archives: build the app_package target");
        return false;
    }
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setPackageRoot(ARCHIVE_BENCH_PACKAGE);
    // `initFromZipFile` writes its temporary file to the writable directory, so that is pointed at
    // a folder under the system's temporary directory, away from the package.
    const fs::path data = fs::temp_directory_path() / "archive_bench_data";
    fs::create_directories(data);
    files.setWritablePath(data.string() + "/");
    PackageConfig::initialize();
    return true;
}

void BM_LevelArchiveRead(benchmark::State& state) {
    if (!prepare(state)) {
        return;
    }
    const std::vector<LevelArchive>& archives = levelArchives();
    for (auto _ : state) {
        // One iteration covers the whole folder, so the reported time is per level and not per
        // archive.
        for (const LevelArchive& archive : archives) {
            // Later iterations do the full work again, since each read replaces the texture cached
            // under the same path. The default upload mode keeps the texture upload inside the
            // measurement.
            if (!SpriteUtility::initFromZipFile(archive.path.c_str(), archive.entry.c_str())) {
                state.SkipWithError(("unreadable archive " + archive.path).c_str());
                return;
            }
        }
        // Waits until GL has finished the pending uploads, so that their cost falls within this
        // iteration.
        glFinish();
        // Sprites are autoreleased and would pile up across iterations without this; freeing them
        // is part of the measured time.
        eng::AutoreleasePool::shared().drain();
    }
    state.counters["archives"] = static_cast<double>(archives.size());
}

void BM_LevelDecodeFloor(benchmark::State& state) {
    if (!prepare(state)) {
        return;
    }
    const std::vector<LevelArchive>& archives = levelArchives();
    for (auto _ : state) {
        for (const LevelArchive& archive : archives) {
            const arc::EntryData entry =
                arc::PasswordArchive(archive.bytes.data(), archive.bytes.size())
                    .read(archive.entry, PackageConfig::archivePassword());
            eng::Image image;
            // The entry is checked first, so a failed read never reaches the decoder.
            if (!entry.ok() || !image.initWithImageData(entry.bytes.get(), entry.size)) {
                state.SkipWithError(("undecodable entry in " + archive.path).c_str());
                return;
            }
            // Keeps the compiler from dropping a decode whose pixels nobody uses.
            benchmark::DoNotOptimize(image.getData());
        }
    }
    state.counters["archives"] = static_cast<double>(archives.size());
}

// The ratio in `main` refers to these two by name without the `BM_` prefix, so a rename has to be
// made there too.
BENCHMARK(BM_LevelArchiveRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelDecodeFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Divides the archive read by the decode floor in wall-clock time: a result of 1 would mean
    // that file access, the temporary file and the upload add nothing to reading from memory and
    // decoding.
    return bench::runWithRatios(argc, argv,
                                {{"ArchiveRead / DecodeFloor", "LevelArchiveRead",
                                  "LevelDecodeFloor", 0, bench::Clock::Real, 1.5}});
}
