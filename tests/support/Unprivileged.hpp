#pragma once

#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

/// Runs `body` in a child process without the root's right to write everywhere (as the user
/// "nobody" when the tests run as root, as the same user otherwise), so that a file or folder
/// without write permission is read-only to it as it is to a player. The child's stderr goes
/// to `stderrPath`. Returns the child's exit status, or -1 when it did not exit normally.
inline int runUnprivileged(const std::function<int()>& body, const std::string& stderrPath) {
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(125);
        }
        if (!std::freopen(stderrPath.c_str(), "w", stderr)) {
            ::_exit(126);
        }
        const int status = body();
        std::fflush(stderr);
        ::_exit(status);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
