#include "PackageBuilder.hpp"

#include "ContentCheck.hpp"
#include "ItemLayout.hpp"
#include "LocalizedStrings.hpp"
#include "PackageConfig.hpp"
#include "Preview.hpp"
#include "ProgressTemplate.hpp"
#include "ThreadPool.hpp"
#include "common/Output.hpp"
#include "db/LevelDocuments.hpp"

#if HO_PACKAGER_HAS_ART
#include "IconStrip.hpp"
#include "LevelArt.hpp"
#endif
#if HO_PACKAGER_HAS_UI
#include "ui/Interface.hpp"
#endif
#if HO_PACKAGER_HAS_AUDIO
#include "audio/Sounds.hpp"
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

namespace pkg {

namespace {

// Counts finished jobs and prints a line at every tenth of the work, so a build shows it moves
// without flooding the log.
class Progress {
  public:
    explicit Progress(const char* phase) : mPhase(phase) {}
    void add(std::size_t count) { mTotal += count; }
    std::function<void()> wrap(std::function<void()> job) {
        return [this, job = std::move(job)] {
            job();
            const std::size_t done = ++mDone;
            const std::size_t step = done * 10 / std::max<std::size_t>(mTotal, 1);
            std::lock_guard<std::mutex> lock(mPrintMutex);
            if (step > mPrintedStep || done == mTotal) {
                mPrintedStep = step;
                std::printf("packager: %s %zu/%zu\n", mPhase, done, mTotal);
                std::fflush(stdout);
            }
        };
    }

