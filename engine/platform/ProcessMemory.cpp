/*
 * Reads the process's resident set from procfs and its heap figures from whichever allocator is in
 * use: the address sanitizer's or glibc's. The choice is made at compile time, and a figure that
 * cannot be had is -1. The baseline is one stored reading, which a later call to record it
 * overwrites.
 */
#include "engine/platform/ProcessMemory.hpp"

#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature, GCC through the __SANITIZE_ADDRESS__ macro,
// so both are tested.
#define ENGINE_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_OWN_ALLOCATOR 1
#endif
#if defined(ENGINE_OWN_ALLOCATOR)
#include <cstddef>
// the sanitizer runtimes export them; GCC ships no header that declares them
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t __sanitizer_get_free_bytes();
#endif
#include <sstream>
#include <string>

namespace eng {

long ProcessMemory::residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // Skips the six characters of "VmRSS:"; extraction then passes the padding and stops
            // before the unit, so "VmRSS:   1234 kB" gives 1234.
            std::istringstream fields(line.substr(6));
            long kilobytes = -1;
            fields >> kilobytes;
            return fields ? kilobytes : -1;
        }
    }
    return -1;
}

long ProcessMemory::heapInUseKilobytes() {
#if defined(ENGINE_OWN_ALLOCATOR)
    // the sanitizer's allocator stands in for glibc's, whose figures then stay at zero
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    // glibc counts blocks it mapped one by one in hblkhd, apart from uordblks, so the sum is
    // needed to include large buffers.
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
    return -1;
#endif
}

long ProcessMemory::heapFreeKilobytes() {
#if defined(ENGINE_OWN_ALLOCATOR)
    return static_cast<long>(__sanitizer_get_free_bytes() / 1024);
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.fordblks / 1024);
#else
    return -1;
#endif
}

namespace {
long gBaselineKilobytes = -1;
}

void ProcessMemory::recordBaseline() {
    gBaselineKilobytes = residentKilobytes();
}

long ProcessMemory::baselineKilobytes() {
    return gBaselineKilobytes;
}

void ProcessMemory::releaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace eng
