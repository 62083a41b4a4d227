// Fuzz target: the capture metafile for pictures of any size and screen metrics; every file
// made must hold together record by record, with the picture's rows whole.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "output/metafile_writer.h"

namespace {

// This reads four bytes in host order. Callers check first that `at + 4` lies within `b`.
uint32_t U32(const std::string& b, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

int32_t I32(const std::string& b, size_t at) {
  return static_cast<int32_t>(U32(b, at));
}

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "metafile: %s\n", what);
  std::abort();
}

int Signed16(const uint8_t* d) {
  // Two little-endian bytes give a value from -32768 to 32767.
  return static_cast<int16_t>(d[0] | d[1] << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenmar;
  if (size < 12) return 0;
  WindowPicture picture;
  // Sizes up to 2047 by 1023 pixels, of either sign; the metrics as given.
  picture.width = Signed16(data) % 2048;
  picture.height = Signed16(data + 2) % 1024;
  picture.horzSizeMM = Signed16(data + 4);
  picture.vertSizeMM = Signed16(data + 6);
  picture.horzRes = Signed16(data + 8);
  picture.vertRes = Signed16(data + 10);
  // With this flag the pixel buffer holds one more pixel than width times height, a picture the
  // builder must refuse.
  const bool wrongCount = (data[0] & 1) != 0 && size > 12 && data[12] == 0xEE;
  if (picture.width > 0 && picture.height > 0) {
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height +
                          (wrongCount ? 1 : 0));
    for (size_t i = 0; i < picture.pixels.size(); ++i)
      picture.pixels[i] = size > 12 ? data[12 + i % (size - 12)] * 0x010203u : 0;
  }
  const std::optional<std::string> emf = BuildCaptureMetafile(picture);
  // The builder must give a file exactly when all sizes and metrics are positive and the pixel
  // count matches.
  const bool valid = picture.width > 0 && picture.height > 0 && !wrongCount &&
                     picture.horzSizeMM > 0 && picture.vertSizeMM > 0 && picture.horzRes > 0 &&
                     picture.vertRes > 0;
  if (!emf) {
    if (valid) Broken("no file for a valid picture");
    return 0;
  }
  if (!valid) Broken("a file for a picture that cannot be one");
  const std::string& b = *emf;
  // The header record (type 1) must come first and be at least 88 bytes. Its signature is at 40,
  // the file size at 48 and the record count at 52.
  if (b.size() < 88 || U32(b, 0) != 1) Broken("no header record first");
  if (U32(b, 40) != 0x464D4520) Broken("no signature");
  if (U32(b, 48) != b.size()) Broken("the header's size is not the file's");
  size_t at = 0, records = 0;
  bool blit = false, end = false;
  while (at < b.size()) {
    if (b.size() - at < 8) Broken("a record cut short");
    const uint32_t type = U32(b, at), length = U32(b, at + 4);
    // Each record must be at least 8 bytes, a multiple of 4 and within the file. Nothing may
    // follow a type-14 record.
    if (length < 8 || length % 4 != 0 || length > b.size() - at) Broken("a record's size");
    if (end) Broken("records after the end");
    ++records;
    if (type == 14) end = true;
    if (type == 76) {  // the bit-block transfer and its bitmap
      blit = true;
      if (length < 100) Broken("a short bit-block record");
      const uint32_t offBmi = U32(b, at + 84), offBits = U32(b, at + 92), cbBits = U32(b, at + 96);
      if (offBmi + 40 > length || offBits > length || cbBits > length - offBits)
        Broken("the bitmap outside its record");
      const int32_t w = I32(b, at + offBmi + 4), h = I32(b, at + offBmi + 8);
      // Rows of 3 bytes per pixel are padded to 4; for example, a width of 5 gives 15 bytes,
      // padded to 16.
      const uint64_t stride = (static_cast<uint64_t>(picture.width) * 3 + 3) / 4 * 4;
      // The height may carry either sign.
      if (w != picture.width || (h != picture.height && h != -picture.height))
        Broken("the bitmap's size is not the picture's");
      if (cbBits != stride * static_cast<uint64_t>(picture.height)) Broken("rows not whole");
    }
    at += length;
  }
  if (!blit || !end) Broken("no picture or no end record");
  if (U32(b, 52) != records) Broken("the header's record count");
  return 0;
}