  private:
    const char* mPhase;
    std::size_t mTotal = 0;
    std::atomic<std::size_t> mDone{0};
    std::mutex mPrintMutex;
    std::size_t mPrintedStep = 0;
};

void submit(ThreadPool& pool, Progress& progress, std::string name, std::function<void()> job) {
    progress.add(1);
    pool.submit(std::move(name), progress.wrap(std::move(job)));
}

void submitFixedFiles(ThreadPool& pool, Progress& progress, const CommandLine& line) {
    const std::filesystem::path out = line.outDir;
    submit(pool, progress, kStringsFileName,
           [out] { writeTextFile(out / kStringsFileName, localizableStringsText()); });
    submit(pool, progress, kFontFileName, [out, line] {
        writeFile(out / kFontFileName, readFile(line.fontPath));
        writeFile(out / kFontLicenceName, readFile(line.fontLicencePath));
    });
    submit(pool, progress, kProgressTemplateName,
           [out] { writeFile(out / kProgressTemplateName, progressTemplateBytes()); });
    submit(pool, progress, kPackageConfigName, [out, password = line.password] {
        writeTextFile(out / kPackageConfigName, packageConfigText(password));
    });
}

#if HO_PACKAGER_HAS_ART
void submitLevelContent(ThreadPool& pool, Progress& progress, const CommandLine& line,
                        const std::vector<StageEntry>& stages,
                        const std::vector<std::vector<ItemBox>>& boxes) {
    const std::filesystem::path out = line.outDir;
    const std::string password = line.password;
    submit(pool, progress, "levels/stages.xml",
           [out, stages] { writeTextFile(out / "levels/stages.xml", stagesXml(stages)); });
    for (int location = 0; location < static_cast<int>(stages.size()); ++location) {
        const std::filesystem::path folder = out / "levels" / stages[location].location;
        const std::vector<ItemBox>& items = boxes[location];
        submit(pool, progress, folder.string() + " picture", [=, &items] {
            Canvas picture = drawLevelPicture(location);
            writeEncryptedArchive(folder / "background.bn", "background.jpg", picture.encodeJpeg(),
                                  password);
            // the tile shows the level as the player meets it, items included
            for (size_t id = 0; id < items.size(); ++id) {
                Canvas item = drawLevelItemHidden(location, static_cast<int>(id), items[id]);
                cairo_set_source_surface(picture.cr(), item.surface(), items[id].x,
                                         items[id].topRow());
                cairo_paint(picture.cr());
            }
            writeEncryptedArchive(folder / "icon.bn", "icon.jpg",
                                  makeIconStrip(picture).encodeJpeg(), password);
        });
        for (int id = 0; id < static_cast<int>(items.size()); ++id) {
            const std::string n = std::to_string(id);
            submit(pool, progress, folder.string() + " item " + n, [=, &items] {
                writeEncryptedArchive(folder / ("item_" + n + ".bn"), "item_" + n + ".png",
                                      drawLevelItemHidden(location, id, items[id]).encodePng(),
                                      password);
            });
            submit(pool, progress, folder.string() + " find " + n, [=] {
                writeEncryptedArchive(folder / ("find_" + n + ".bn"), "find_" + n + ".png",
                                      drawLevelItemClear(location, id).encodePng(), password);
            });
        }
    }
}
#endif

} // namespace

PackagePlan packagePlan() {
    PackagePlan plan;
    plan.documents.assign(kLevelDocuments, kLevelDocuments + kLevelDocumentCount);
#if HO_PACKAGER_HAS_ART
    plan.parts.levels = true;
    std::vector<std::string> names;
    for (int location = 0; location < kLevelDocumentCount; ++location) {
        names.push_back(levelLocationName(location));
        plan.boxes.push_back(layoutItems(location, parseLevelDocument(plan.documents[location]),
                                         levelItemAspects(location)));
    }
    plan.stages = stagePlan(names);
#endif
#if HO_PACKAGER_HAS_UI
    plan.parts.interface = true;
#endif
#if HO_PACKAGER_HAS_AUDIO
    plan.parts.sounds = true;
#endif
    return plan;
}

bool buildPackage(const CommandLine& line) {
    const auto started = std::chrono::steady_clock::now();
    const unsigned jobs = line.jobs ? line.jobs : std::max(1u, std::thread::hardware_concurrency());
    const PackageContext context{line.outDir, line.fontPath, line.password};
    std::printf("packager: building %s with %u threads\n", line.outDir.c_str(), jobs);

    const PackagePlan plan = packagePlan();
    const std::vector<StageEntry>& stages = plan.stages;
    const std::vector<std::vector<ItemBox>>& boxes = plan.boxes;
    const RequiredParts parts = plan.parts;

    std::vector<std::string> failures;
    {
        Progress progress("build");
        ThreadPool pool(jobs);
        submitFixedFiles(pool, progress, line);
#if HO_PACKAGER_HAS_ART
        submitLevelContent(pool, progress, line, stages, boxes);
#endif
#if HO_PACKAGER_HAS_UI
        submit(pool, progress, "interface", [&context] { ui::buildInterface(context); });
#endif
#if HO_PACKAGER_HAS_AUDIO
        submit(pool, progress, "sounds", [&context] { audio::buildSounds(context); });
#endif
        failures = pool.wait();
    }
    for (const std::string& failure : failures) {
        std::fprintf(stderr, "packager: failed: %s\n", failure.c_str());
    }
    if (!failures.empty()) {
        return false;
    }

    std::printf("packager: checking the package\n");
    const std::vector<std::string> violations =
        checkPackage(CheckInput{line.outDir, line.password, plan.documents, boxes, parts, jobs});
    for (const std::string& violation : violations) {
        std::fprintf(stderr, "packager: check: %s\n", violation.c_str());
    }
    if (!violations.empty()) {
        std::fprintf(stderr, "packager: %zu violations\n", violations.size());
        return false;
    }
    if (line.previewDir && parts.levels) {
        std::printf("packager: writing the preview to %s\n", line.previewDir->c_str());
        writePreview(PreviewInput{line.outDir, line.password, *line.previewDir, stages, boxes},
                     jobs);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("packager: done in %.1f s\n", seconds);
    return true;
}

} // namespace pkg
