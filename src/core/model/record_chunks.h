// The store's records in chunks that never move: the store grows without copying the drawing,
// and a record's memory is first touched when an element is saved into it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/element_record.h"
#include "platform/large_block.h"

namespace plenmar {

class RecordChunks {
 public:
  // As many records as one huge page holds.
  static constexpr size_t kChunkRecords = kLargeBlockBytes / sizeof(ElementRecord);

  explicit RecordChunks(size_t n = 0) { resize(n); }
  RecordChunks(const RecordChunks& other) { *this = other; }
  RecordChunks& operator=(const RecordChunks& other);
  RecordChunks(RecordChunks&&) noexcept = default;
  RecordChunks& operator=(RecordChunks&&) noexcept = default;

  size_t size() const { return size_; }
  // Records 0..n-1 can be reached; those added read as new records until written.
  void resize(size_t n);
  // n new records, as a vector's assign(n, ElementRecord{}) leaves them.
  void assign(size_t n);

  // Record i (i < size()); one never written reads as a new record.
  const ElementRecord& operator[](size_t i) const { return i < written_ ? at(i) : kNew; }
  // Record i (i < size()) to write; the first time, it and those before it start as new.
  ElementRecord& operator[](size_t i) {
    if (i >= written_) StartRecords(i + 1);
    return at(i);
  }

 private:
  struct FreeChunk {
    void operator()(ElementRecord* chunk) const;
  };
  using Chunk = std::unique_ptr<ElementRecord[], FreeChunk>;

  ElementRecord& at(size_t i) const { return chunks_[i / kChunkRecords][i % kChunkRecords]; }
  // Constructs new records up to `end`, so that each is written once, where it is used.
  void StartRecords(size_t end);

  static const ElementRecord kNew;
  std::vector<Chunk> chunks_;
  size_t size_ = 0;
  size_t written_ = 0;  // records below this are constructed
};

}  // namespace plenmar
