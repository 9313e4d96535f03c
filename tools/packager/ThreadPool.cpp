/*
 * Runs queued jobs on a fixed set of threads, with one mutex guarding the queue, the counters and
 * the failures. submit wakes a worker through mWake, and the worker that ends the last job wakes
 * wait through mIdle.
 */
#include "ThreadPool.hpp"

#include <exception>

namespace pkg {

ThreadPool::ThreadPool(unsigned threadCount) {
    const unsigned count = threadCount == 0 ? 1 : threadCount;
    for (unsigned i = 0; i < count; ++i) {
        mWorkers.emplace_back([this] { work(); });
    }
}

ThreadPool::~ThreadPool() {
    // Drained before stopping is set, so the workers end with an empty queue.
    wait();
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    for (std::thread& worker : mWorkers) {
        worker.join();
    }
}

void ThreadPool::submit(std::string name, std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mJobs.push(Job{std::move(name), std::move(job)});
    }
    mWake.notify_one();
}

std::vector<std::string> ThreadPool::wait() {
    std::unique_lock<std::mutex> lock(mMutex);
    mIdle.wait(lock, [this] { return mJobs.empty() && mRunning == 0; });
    // A copy: failures add up over the pool's life, so a later wait returns the earlier ones too.
    return mFailures;
}

std::size_t ThreadPool::finishedCount() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mFinished;
}

void ThreadPool::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
            // An empty queue here means the pool is stopping.
            if (mJobs.empty()) {
                return;
            }
            job = std::move(mJobs.front());
            mJobs.pop();
            // Raised under the lock that took the job, so wait cannot mistake a job in hand for an
            // idle pool.
            ++mRunning;
        }
        std::string failure;
        try {
            job.run();
        } catch (const std::exception& e) {
            failure = job.name + ": " + e.what();
        } catch (...) {
            failure = job.name + ": unknown failure";
        }
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (!failure.empty()) {
                mFailures.push_back(failure);
            }
            --mRunning;
            ++mFinished;
            if (mJobs.empty() && mRunning == 0) {
                mIdle.notify_all();
            }
        }
    }
}

} // namespace pkg
