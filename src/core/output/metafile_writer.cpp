// Builds the capture metafile with libUEMF, entirely in memory.
#include "output/metafile_writer.h"

#include <uemf.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace plenmar {

namespace {

// emf_start insists on opening a file, and emf_finish is what fills in the header's byte,
// record and handle counts; letting it write to the null device keeps the whole file in memory.
#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Malloced = std::unique_ptr<T, FreeDeleter>;

struct TrackDeleter {
  void operator()(EMFTRACK* et) const {
    if (et->fp != nullptr) std::fclose(et->fp);  // still open when emf_finish failed
    emf_free(&et);
  }
};

struct HandlesDeleter {
  void operator()(EMFHANDLES* eht) const { emf_htable_free(&eht); }
};

// Appends a record made by one of the *_set functions and frees it; false if either failed.
bool Append(char* made, EMFTRACK* et) {
  Malloced<char> record(made);
  if (!record) return false;
  // Kept rather than handed over: emf_append leaks the record when its buffer cannot grow.
  return emf_append(reinterpret_cast<U_ENHMETARECORD*>(record.get()), et, U_REC_KEEP) == 0;
}

// n / d rounded to the nearest integer, halves away from zero; n >= 0, d > 0.
int32_t RoundedQuotient(int64_t n, int64_t d) {
  return static_cast<int32_t>((2 * n + d) / (2 * d));
}

}  // namespace

std::optional<std::string> BuildCaptureMetafile(const CapturedPicture& picture) {
  const int w = picture.width;
  const int h = picture.height;
  if (w <= 0 || h <= 0) return std::nullopt;
  if (picture.horzSizeMM <= 0 || picture.vertSizeMM <= 0 || picture.horzRes <= 0 ||
      picture.vertRes <= 0) {
    return std::nullopt;
  }
  // libUEMF sizes its buffers and records with int: keep the 4-byte-a-pixel copy well inside.
  const int64_t pixelCount = int64_t{w} * h;
  if (pixelCount * 4 > INT_MAX - 65536) return std::nullopt;
  if (picture.pixels.size() != static_cast<size_t>(pixelCount)) return std::nullopt;

  // libUEMF takes the pixels as bytes red, green, blue, alpha.
  std::string rgba(static_cast<size_t>(pixelCount) * 4, '\0');
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint32_t p = picture.pixels[i];
    rgba[4 * i] = static_cast<char>((p >> 16) & 0xFF);
    rgba[4 * i + 1] = static_cast<char>((p >> 8) & 0xFF);
    rgba[4 * i + 2] = static_cast<char>(p & 0xFF);
  }
  // The picture's rows run top down; a positive DIB height means bottom up, hence the inversion.
  char* rawBits = nullptr;
  uint32_t cbBits = 0;
  PU_RGBQUAD rawTable = nullptr;
  int tableEntries = 0;
  const int converted = RGBA_to_DIB(&rawBits, &cbBits, &rawTable, &tableEntries, rgba.data(), w, h,
                                    w * 4, U_BCBM_COLOR24, U_CT_NO, U_ROW_ORDER_INVERT);
  Malloced<char> bits(rawBits);
  Malloced<U_RGBQUAD> table(rawTable);  // stays empty without a colour table
  if (converted != 0 || !bits) return std::nullopt;

  Malloced<U_BITMAPINFO> bmi(bitmapinfo_set(
      bitmapinfoheader_set(w, h, 1, U_BCBM_COLOR24, U_BI_RGB, cbBits, 0, 0, 0, 0), nullptr));
  if (!bmi) return std::nullopt;

  EMFTRACK* rawTrack = nullptr;
  if (emf_start(kNullDevice, cbBits + 1024, 4096, &rawTrack) != 0) return std::nullopt;
  std::unique_ptr<EMFTRACK, TrackDeleter> track(rawTrack);
  EMFHANDLES* rawHandles = nullptr;
  if (emf_htable_create(8, 8, &rawHandles) != 0) return std::nullopt;
  std::unique_ptr<EMFHANDLES, HandlesDeleter> handles(rawHandles);
  EMFTRACK* et = track.get();

  const U_RECTL bounds = rectl_set(point32_set(0, 0), point32_set(w - 1, h - 1));
  const int64_t a = int64_t{picture.horzSizeMM} * 100;
  const int64_t b = int64_t{picture.vertSizeMM} * 100;
  const U_RECTL frame =
      rectl_set(point32_set(0, 0), point32_set(RoundedQuotient(int64_t{w} * a, picture.horzRes),
                                               RoundedQuotient(int64_t{h} * b, picture.vertRes)));
  if (!Append(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr,
                              sizel_set(picture.horzRes, picture.vertRes),
                              sizel_set(picture.horzSizeMM, picture.vertSizeMM), 0),
              et)) {
    return std::nullopt;
  }
  if (!Append(U_EMRSETSTRETCHBLTMODE_set(U_HALFTONE), et)) return std::nullopt;
  // The source background is a device context's default, white.
  if (!Append(U_EMRBITBLT_set(bounds, point32_set(0, 0), point32_set(w, h), point32_set(0, 0),
                              xform_set(1, 0, 0, 1, 0, 0), colorref3_set(255, 255, 255),
                              U_DIB_RGB_COLORS, U_SRCCOPY, bmi.get(), cbBits, bits.get()),
              et)) {
    return std::nullopt;
  }
  if (!Append(U_EMRSETSTRETCHBLTMODE_set(U_BLACKONWHITE), et)) return std::nullopt;

  Malloced<char> eof(U_EMREOF_set(0, nullptr, et));
  if (!eof) return std::nullopt;
  // libUEMF puts the whole file's length in the closing size field, where readers that walk
  // back from the end expect the record's own size.
  const uint32_t eofSize = reinterpret_cast<U_EMR*>(eof.get())->nSize;
  std::memcpy(eof.get() + eofSize - sizeof(uint32_t), &eofSize, sizeof(uint32_t));
  if (!Append(eof.release(), et)) return std::nullopt;

  if (emf_finish(et, handles.get()) != 0) return std::nullopt;
  return std::string(et->buf, et->used);
}

}  // namespace plenmar
