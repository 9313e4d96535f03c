#pragma once

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

/// Another process holding a lock on a database file, as a phone's backup or a second process
/// of the application would: a child opens the file and runs `begin` ("begin immediate" takes
/// the reserved lock, "begin exclusive" the exclusive one). The constructor returns once the
/// lock is held. The child lets go (rolls back and ends) after `holdFor`, or, without it, when
/// `release` is called or the holder is destroyed.
class LockingProcess {
  public:
    LockingProcess(const std::string& path, const std::string& begin,
                   std::optional<std::chrono::milliseconds> holdFor = std::nullopt) {
        int ready[2];
        int go[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(go), 0);
        mChild = ::fork();
        if (mChild == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            sqlite3* db = nullptr;
            const bool held =
                sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                sqlite3_exec(db, begin.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            const char answer = held ? '1' : '0';
            (void)!::write(ready[1], &answer, 1);
            if (holdFor) {
                ::usleep(static_cast<useconds_t>(holdFor->count() * 1000));
            } else {
                char byte = 0;
                (void)!::read(go[0], &byte, 1);
            }
            sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ::_exit(held ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(go[0]);
        mGo = go[1];
        mUntilReleased = !holdFor;
        char answer = 0;
        EXPECT_EQ(::read(ready[0], &answer, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(answer, '1') << "the other process could not run \"" << begin << "\" on " << path;
    }
    ~LockingProcess() { release(); }
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;

    /// Lets go of the lock (when still held) and waits until the process has ended.
    void release() {
        if (mChild <= 0) {
            return;
        }
        // a child that lets go by itself may have ended: a write would raise SIGPIPE
        if (mUntilReleased) {
            const char byte = 'x';
            (void)!::write(mGo, &byte, 1);
        }
        ::close(mGo);
        int status = 0;
        ::waitpid(mChild, &status, 0);
        mChild = -1;
    }

  private:
    pid_t mChild = -1;
    int mGo = -1;
    bool mUntilReleased = true;
};
