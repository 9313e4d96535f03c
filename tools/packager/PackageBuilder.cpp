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
#include <set>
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

// Per level: one job paints its variant and draws its hidden items on it (they take their
// tone from its pixels) and its icon; one job per item draws its list picture.
void submitLevelContent(Jobs& jobs, const CommandLine& line, const PackagePlan& plan,
                        std::vector<std::vector<ItemFacts>>& facts) {
    const std::filesystem::path out = line.outDir;
    const std::string password = line.password;
    jobs.add(pf::kStageListPath, [out, stages = plan.stages] {
        writeTextFile(out / pf::kStageListPath, stagesXml(stages));
    });
    // a folder of an earlier plan (a level renamed or gone) would stay in the package and in
    // its list: only the planned ones are kept
    std::set<std::string> planned;
    for (const StageDesign& stage : plan.design) {
        for (const LevelDesign& level : stage.levels) {
            planned.insert(level.folder);
        }
    }
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(out / "levels", error)) {
        if (item.is_directory() && !planned.count(item.path().filename().string())) {
            std::filesystem::remove_all(item.path());
        }
    }
    int number = 0;
    for (const StageDesign& stage : plan.design) {
        for (const LevelDesign& level : stage.levels) {
            const std::filesystem::path folder = out / "levels" / level.folder;
            // made here, before any job runs: with a folder made by many jobs at once, an
            // archive of the first jobs was now and then refused by libzip as read-only
            std::filesystem::create_directories(folder);
            std::vector<ItemFacts>& levelFacts = facts[number++];
            levelFacts.resize(level.items.size());
            jobs.add(folder.string() + " pictures", [=, &level, &levelFacts] {
                const PaintedLevel painted = paintLevel(level);
                writeEncryptedArchive(folder / "background.bn", "background.jpg",
                                      painted.picture.encodeJpeg(kBackgroundQuality), password);
                Canvas shown(kPictureWidth, kPictureHeight);
                cairo_set_source_surface(shown.cr(), painted.picture.surface(), 0, 0);
                cairo_paint(shown.cr());
                for (size_t id = 0; id < level.items.size(); ++id) {
                    const HiddenItem item =
                        drawLevelItemHidden(painted, level, static_cast<int>(id));
                    levelFacts[id].coveredShare = item.coveredShare;
                    levelFacts[id].brightness = painted.light.brightness;
                    const std::string n = std::to_string(id);
                    writeEncryptedArchive(folder / ("item_" + n + ".bn"), "item_" + n + ".png",
                                          item.picture.encodePng(), password);
                    // the tile shows the level as the player meets it, items included
                    const ItemBox& box = level.items[id].placed.box;
                    cairo_set_source_surface(shown.cr(), item.picture.surface(), box.x,
                                             box.topRow());
                    cairo_paint(shown.cr());
                }
                writeEncryptedArchive(folder / "icon.bn", "icon.jpg",
                                      makeIconStrip(shown, number).encodeJpeg(), password);
            });
            for (size_t id = 0; id < level.items.size(); ++id) {
                const std::string n = std::to_string(id);
                const int kind = level.items[id].kind;
                jobs.add(folder.string() + " find " + n, [=] {
                    writeEncryptedArchive(folder / ("find_" + n + ".bn"), "find_" + n + ".png",
                                          drawItemClear(kind).encodePng(), password);
                });
            }
        }
    }
}

} // namespace

PackagePlan packagePlan() {
    PackagePlan plan;
    plan.documents.assign(kLevelDocuments, kLevelDocuments + kLevelDocumentCount);
    plan.design = designStages(plan.documents);
    plan.stages = stageEntries(plan.design);
    return plan;
}

bool buildPackage(const CommandLine& line) {
    const auto started = std::chrono::steady_clock::now();
    const unsigned jobs = line.jobs ? line.jobs : std::max(1u, std::thread::hardware_concurrency());
    const PackageContext context{line.outDir, line.fontPath, line.password};
    std::printf("packager: building %s with %u threads\n", line.outDir.c_str(), jobs);

    const PackagePlan plan = packagePlan();

    std::vector<std::string> failures;
    std::vector<std::vector<ItemFacts>> facts(plan.stages.size() * kLevelsPerStage);
    {
        Jobs all;
        submitFixedFiles(all, line);
        submitLevelContent(all, line, plan, facts);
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
    CheckInput check{line.outDir, line.password, plan.documents, plan.design,
                     facts,       jobs,          std::nullopt};
    if (line.previewDir) {
        check.tableFile = *line.previewDir / kCheckTableName;
    }
    const std::vector<std::string> violations = checkPackage(check);
    for (const std::string& violation : violations) {
        std::fprintf(stderr, "packager: check: %s\n", violation.c_str());
    }
    // the level previews show a failed check's levels too, so its breaches can be seen
    if (line.previewDir) {
        std::printf("packager: writing the preview to %s\n", line.previewDir->c_str());
        writePreview(PreviewInput{line.outDir, line.password, *line.previewDir, plan.design}, jobs);
    }
    if (!violations.empty()) {
        std::fprintf(stderr, "packager: %zu violations\n", violations.size());
        return false;
    }
    // last, over the checked files, so that the lists name exactly what is installed
    manifest::writeManifests(line.outDir);
    if (line.previewDir) {
        ui::writeContactSheet(line.outDir, line.fontPath, *line.previewDir / "interface.png");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("packager: done in %.1f s\n", seconds);
    return true;
}

} // namespace pkg
