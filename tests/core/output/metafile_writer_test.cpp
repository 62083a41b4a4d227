// Tests of the capture metafile, read back record by record from its bytes.
#include "output/metafile_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace plenmar {
namespace {

// These are EMF record type numbers as the format defines them.
constexpr uint32_t kEmrHeader = 1;
constexpr uint32_t kEmrEof = 14;
constexpr uint32_t kEmrSetStretchBltMode = 21;
constexpr uint32_t kEmrBitBlt = 76;

// Bytes are read little-endian. Each byte goes through unsigned char first, so bytes above 0x7F do
// not sign-extend into the upper bits. at() throws when past the end, so a short file becomes a
// test error rather than a wild read.
uint32_t U32(const std::string& b, size_t at) {
  return uint32_t{static_cast<unsigned char>(b.at(at))} |
         uint32_t{static_cast<unsigned char>(b.at(at + 1))} << 8 |
         uint32_t{static_cast<unsigned char>(b.at(at + 2))} << 16 |
         uint32_t{static_cast<unsigned char>(b.at(at + 3))} << 24;
}
// Signed fields such as bounds and sizes reuse the unsigned read as a two's complement value.
int32_t I32(const std::string& b, size_t at) {
  return static_cast<int32_t>(U32(b, at));
}
uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b.at(at)) |
                               static_cast<unsigned char>(b.at(at + 1)) << 8);
}
// The bits are copied into a float to read the transform's fields.
float F32(const std::string& b, size_t at) {
  const uint32_t u = U32(b, at);
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}
unsigned Byte(const std::string& b, size_t at) {
  return static_cast<unsigned char>(b.at(at));
}

// A record is its type, its declared size and the offset of its first byte.
struct Record {
  uint32_t type;
  uint32_t size;
  size_t at;
};

// The records as the file lays them out; fails the test when a size runs past the end.
std::vector<Record> Records(const std::string& bytes) {
  std::vector<Record> out;
  size_t at = 0;
  // A record needs at least 8 bytes, for its type and size.
  while (at + 8 <= bytes.size()) {
    const Record r{U32(bytes, at), U32(bytes, at + 4), at};
    EXPECT_GE(r.size, 8u);
    EXPECT_EQ(r.size % 4, 0u);
    EXPECT_LE(at + r.size, bytes.size());
    // A size under 8 would stop the walk from moving on, and one past the end would read outside
    // the bytes, so the walk stops there.
    if (r.size < 8 || at + r.size > bytes.size()) break;
    out.push_back(r);
    at += r.size;
  }
  // Bytes left over at the end, or a walk that stopped early, leave the offset short of the file's
  // size.
  EXPECT_EQ(at, bytes.size());
  return out;
}

// Every pixel is white. The count is computed in size_t so that width times height is not formed
// in int. The mm values are the screen's size in millimetres, and the res values its size in
// pixels.
CapturedPicture Plain(int width, int height, int mmX, int mmY, int resX, int resY) {
  CapturedPicture p;
  p.width = width;
  p.height = height;
  p.pixels.assign(static_cast<size_t>(width) * height, 0x00FFFFFF);
  p.horzSizeMM = mmX;
  p.vertSizeMM = mmY;
  p.horzRes = resX;
  p.vertRes = resY;
  return p;
}

// 3 x 2 with a different colour in every pixel: an odd width pads each 9-byte row to 12.
CapturedPicture Pattern() {
  CapturedPicture p = Plain(3, 2, 338, 270, 1280, 1024);
  // Pixels are 0xRRGGBB values, read left to right and top row first.
  p.pixels = {0xFF0000, 0x00FF00, 0x123456,   // top row: red at the left
              0xABCDEF, 0xFFFFFF, 0x0000FF};  // bottom row: blue at the right
  return p;
}

// The sizes add up to 316: a 108-byte header, a 12-byte mode record (type, size, mode) and the
// BitBlt. The BitBlt's 164 bytes are a 100-byte fixed part, a 40-byte bitmap header and two
// 12-byte rows. A 12-byte mode record and a 20-byte EOF end the file.
TEST(CaptureMetafile, HasTheFiveRecordsInOrder) {
  const auto emf = BuildCaptureMetafile(Pattern());
  ASSERT_TRUE(emf.has_value());
  const std::vector<Record> recs = Records(*emf);
  ASSERT_EQ(recs.size(), 5u);
  EXPECT_EQ(recs[0].type, kEmrHeader);
  EXPECT_EQ(recs[1].type, kEmrSetStretchBltMode);
  EXPECT_EQ(recs[2].type, kEmrBitBlt);
  EXPECT_EQ(recs[3].type, kEmrSetStretchBltMode);
  EXPECT_EQ(recs[4].type, kEmrEof);
  EXPECT_EQ(recs[0].size, 108u);
  EXPECT_EQ(recs[1].size, 12u);
  EXPECT_EQ(recs[2].size, 100u + 40u + 24u);
  EXPECT_EQ(recs[3].size, 12u);
  EXPECT_EQ(recs[4].size, 20u);
  EXPECT_EQ(emf->size(), 316u);
}

