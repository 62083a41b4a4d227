// Blocks of a huge page each, for memory that is filled at once (the store's records, pictures).
#pragma once

#include <cstddef>

namespace plenmar {

// The system's huge page on x86-64 and most others.
inline constexpr size_t kLargeBlockBytes = size_t{2} << 20;

// Zero-filled memory of at least `bytes`, aligned to and rounded up to whole huge pages, that
// the system is asked to back with huge pages: filling a block then costs one page fault instead
// of 512. Throws std::bad_alloc when no memory is left.
void* AllocateLargeBlock(size_t bytes = kLargeBlockBytes);
// Gives back what AllocateLargeBlock(bytes) returned, with the same `bytes`.
void FreeLargeBlock(void* block, size_t bytes = kLargeBlockBytes) noexcept;

}  // namespace plenmar
