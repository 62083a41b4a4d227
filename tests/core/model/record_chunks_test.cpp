// Tests of the chunked record storage: growth that never moves a record, and records that
// read as new until written.
#include "model/record_chunks.h"

#include <gtest/gtest.h>

namespace plenmar {
namespace {

constexpr size_t kChunk = RecordChunks::kChunkRecords;

TEST(RecordChunks, GrowingKeepsEveryRecordInPlace) {
  RecordChunks records(10);
  records[3].Pen = 7;
  const ElementRecord* first = &records[3];
  // Grow by the store's steps of a hundred across several chunk boundaries.
  for (size_t n = 10; n <= 3 * kChunk + 50; n += 100) {
    records.resize(n);
    records[n - 1].Coord[2] = static_cast<double>(n);
  }
  EXPECT_EQ(&records[3], first) << "growth copied the records";
  EXPECT_EQ(records[3].Pen, 7);
  for (size_t n = 10; n <= 3 * kChunk + 50; n += 100)
    ASSERT_EQ(records[n - 1].Coord[2], static_cast<double>(n)) << n;
}

TEST(RecordChunks, UnwrittenRecordsReadAsNew) {
  RecordChunks records(2 * kChunk + 1);
  records[kChunk + 5].KindLayer = 512;  // the records before it start as new
  const RecordChunks& view = records;
  for (size_t i :
       {size_t{0}, size_t{kChunk}, size_t{kChunk + 4}, size_t{kChunk + 6}, size_t{2 * kChunk}}) {
    EXPECT_EQ(view[i].KindLayer, 0) << i;
    EXPECT_EQ(view[i].TextSlot, -1) << i;
    EXPECT_FALSE(view[i].ExtraIsText) << i;
    EXPECT_EQ(view[i].Coord[6], 0) << i;
  }
  EXPECT_EQ(view[kChunk + 5].KindLayer, 512);
  EXPECT_EQ(view.size(), 2 * kChunk + 1);
}

TEST(RecordChunks, AssignAndShrinkingLeaveNewRecords) {
  RecordChunks records(kChunk + 10);
  records[kChunk + 2].Pen = 3;
  records[4].Pen = 4;
  records.resize(kChunk);
  records.resize(kChunk + 10);
  EXPECT_EQ(records[kChunk + 2].Pen, 0) << "a record cut off comes back new";
  EXPECT_EQ(records[4].Pen, 4);
  records.assign(20);
  EXPECT_EQ(records.size(), 20u);
  EXPECT_EQ(records[4].Pen, 0);
}

TEST(RecordChunks, ACopyHoldsItsOwnRecords) {
  RecordChunks records(kChunk + 10);
  records[kChunk + 1].Extra = 2.5;
  RecordChunks copy(3);
  copy = records;
  records[kChunk + 1].Extra = 9;
  EXPECT_EQ(copy.size(), kChunk + 10);
  EXPECT_EQ(copy[kChunk + 1].Extra, 2.5);
  EXPECT_EQ(copy[kChunk + 9].Extra, 0) << "unwritten in the original, unwritten in the copy";
  const RecordChunks same(copy);
  EXPECT_EQ(same[kChunk + 1].Extra, 2.5);
}

}  // namespace
}  // namespace plenmar
