/*
 * Synthesises, encodes and writes four sounds in parallel, one asynchronous task per entry in the
 * job table, then reports failure to the caller through the futures.
 */
#include "audio/Sounds.hpp"

#include "audio/Effects.hpp"
#include "audio/Mp3Encoder.hpp"
#include "audio/Music.hpp"

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace audio {

void buildSounds(const pkg::PackageContext& ctx) {
    struct Job {
        std::string name;
        std::function<Track()> make;
    };
    const std::vector<Job> jobs = {{"mfx/found.mp3", foundEffect},
                                   {"mfx/hint.mp3", hintEffect},
                                   {"mfx/levelcomplete.mp3", levelCompleteEffect},
                                   {"mfx/music.mp3", musicLoop}};
    std::vector<std::future<void>> running;
    for (const Job& job : jobs) {
        // The task holds a reference to its job, so the jobs vector must stay unchanged and alive
        // until the tasks end.
        running.push_back(std::async(std::launch::async, [&ctx, &job] {
            pkg::writeFile(ctx.outDir / job.name, encodeMp3(job.make()));
        }));
    }
    // all jobs finish before any failure is rethrown, so none outlives ctx
    for (auto& r : running) {
        r.wait();
    }
    for (auto& r : running) {
        // Rethrows a task's exception; with several failures the caller sees the first in job
        // order.
        r.get();
    }
}

} // namespace audio