// Offsets count from the file's start. The " EMF" signature sits at 40, after the header's type,
// size, bounds and frame.
TEST(CaptureMetafile, HeaderDescribesFileAndScreen) {
  const auto emf = BuildCaptureMetafile(Plain(800, 600, 338, 270, 1280, 1024));
  ASSERT_TRUE(emf.has_value());
  const std::string& b = *emf;
  EXPECT_EQ(U32(b, 0), kEmrHeader);
  EXPECT_EQ(b.substr(40, 4), " EMF");
  EXPECT_EQ(U32(b, 44), 0x00010000u);  // version
  EXPECT_EQ(U32(b, 48), b.size());     // nBytes
  EXPECT_EQ(U32(b, 52), 5u);           // nRecords
  EXPECT_GE(U16(b, 56), 1u);           // nHandles: slot 0 always counts
  EXPECT_EQ(U16(b, 58), 0u);           // reserved
  EXPECT_EQ(U32(b, 60), 0u);           // no description
  EXPECT_EQ(U32(b, 64), 0u);
  EXPECT_EQ(U32(b, 68), 0u);    // no palette
  EXPECT_EQ(I32(b, 72), 1280);  // szlDevice
  EXPECT_EQ(I32(b, 76), 1024);
  EXPECT_EQ(I32(b, 80), 338);  // szlMillimeters
  EXPECT_EQ(I32(b, 84), 270);
  EXPECT_EQ(U32(b, 88), 0u);  // no pixel format
  EXPECT_EQ(U32(b, 96), 0u);  // no OpenGL
}

// frameRight and frameBottom are the expected frame corners in hundredths of a millimetre, after
// rounding.
struct FrameCase {
  int width, height, mmX, mmY, resX, resY;
  int32_t frameRight, frameBottom;
};

class CaptureMetafileFrame : public testing::TestWithParam<FrameCase> {};

// The bounds are inclusive pixels, so the right edge is width - 1. The frame is pixels times
// millimetres times 100 divided by the resolution, rounded to nearest with halves up.
TEST_P(CaptureMetafileFrame, BoundsInPixelsAndFrameInHundredthsOfAMillimetre) {
  const FrameCase& c = GetParam();
  const auto emf = BuildCaptureMetafile(Plain(c.width, c.height, c.mmX, c.mmY, c.resX, c.resY));
  ASSERT_TRUE(emf.has_value());
  const std::string& b = *emf;
  EXPECT_EQ(I32(b, 8), 0);  // rclBounds, inclusive
  EXPECT_EQ(I32(b, 12), 0);
  EXPECT_EQ(I32(b, 16), c.width - 1);
  EXPECT_EQ(I32(b, 20), c.height - 1);
  EXPECT_EQ(I32(b, 24), 0);  // rclFrame
  EXPECT_EQ(I32(b, 28), 0);
  EXPECT_EQ(I32(b, 32), c.frameRight);
  EXPECT_EQ(I32(b, 36), c.frameBottom);
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptureMetafileFrame,
                         testing::Values(
                             // 800 * 33800 / 1280 = 21125 exactly; 600 * 27000 / 1024 = 15820.3125
                             FrameCase{800, 600, 338, 270, 1280, 1024, 21125, 15820},
                             // 52617.656 and 27489.630
                             FrameCase{1917, 1003, 527, 296, 1920, 1080, 52618, 27490},
                             // 66.667 and 33.333
                             FrameCase{2, 1, 1, 1, 3, 3, 67, 33},
                             // halves go up: 12.5 and 37.5
                             FrameCase{1, 3, 1, 1, 8, 8, 13, 38},
                             // the whole screen
                             FrameCase{1024, 768, 320, 240, 1024, 768, 32000, 24000}));

