// Huge-page blocks through anonymous mappings, trimmed to an aligned block.
#include "platform/large_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace plenmar {

namespace {
size_t RoundedUp(size_t bytes) {
  return (bytes + kLargeBlockBytes - 1) / kLargeBlockBytes * kLargeBlockBytes;
}
}  // namespace

void* AllocateLargeBlock(size_t bytes) {
  const size_t size = RoundedUp(bytes == 0 ? 1 : bytes);
  if (size < bytes) throw std::bad_alloc();
  // A huge page more, so that an aligned block lies inside; the rest is given back at once.
  const size_t span = size + kLargeBlockBytes;
  void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + kLargeBlockBytes - 1) & ~(uintptr_t{kLargeBlockBytes} - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const uintptr_t end = aligned + size;
  if (start + span > end) munmap(reinterpret_cast<void*>(end), start + span - end);
  void* block = reinterpret_cast<void*>(aligned);
  // Only advice: where huge pages are off, the block is filled page by page as before.
  madvise(block, size, MADV_HUGEPAGE);
  return block;
}

void FreeLargeBlock(void* block, size_t bytes) noexcept {
  if (block) munmap(block, RoundedUp(bytes == 0 ? 1 : bytes));
}

}  // namespace plenmar
