// Tests of huge-page blocks: aligned, zero-filled and writable to the last byte asked for.
#include "platform/large_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace plenmar {
namespace {

TEST(LargeBlock, AlignedZeroFilledAndWholeForEverySize) {
  // Zero bytes, one byte, just under, exactly and just over one block, and two and a half blocks.
  for (size_t bytes : {size_t{0}, size_t{1}, kLargeBlockBytes - 8, kLargeBlockBytes,
                       kLargeBlockBytes + 1, 5 * kLargeBlockBytes / 2}) {
    auto* block = static_cast<unsigned char*>(AllocateLargeBlock(bytes));
    ASSERT_NE(block, nullptr) << bytes;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % kLargeBlockBytes, 0u) << bytes;
    // A request for zero bytes still yields a block whose first byte can be read and written.
    const size_t used = bytes == 0 ? 1 : bytes;
    EXPECT_EQ(block[0], 0) << bytes;
    EXPECT_EQ(block[used - 1], 0) << bytes;
    std::memset(block, 0xA5, used);
    EXPECT_EQ(block[used - 1], 0xA5) << bytes;
    // The free call gets the same byte count as the allocation.
    FreeLargeBlock(block, bytes);
  }
}

TEST(LargeBlock, BlocksDoNotOverlap) {
  auto* a = static_cast<unsigned char*>(AllocateLargeBlock(kLargeBlockBytes + 1));
  auto* b = static_cast<unsigned char*>(AllocateLargeBlock(kLargeBlockBytes + 1));
  std::memset(a, 1, kLargeBlockBytes + 1);
  std::memset(b, 2, kLargeBlockBytes + 1);
  // Writing b after a leaves a's byte past its first block intact, so the blocks do not overlap.
  EXPECT_EQ(a[kLargeBlockBytes], 1);
  EXPECT_EQ(b[0], 2);
  FreeLargeBlock(a, kLargeBlockBytes + 1);
  FreeLargeBlock(b, kLargeBlockBytes + 1);
}

}  // namespace
}  // namespace plenmar