// The mode sits 8 bytes into its record, after type and size. The first mode record comes before
// the copy, and the second sets the mode back after it.
TEST(CaptureMetafile, SetsHalftoneAroundTheCopyAndPutsBlackOnWhiteBack) {
  const auto emf = BuildCaptureMetafile(Pattern());
  ASSERT_TRUE(emf.has_value());
  const std::vector<Record> recs = Records(*emf);
  ASSERT_EQ(recs.size(), 5u);
  EXPECT_EQ(U32(*emf, recs[1].at + 8), 4u);  // HALFTONE
  EXPECT_EQ(U32(*emf, recs[3].at + 8), 1u);  // BLACKONWHITE
}

// Offsets count from the record's start. The inclusive bounds of a 3 by 2 picture end at (2, 1).
// The bitmap header follows the 100-byte fixed part at 100, and the bits follow it at 100 + 40 =
// 140.
TEST(CaptureMetafile, BitBltCopiesThePictureAtTheOrigin) {
  const auto emf = BuildCaptureMetafile(Pattern());
  ASSERT_TRUE(emf.has_value());
  const std::string& b = *emf;
  const std::vector<Record> recs = Records(b);
  ASSERT_EQ(recs.size(), 5u);
  const size_t r = recs[2].at;
  EXPECT_EQ(I32(b, r + 8), 0);  // rclBounds
  EXPECT_EQ(I32(b, r + 12), 0);
  EXPECT_EQ(I32(b, r + 16), 2);
  EXPECT_EQ(I32(b, r + 20), 1);
  EXPECT_EQ(I32(b, r + 24), 0);  // xDest, yDest
  EXPECT_EQ(I32(b, r + 28), 0);
  EXPECT_EQ(I32(b, r + 32), 3);  // cxDest, cyDest
  EXPECT_EQ(I32(b, r + 36), 2);
  EXPECT_EQ(U32(b, r + 40), 0x00CC0020u);  // SRCCOPY
  EXPECT_EQ(I32(b, r + 44), 0);            // xSrc, ySrc
  EXPECT_EQ(I32(b, r + 48), 0);
  EXPECT_EQ(F32(b, r + 52), 1.0f);  // identity transform
  EXPECT_EQ(F32(b, r + 56), 0.0f);
  EXPECT_EQ(F32(b, r + 60), 0.0f);
  EXPECT_EQ(F32(b, r + 64), 1.0f);
  EXPECT_EQ(F32(b, r + 68), 0.0f);
  EXPECT_EQ(F32(b, r + 72), 0.0f);
  EXPECT_EQ(U32(b, r + 80), 0u);    // DIB_RGB_COLORS
  EXPECT_EQ(U32(b, r + 84), 100u);  // offBmiSrc
  EXPECT_EQ(U32(b, r + 88), 40u);   // cbBmiSrc: the header alone, 24 bits have no colour table
  EXPECT_EQ(U32(b, r + 92), 140u);  // offBitsSrc
  EXPECT_EQ(U32(b, r + 96), 24u);   // cbBitsSrc: two rows of 12
}

// The header is found through the record's own offset at 84, not an assumed position.
TEST(CaptureMetafile, BitmapIsTwentyFourBitBottomUp) {
  const auto emf = BuildCaptureMetafile(Pattern());
  ASSERT_TRUE(emf.has_value());
  const std::string& b = *emf;
  const std::vector<Record> recs = Records(b);
  ASSERT_EQ(recs.size(), 5u);
  const size_t bmi = recs[2].at + U32(b, recs[2].at + 84);
  EXPECT_EQ(U32(b, bmi), 40u);     // biSize
  EXPECT_EQ(I32(b, bmi + 4), 3);   // biWidth
  EXPECT_EQ(I32(b, bmi + 8), 2);   // biHeight, positive: the last row comes first
  EXPECT_EQ(U16(b, bmi + 12), 1);  // biPlanes
  EXPECT_EQ(U16(b, bmi + 14), 24);
  EXPECT_EQ(U32(b, bmi + 16), 0u);  // BI_RGB
  EXPECT_EQ(U32(b, bmi + 32), 0u);  // biClrUsed
}

// Bottom row first: 0xABCDEF, white and blue become EF CD AB, FF FF FF, FF 00 00, then 3 bytes pad
// the 9 to 12. The top row follows: red, green and 0x123456 become 00 00 FF, 00 FF 00, 56 34 12.
TEST(CaptureMetafile, BitsAreBgrRowsFromTheBottomPaddedToFourBytes) {
  const auto emf = BuildCaptureMetafile(Pattern());
  ASSERT_TRUE(emf.has_value());
  const std::string& b = *emf;
  const std::vector<Record> recs = Records(b);
  ASSERT_EQ(recs.size(), 5u);
  const size_t bits = recs[2].at + U32(b, recs[2].at + 92);
  const std::vector<unsigned> expected = {
      0xEF, 0xCD, 0xAB, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0, 0, 0,  // bottom row
      0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x56, 0x34, 0x12, 0, 0, 0,  // top row
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Byte(b, bits + i), expected[i]) << "byte " << i;
  }
}

