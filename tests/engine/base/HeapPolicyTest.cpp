// The allocator policy: big blocks on pages of their own, free pages given back.

#include "engine/base/HeapPolicy.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace engine;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizerHeap = true;
#else
constexpr bool kSanitizerHeap = false;
#endif
#else
constexpr bool kSanitizerHeap = false;
#endif

#if defined(__GLIBC__)
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void touch(void* block, std::size_t bytes) {
    auto* p = static_cast<volatile unsigned char*>(block);
    for (std::size_t i = 0; i < bytes; i += 4096) p[i] = 1;
}
#endif

} // namespace

TEST(HeapPolicyTest, BigBlocksStayOnPagesOfTheirOwnAfterABiggerOneWasFreed) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "not glibc's allocator";
#else
    if (kSanitizerHeap) GTEST_SKIP() << "the sanitizer's allocator replaces glibc's";
    HeapPolicy::keepBigBlocksApart();
    // Left alone, glibc raises its threshold to the size of a freed mapped
    // block, and the next megabyte-sized block lands in the heap.
    std::free(std::malloc(8u << 20));
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(1u << 20);
    ASSERT_TRUE(block);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + (1u << 20)) << "a megabyte block was put in the heap";
    std::free(block);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "freed, its pages went back";
#endif
}

TEST(HeapPolicyTest, FreePagesInsideTheHeapGoBackToTheSystem) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "not glibc's allocator";
#else
    if (kSanitizerHeap) GTEST_SKIP() << "the sanitizer's allocator replaces glibc's";
    // 24 MB of blocks under the threshold, then one kept above them so that
    // freeing them cannot shrink the heap from its top.
    constexpr std::size_t kBlock = 96 * 1024, kCount = 256;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kCount; ++i) {
        blocks.push_back(std::malloc(kBlock));
        touch(blocks.back(), kBlock);
    }
    void* guard = std::malloc(kBlock);
    touch(guard, kBlock);
    for (void* b : blocks) std::free(b);
    const std::size_t before = residentBytes();
    HeapPolicy::returnFreePages();
    const std::size_t after = residentBytes();
    EXPECT_LT(after + (16u << 20), before) << "resident " << before << " -> " << after;
    std::free(guard);
#endif
}
