#include "PackageBuilder.hpp"

#include "ContentCheck.hpp"
#include "IconStrip.hpp"
#include "ItemLayout.hpp"
#include "LevelArt.hpp"
#include "LocalizedStrings.hpp"
#include "Preview.hpp"
#include "ProgressTemplate.hpp"
#include "ThreadPool.hpp"
#include "audio/Sounds.hpp"
#include "common/Output.hpp"
#include "tools/manifest/PackageManifest.hpp"
#include "tools/packageformat/LevelDocuments.hpp"
#include "tools/packageformat/PackageConfig.hpp"
#include "tools/packageformat/StageList.hpp"
#include "ui/Interface.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

namespace pkg {

namespace {

// Collects the jobs first so the total is known, then runs them and prints a line at every
// tenth of the work: a build shows it moves without flooding the log.
class Jobs {
  public:
    void add(std::string name, std::function<void()> job) {
        mJobs.emplace_back(std::move(name), std::move(job));
    }
    std::vector<std::string> run(unsigned threads) {
        ThreadPool pool(threads);
        const std::size_t total = mJobs.size();
        for (auto& [name, job] : mJobs) {
            pool.submit(name, [this, total, job = std::move(job)] {
                job();
                const std::size_t done = ++mDone;
                std::lock_guard<std::mutex> lock(mPrintMutex);
                const std::size_t step = done * 10 / total;
                if (step > mPrintedStep) {
                    mPrintedStep = step;
                    std::printf("packager: %zu/%zu jobs\n", done, total);
                    std::fflush(stdout);
                }
            });
        }
        return pool.wait();
    }

  private:
    std::vector<std::pair<std::string, std::function<void()>>> mJobs;
    std::atomic<std::size_t> mDone{0};
    std::mutex mPrintMutex;
    std::size_t mPrintedStep = 0;
};

void submitFixedFiles(Jobs& jobs, const CommandLine& line) {
    const std::filesystem::path out = line.outDir;
    jobs.add(kStringsFileName,
             [out] { writeTextFile(out / kStringsFileName, localizableStringsText()); });
    jobs.add(kFontFileName, [out, line] {
        writeFile(out / kFontFileName, readFile(line.fontPath));
        writeFile(out / kFontLicenceName, readFile(line.fontLicencePath));
    });
    jobs.add(kProgressTemplateName,
             [out] { writeFile(out / kProgressTemplateName, progressTemplateBytes()); });
    jobs.add(pf::kPackageConfigName, [out, password = line.password] {
        writeTextFile(out / pf::kPackageConfigName, pf::packageConfigText(password));
    });
}

void submitLevelContent(Jobs& jobs, const CommandLine& line, const std::vector<StageEntry>& stages,
                        const std::vector<std::vector<ItemBox>>& boxes) {
    const std::filesystem::path out = line.outDir;
    const std::string password = line.password;
    jobs.add(pf::kStageListPath,
             [out, stages] { writeTextFile(out / pf::kStageListPath, stagesXml(stages)); });
    for (int location = 0; location < static_cast<int>(stages.size()); ++location) {
        const std::filesystem::path folder = out / "levels" / stages[location].location;
        // made here, before any job runs: with a folder made by many jobs at once, an archive
        // of the first jobs was now and then refused by libzip as read-only
        std::filesystem::create_directories(folder);
        const std::vector<ItemBox>& items = boxes[location];
        jobs.add(folder.string() + " picture", [=, &items] {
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
            jobs.add(folder.string() + " item " + n, [=, &items] {
                writeEncryptedArchive(folder / ("item_" + n + ".bn"), "item_" + n + ".png",
                                      drawLevelItemHidden(location, id, items[id]).encodePng(),
                                      password);
            });
            jobs.add(folder.string() + " find " + n, [=] {
                writeEncryptedArchive(folder / ("find_" + n + ".bn"), "find_" + n + ".png",
                                      drawLevelItemClear(location, id).encodePng(), password);
            });
        }
    }
}

} // namespace

PackagePlan packagePlan() {
    PackagePlan plan;
    plan.documents.assign(kLevelDocuments, kLevelDocuments + kLevelDocumentCount);
    plan.parts.levels = true;
    std::vector<std::string> names;
    for (int location = 0; location < kLevelDocumentCount; ++location) {
        names.push_back(levelLocationName(location));
        plan.boxes.push_back(layoutItems(location, parseLevelDocument(plan.documents[location]),
                                         levelItemAspects(location)));
    }
    plan.stages = stagePlan(names);
    plan.parts.interface = true;
    plan.parts.sounds = true;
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
        Jobs all;
        submitFixedFiles(all, line);
        submitLevelContent(all, line, stages, boxes);
        all.add("interface", [&context] { ui::buildInterface(context); });
        all.add("sounds", [&context] { audio::buildSounds(context); });
        failures = all.run(jobs);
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
    // last, over the checked files, so that the list names exactly what is installed
    writeTextFile(line.outDir / manifest::kManifestName, manifest::manifestText(line.outDir));
    if (line.previewDir && parts.levels) {
        std::printf("packager: writing the preview to %s\n", line.previewDir->c_str());
        writePreview(PreviewInput{line.outDir, line.password, *line.previewDir, stages, boxes},
                     jobs);
    }
    if (line.previewDir && parts.interface) {
        ui::writeContactSheet(line.outDir, line.fontPath, *line.previewDir / "interface.png");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("packager: done in %.1f s\n", seconds);
    return true;
}

} // namespace pkg