// An odd width of 801 gives 2403 bytes per row, padded to the next multiple of 4. Blue is the last
// pixel, column 800 of the bottom row, and that row comes first. Red is the first pixel, and the
// top row begins at 599 rows in.
TEST(CaptureMetafile, LargePictureKeepsEveryCount) {
  CapturedPicture p = Plain(801, 600, 338, 270, 1280, 1024);
  p.pixels.front() = 0xFF0000;  // top left, red
  p.pixels.back() = 0x0000FF;   // bottom right, blue
  const auto emf = BuildCaptureMetafile(p);
  ASSERT_TRUE(emf.has_value());
  const std::string& b = *emf;
  const std::vector<Record> recs = Records(b);
  ASSERT_EQ(recs.size(), 5u);
  EXPECT_EQ(U32(b, 48), b.size());
  const size_t r = recs[2].at;
  const uint32_t stride = 2404;  // 801 * 3 = 2403, padded
  EXPECT_EQ(U32(b, r + 96), stride * 600);
  const size_t bits = r + U32(b, r + 92);
  // The bottom row comes first: blue at its right end.
  EXPECT_EQ(Byte(b, bits + 800 * 3), 0xFFu);
  EXPECT_EQ(Byte(b, bits + 800 * 3 + 2), 0x00u);
  // The top row comes last: red at its left end.
  EXPECT_EQ(Byte(b, bits + 599 * stride), 0x00u);
  EXPECT_EQ(Byte(b, bits + 599 * stride + 2), 0xFFu);
}

// The EOF holds type, size, palette count at 8, palette offset at 12 and a closing size at 16, 20
// bytes in all.
TEST(CaptureMetafile, EndsWithAnEofOfItsOwnSize) {
  const auto emf = BuildCaptureMetafile(Pattern());
  ASSERT_TRUE(emf.has_value());
  const std::vector<Record> recs = Records(*emf);
  ASSERT_EQ(recs.size(), 5u);
  const size_t r = recs[4].at;
  EXPECT_EQ(r + 20, emf->size());
  EXPECT_EQ(U32(*emf, r + 8), 0u);    // no palette entries
  EXPECT_EQ(U32(*emf, r + 16), 20u);  // the closing size repeats the record's size
}

struct EmptyCase {
  const char* what;
  CapturedPicture picture;
};

class CaptureMetafileNothing : public testing::TestWithParam<EmptyCase> {};

// Each picture below is one that must give no metafile at all.
TEST_P(CaptureMetafileNothing, GivesNothing) {
  EXPECT_FALSE(BuildCaptureMetafile(GetParam().picture).has_value()) << GetParam().what;
}

// The member pointer sets one int field on a copy and leaves the rest of the pattern valid, so
// only that field can cause the refusal.
CapturedPicture With(CapturedPicture p, int CapturedPicture::*field, int value) {
  p.*field = value;
  return p;
}

// With one pixel removed, five pixels remain for a 3 by 2 picture.
CapturedPicture WrongPixelCount() {
  CapturedPicture p = Pattern();
  p.pixels.pop_back();
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, CaptureMetafileNothing,
    testing::Values(
        EmptyCase{"default", CapturedPicture{}},
        EmptyCase{"no width", Plain(0, 5, 338, 270, 1280, 1024)},
        EmptyCase{"no height", Plain(5, 0, 338, 270, 1280, 1024)},
        EmptyCase{"pixels missing", WrongPixelCount()},
        EmptyCase{"no horizontal size", With(Pattern(), &CapturedPicture::horzSizeMM, 0)},
        EmptyCase{"no vertical size", With(Pattern(), &CapturedPicture::vertSizeMM, 0)},
        EmptyCase{"no horizontal resolution", With(Pattern(), &CapturedPicture::horzRes, 0)},
        EmptyCase{"no vertical resolution", With(Pattern(), &CapturedPicture::vertRes, 0)},
        EmptyCase{"negative size", With(Pattern(), &CapturedPicture::horzSizeMM, -1)}));

}  // namespace
}  // namespace plenmar
