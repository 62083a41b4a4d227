// Chunked record storage: raw chunks whose records are constructed on first use.
#include "model/record_chunks.h"

#include <algorithm>
#include <new>

#include "platform/large_block.h"

namespace plenmar {

const ElementRecord RecordChunks::kNew{};

void RecordChunks::FreeChunk::operator()(ElementRecord* chunk) const {
  // Records are trivially destructible: the raw memory goes back as it came.
  FreeLargeBlock(chunk);
}

RecordChunks& RecordChunks::operator=(const RecordChunks& other) {
  if (this == &other) return *this;
  assign(other.size_);
  // Only what the other has written is copied; the rest stays unwritten here too.
  StartRecords(other.written_);
  for (size_t i = 0; i < other.written_; ++i) at(i) = other.at(i);
  return *this;
}

void RecordChunks::resize(size_t n) {
  const size_t chunks = (n + kChunkRecords - 1) / kChunkRecords;
  // Reserved memory: the system hands out a chunk's page when its first record is written.
  while (chunks_.size() < chunks)
    chunks_.emplace_back(static_cast<ElementRecord*>(AllocateLargeBlock()));
  chunks_.resize(chunks);
  size_ = n;
  written_ = std::min(written_, n);
}

void RecordChunks::assign(size_t n) {
  written_ = 0;
  resize(n);
}

void RecordChunks::StartRecords(size_t end) {
  for (; written_ < end; ++written_) std::construct_at(&at(written_));
}

}  // namespace plenmar
