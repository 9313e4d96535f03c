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

// The heap in use follows what is allocated and freed, whether the allocator takes the
// block from its heap or maps it, and whatever it keeps of freed memory.
TEST(ProcessMemory, HeapInUseFollowsAllocationsOfEverySize) {
    struct Case {
        const char* name;
        std::size_t block;
        std::size_t blocks;
    };
    const Case cases[] = {
        {"small blocks from the heap", 4u << 10, 8192},
        {"large blocks, mapped", 8u << 20, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long before = ProcessMemory::heapInUseKilobytes();
        ASSERT_GE(before, 0);
        std::vector<std::vector<unsigned char>> blocks;
        for (std::size_t i = 0; i < c.blocks; ++i) {
            blocks.emplace_back(c.block, static_cast<unsigned char>(1));
        }
        const long held = ProcessMemory::heapInUseKilobytes();
        blocks.clear();
        blocks.shrink_to_fit();
        const long after = ProcessMemory::heapInUseKilobytes();
        const long total = static_cast<long>(c.block * c.blocks / 1024);
        EXPECT_GE(held - before, total) << "before " << before << " kB, held " << held;
        EXPECT_LE(after - before, total / 16) << "before " << before << " kB, after " << after;
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_TEST_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_TEST_OWN_ALLOCATOR 1
#endif

TEST(ProcessMemory, FreedHeapBehindALiveBlockIsHandedBack) {
#if !defined(__GLIBC__) || defined(ENGINE_TEST_OWN_ALLOCATOR)
    GTEST_SKIP() << "only glibc's own allocator hands freed heap back on request";
#else
    // many blocks below the allocator's mmap threshold come from the heap; the last one stays,
    // so the heap's top cannot shrink by itself and only the request gives the pages back
    constexpr std::size_t kBlock = 64u << 10;
    constexpr std::size_t kBlocks = 1024;
    std::vector<std::vector<unsigned char>> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(kBlock, static_cast<unsigned char>(1));
    }
    std::vector<unsigned char> pin(kBlock, 1);
    const long touched = ProcessMemory::residentKilobytes();
    blocks.clear();
    ProcessMemory::releaseFreeMemory();
    const long released = ProcessMemory::residentKilobytes();
    EXPECT_GE(touched - released, 48L * 1024)
        << "touched " << touched << " kB, released " << released;
    EXPECT_EQ(pin.back(), 1);
#endif
}
