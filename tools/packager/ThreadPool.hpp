#pragma once
// A fixed set of worker threads running queued jobs; the packager's jobs are independent
// pictures and archives, so they need no ordering among themselves.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

namespace pkg {

class ThreadPool {
  public:
    /// Starts threadCount workers (at least one).
    explicit ThreadPool(unsigned threadCount);
    /// Waits for the queued jobs, then stops the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    /// Queues a job; name is what failures and progress report.
    void submit(std::string name, std::function<void()> job);
    /// Blocks until every queued job has run. Returns the failures as "name: message",
    /// in the order they happened (a job fails by throwing).
    std::vector<std::string> wait();
    /// Jobs finished since the pool started.
    std::size_t finishedCount() const;

  private:
    struct Job {
        std::string name;
        std::function<void()> run;
    };
    void work();

    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::queue<Job> mJobs;
    std::vector<std::string> mFailures;
    std::vector<std::thread> mWorkers;
    std::size_t mRunning = 0;
    std::size_t mFinished = 0;
    bool mStopping = false;
};

} // namespace pkg
