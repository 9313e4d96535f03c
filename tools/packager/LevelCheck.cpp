/*
 * Rebuilds each level from its packed pictures by painting the items over the background, then
 * measures sizes, ground texture and colour distance on the result. The levels of all stages are
 * flattened into one list and measured in parallel, each task writing its own result slot. Once
 * the tasks are done, the calling thread merges rows and breaches in level order, so the output
 * does not depend on which task finished first. The item measures then feed stage averages, and
 * those feed a comparison of the early, middle and late stages.
 */
#include "LevelCheck.hpp"

#include "ImageDecode.hpp"
#include "ImageMeasure.hpp"
#include "LevelScene.hpp"
#include "ThreadPool.hpp"
#include "art/Art.hpp"
#include "common/Output.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

namespace pkg {

namespace {

// What one task hands back for its level. The entries of items are indexed by item id; a level
// whose task failed leaves all three members empty, which the merging code has to allow for.
struct LevelResult {
    std::vector<ItemMeasure> items;
    std::vector<std::string> violations;
    std::string table;
};

// A failed read and a failed decode end in the same exception, which names the archive and entry.
// It abandons the level being measured, since no measure makes sense with a picture absent.
Canvas readCanvas(const CheckInput& input, const std::string& archive, const std::string& entry) {
    const auto bytes = readEncryptedArchive(input.packageDir / archive, entry, input.password);
    const auto image = bytes ? decodeImage(*bytes) : std::nullopt;
    if (!image) {
        throw std::runtime_error("cannot read " + archive + ":" + entry);
    }
    return toCanvas(*image);
}

// Rounds for messages and table cells only; limits are compared on the unrounded values. snprintf
// cuts the text at 31 characters instead of overrunning the buffer.
std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The margin is held in points and divided by points per pixel to compare with boxes in pixels.
// The comparisons are strict, so a box exactly on the margin is not near the edge.
bool nearEdge(const ItemBox& box) {
    const double margin = kEdgePoints / kPointsPerPixel;
    return box.x < margin || box.y < margin || box.x + box.width > kPictureWidth - margin ||
           box.y + box.height > kPictureHeight - margin;
}

// the 80th percentile of the distances of the item's opaque pixels to the colour
double distanceToRing(const MeasuredPicture& shown, const Canvas& item, const ItemBox& box,
                      const MeasuredPicture::Ring& ring) {
    std::vector<double> distances;
    // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(item.surface());
    const unsigned char* data = cairo_image_surface_get_data(item.surface());
    const int stride = cairo_image_surface_get_stride(item.surface());
    for (int y = 0; y < item.height(); ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < item.width(); ++x) {
            // Alpha is the top byte of a pixel. Pixels less than half opaque mix strongly with the
            // ground and would pull the distance down, so they are left out.
            if ((row[x] >> 24) < 128) {
                continue;
            }
            // a box reaching past the picture (a damaged placement the check must report)
            // has no shown pixels there
            const int px = box.x + x;
            // Boxes count y upwards from the picture's bottom while pixel rows run downwards,
            // hence topRow() and not box.y.
            const int py = box.topRow() + y;
            if (px < 0 || py < 0 || px >= shown.width() || py >= shown.height()) {
                continue;
            }
            // The colour comes from the composed picture, not from the item's own file, so it
            // includes whatever was painted over the item there.
            double r, g, b;
            shown.colour(px, py, r, g, b);
            distances.push_back(std::sqrt((r - ring.r) * (r - ring.r) +
                                          (g - ring.g) * (g - ring.g) +
                                          (b - ring.b) * (b - ring.b)));
        }
    }
    // An item without an opaque pixel inside the picture gets 0, and the percentile below can rely
    // on at least one value.
    if (distances.empty()) {
        return 0;
    }
    // With 10 distances the index is 8, the ninth smallest; with one it is 0. A high percentile
    // lets a few far-off pixels pass but notices when a good part of the item stands out.
    // nth_element places just that one value, which is cheaper than a full sort.
    const size_t at = distances.size() * 8 / 10;
    std::nth_element(distances.begin(), distances.begin() + at, distances.end());
    return distances[std::min(at, distances.size() - 1)];
}

// longer side of the item's paint (alpha above half), in pixels
int paintedSide(const Canvas& item) {
    const unsigned char* data = cairo_image_surface_get_data(item.surface());
    const int stride = cairo_image_surface_get_stride(item.surface());
    // The bounds start inverted, so the first painted pixel sets all four and x1 stays -1 when
    // there is none. Paint in columns 3 to 40 and rows 5 to 20 gives 38 and 16, so the result is
    // 38.
    int x0 = item.width(), x1 = -1, y0 = item.height(), y1 = -1;
    for (int y = 0; y < item.height(); ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < item.width(); ++x) {
            if ((row[x] >> 24) >= 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    return x1 < 0 ? 0 : std::max(x1 - x0 + 1, y1 - y0 + 1);
}

// Items, slots and carried positions share the item id as index, and stage.slots and carried must
// have an entry for every item because they are read unchecked. facts may be shorter or empty;
// defaults then stand in. Breaches are collected rather than thrown, so one bad item does not hide
// the next.
LevelResult measureLevel(const CheckInput& input, const StageDesign& stage,
                         const LevelDesign& level, const std::vector<ItemFacts>& facts,
                         const std::vector<ItemPosition>& carried) {
    LevelResult result;
    const std::string folder = "levels/" + level.folder + "/";
    const std::string where = level.folder;
    Canvas shown = readCanvas(input, folder + "background.bn", "background.jpg");
    std::vector<Canvas> items;
    std::vector<ItemBox> boxes;
    for (size_t id = 0; id < level.items.size(); ++id) {
        const std::string n = std::to_string(id);
        items.push_back(readCanvas(input, folder + "item_" + n + ".bn", "item_" + n + ".png"));
        boxes.push_back(level.items[id].placed.box);
        // Painting in id order rebuilds the full scene. Every item has to be on the canvas before
        // the measuring below, which reads rings and item colours from the composed pixels.
        cairo_set_source_surface(shown.cr(), items.back().surface(), boxes.back().x,
                                 boxes.back().topRow());
        cairo_paint(shown.cr());
    }
    const MeasuredPicture measured(shown.surface());

    const std::vector<int> pool = kindPool(level.location);
    int fromPool = 0;
    for (size_t id = 0; id < level.items.size(); ++id) {
        const LevelItem& item = level.items[id];
        const ItemBox& box = boxes[id];
        const ItemSlot& slot = stage.slots[id];
        const art::Place& place = stage.places[slot.place];
        const std::string label = where + " item " + std::to_string(id) + " (" +
                                  art::itemKindName(item.kind) + " at " + place.name + ")";
        // The item's own box is removed so that the list holds just its neighbours, whose pixels
        // must not count as ground texture in the ring.
        std::vector<ItemBox> others = boxes;
        others.erase(others.begin() + static_cast<long>(id));
        const MeasuredPicture::Ring ring =
            measured.ring(box.x, box.topRow(), box.width, box.height, others);

        ItemMeasure m;
        // The size is taken from the visible paint, the touch side from the whole box, so
        // transparent borders count for touching but not for seeing.
        m.sizePoints = paintedSide(items[id]) * kPointsPerPixel;
        m.touchShortPoints = std::min(box.width, box.height) * kPointsPerPixel;
        // The share comes from the facts because the packed picture already has the covered paint
        // cut away and cannot tell how much there was.
        m.coveredShare = id < facts.size() ? facts[id].coveredShare : 0;
        m.ringGradient = ring.gradient;
        m.distance = distanceToRing(measured, items[id], box, ring);
        result.items.push_back(m);
        fromPool += std::find(pool.begin(), pool.end(), item.kind) != pool.end();

        auto breach = [&](const std::string& what) {
            result.violations.push_back(label + ": " + what);
        };
        if (!restsAt(place, slot.position, slot.room)) {
            breach("rests at no place");
        }
        if (!kindFits(item.kind, place.kind)) {
            breach("a kind that does not rest there");
        }
        // Compares the designed box with the position document. A difference would make the game
        // place the picture somewhere other than where it was toned and cut.
        if (box.x != carried[id].x || box.y != carried[id].y) {
            breach("drawn at another place than carried");
        }
        if (!boxInsidePicture(box)) {
            breach("not inside its picture");
        }
        if (m.touchShortPoints < kMinTouchPoints) {
            breach("touch box " + fixed(m.touchShortPoints, 1) + " points short side");
        }
        // The first stage's positions are fixed and some touch the border, such as (0, 741), so
        // these are excused. The one-pixel box tests the corner alone: an item whose corner is
        // clear of the border but whose far side reaches it is still reported.
        const bool carriedNearEdge =
            level.stage == 0 && nearEdge(ItemBox{carried[id].x, carried[id].y, 1, 1});
        if (nearEdge(box) && !carriedNearEdge) {
            breach("within 6 points of the picture's edge");
        }
        // Starting after id reports each overlapping pair once, under the lower id.
        for (size_t j = id + 1; j < boxes.size(); ++j) {
            if (boxesOverlap(box, boxes[j])) {
                breach("overlaps item " + std::to_string(j));
            }
        }
        // Both the overall maximum and the level's own limit apply. The small tolerance keeps
        // rounding from failing a share that lies exactly on the level's limit.
        if (m.coveredShare > kMaxCoverShare ||
            m.coveredShare > coverLimit(level.difficulty) + 1e-9) {
            breach(fixed(100 * m.coveredShare, 0) + " % covered");
        }
        std::string ground;
        // Dim light flattens gradients, so the ring's gradient is divided by the brightness before
        // it meets the limit: 1.2 at brightness 0.5 counts as 2.4. The floor of 0.2 stops a very
        // dark scene from inflating the value without bound.
        const double light = id < facts.size() ? std::max(0.2, facts[id].brightness) : 1.0;
        if (m.ringGradient / light < kPlainGradient) {
            // Both wordings are breaches; the distance just decides which is used. The text shows
            // the measured gradient, not the one divided by the light.
            ground = (m.distance > kConspicuousDistance ? "plain and conspicuous (gradient "
                                                        : "on plain ground (gradient ") +
                     fixed(m.ringGradient, 2) + ", distance " + fixed(m.distance, 0) + ")";
        }
        if (!ground.empty()) {
            breach(ground);
        }
        const bool listed =
            static_cast<int>(id) >= level.range.start && static_cast<int>(id) <= level.range.end;
        // The column order must match the header line in checkLevels(). A star marks items on the
        // find list, and a ground breach adds one more column at the end.
        result.table += where + "\t" + std::to_string(id) + (listed ? "*" : "") + "\t" +
                        art::itemKindName(item.kind) + "\t" + place.name + "\t" +
                        fixed(m.sizePoints, 1) + "\t" + fixed(m.touchShortPoints, 1) + "\t" +
                        fixed(100 * m.coveredShare, 1) + "\t" + fixed(m.ringGradient, 2) + "\t" +
                        fixed(m.distance, 1) + (ground.empty() ? "" : "\t" + ground) + "\n";
    }
    // Counts all items of the level, listed or not, whose kind belongs to the location's pool.
    if (fromPool < kMinPoolKinds) {
        result.violations.push_back(where + ": only " + std::to_string(fromPool) +
                                    " of its kinds belong to the location");
    }
    return result;
}

// Holds sums first and is then divided in place. The list length is averaged over levels, the
// other members over listed items.
struct Averages {
    double listLength = 0, size = 0, cover = 0, distance = 0, gradient = 0;
};

} // namespace

// One flat index i links levels, stageOf, results and input.facts, so the facts must be ordered
// stage by stage and level by level. The stored pointers refer into input.design, which has to
// stay unchanged while the tasks run.
void checkLevels(const CheckInput& input, std::vector<std::string>& violations) {
    std::vector<const LevelDesign*> levels;
    std::vector<size_t> stageOf;
    for (size_t s = 0; s < input.design.size(); ++s) {
        for (const LevelDesign& level : input.design[s].levels) {
            levels.push_back(&level);
            stageOf.push_back(s);
        }
    }
    // Sized before any task starts: each task assigns its own element, so no lock is needed and
    // nothing moves in memory.
    std::vector<LevelResult> results(levels.size());
    {
        ThreadPool pool(input.jobs);
        for (size_t i = 0; i < levels.size(); ++i) {
            pool.submit(levels[i]->folder, [&, i] {
                const std::vector<ItemFacts> none;
                // at() turns an absent document into an exception instead of a read past the end.
                const auto carried = parseLevelDocument(input.documents.at(stageOf[i]));
                results[i] = measureLevel(input, input.design[stageOf[i]], *levels[i],
                                          i < input.facts.size() ? input.facts[i] : none, carried);
            });
        }
        // Waiting here must come before results is read below.
        for (const std::string& failure : pool.wait()) {
            violations.push_back("level check: " + failure);
        }
    }

    std::string table =
        "level\titem\tkind\tplace\tsize pt\ttouch pt\tcovered %\tring gradient\tdistance\n";
    std::vector<Averages> averages(input.design.size());
    std::vector<int> listed(input.design.size(), 0);
    for (size_t i = 0; i < levels.size(); ++i) {
        table += results[i].table;
        violations.insert(violations.end(), results[i].violations.begin(),
                          results[i].violations.end());
        const LevelDesign& level = *levels[i];
        Averages& a = averages[stageOf[i]];
        a.listLength += level.range.end - level.range.start + 1;
        // The second bound skips a level whose task failed and left no measures. Its list length
        // has still been counted above, as that comes from the design.
        for (int id = level.range.start;
             id <= level.range.end && id < static_cast<int>(results[i].items.size()); ++id) {
            const ItemMeasure& m = results[i].items[id];
            a.size += m.sizePoints;
            a.cover += m.coveredShare;
            a.distance += m.distance;
            a.gradient += m.ringGradient;
            ++listed[stageOf[i]];
        }
    }
    // no list picture repeats within a stage
    for (const StageDesign& stage : input.design) {
        // emplace keeps the first level that listed a kind, so later repeats all name that one. A
        // repeat inside a single list is caught too.
        std::map<int, std::string> listedIn;
        for (const LevelDesign& level : stage.levels) {
            for (int id = level.range.start; id <= level.range.end; ++id) {
                const int kind = level.items[id].kind;
                const auto [at, fresh] = listedIn.emplace(kind, level.folder);
                if (!fresh) {
                    violations.push_back(level.folder + " item " + std::to_string(id) + ": lists " +
                                         art::itemKindName(kind) + " again (listed in " +
                                         at->second + ")");
                }
            }
        }
    }
    table += "\nstage\tlocation\tlist\tsize pt\tcovered %\tdistance\tring gradient\n";
    for (size_t s = 0; s < averages.size(); ++s) {
        Averages& a = averages[s];
        // At least 1, so a stage without any measured item gives zeros rather than a division by
        // zero.
        const double n = std::max(1, listed[s]);
        a.listLength /= std::max<size_t>(1, input.design[s].levels.size());
        a.size /= n;
        a.cover /= n;
        a.distance /= n;
        a.gradient /= n;
        table += std::to_string(s) + "\t" + art::locationName(input.design[s].location) + "\t" +
                 fixed(a.listLength, 1) + "\t" + fixed(a.size, 1) + "\t" + fixed(100 * a.cover, 1) +
                 "\t" + fixed(a.distance, 1) + "\t" + fixed(a.gradient, 2) + "\n";
    }
    // the stages' thirds: each harder than the one before
    if (averages.size() >= 3) {
        // The last third takes the remainder: 15 stages split 5, 5, 5, and 17 would split 5, 5, 7.
        const size_t third = averages.size() / 3;
        std::vector<Averages> thirds(3);
        for (size_t t = 0; t < 3; ++t) {
            const size_t from = t * third, to = t == 2 ? averages.size() : (t + 1) * third;
            for (size_t s = from; s < to; ++s) {
                // Each stage weighs the same here, however many items it lists.
                thirds[t].listLength += averages[s].listLength / (to - from);
                thirds[t].size += averages[s].size / (to - from);
                thirds[t].cover += averages[s].cover / (to - from);
                thirds[t].distance += averages[s].distance / (to - from);
            }
        }
        table += "\nthird\tlist\tsize pt\tcovered %\tdistance\n";
        for (size_t t = 0; t < 3; ++t) {
            table += std::to_string(t + 1) + "\t" + fixed(thirds[t].listLength, 1) + "\t" +
                     fixed(thirds[t].size, 1) + "\t" + fixed(100 * thirds[t].cover, 1) + "\t" +
                     fixed(thirds[t].distance, 1) + "\n";
        }
        // Equal list lengths and equal cover pass, while size and colour distance must strictly
        // fall.
        for (size_t t = 1; t < 3; ++t) {
            const Averages& was = thirds[t - 1];
            const Averages& is = thirds[t];
            const std::string which = "stages' third " + std::to_string(t + 1) + ": ";
            // lists stop growing where the catalogue runs out of kinds a stage has not listed
            if (is.listLength < was.listLength) {
                violations.push_back(which + "lists shorter than the third before");
            }
            if (is.size >= was.size) {
                violations.push_back(which + "items no smaller than the third before");
            }
            if (is.cover < was.cover) {
                violations.push_back(which + "items less covered than the third before");
            }
            if (is.distance >= was.distance) {
                violations.push_back(which + "items no closer in colour to their ground");
            }
        }
    }
    // Written last and regardless of breaches, so the figures behind a failed check can be looked
    // up.
    if (input.tableFile) {
        writeTextFile(*input.tableFile, table);
    }
}

} // namespace pkg
