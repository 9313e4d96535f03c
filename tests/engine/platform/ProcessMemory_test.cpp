#include "engine/platform/ProcessMemory.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

using eng::ProcessMemory;

TEST(ProcessMemory, ResidentMemoryGrowsByWhatIsTouched) {
    const long before = ProcessMemory::residentKilobytes();
    ASSERT_GT(before, 0);
    // 64 MiB written page by page is resident however the allocator got it
    constexpr std::size_t kBytes = 64u << 20;
    std::vector<unsigned char> block(kBytes);
    // through a volatile pointer, so that the writes cannot be left out
    volatile unsigned char* bytes = block.data();
    for (std::size_t i = 0; i < kBytes; i += 4096) {
        bytes[i] = 1;
    }
    const long after = ProcessMemory::residentKilobytes();
    EXPECT_GE(after - before, 60L * 1024) << "before " << before << " kB, after " << after;
}
