// Font files put together and cut down with HarfBuzz's face builder and subsetter.
#include "pdf/font_subset.h"

#include <hb-subset.h>
#include <hb.h>

#include <memory>

namespace plenmar {

namespace {

struct BlobFree {
  void operator()(hb_blob_t* b) const { hb_blob_destroy(b); }
};
struct FaceFree {
  void operator()(hb_face_t* f) const { hb_face_destroy(f); }
};
struct InputFree {
  void operator()(hb_subset_input_t* i) const { hb_subset_input_destroy(i); }
};
using Blob = std::unique_ptr<hb_blob_t, BlobFree>;
using Face = std::unique_ptr<hb_face_t, FaceFree>;

// The bytes are borrowed: HarfBuzz reads them only while `data` lives.
Blob BlobOf(const std::string& data) {
  return Blob(hb_blob_create(data.data(), static_cast<unsigned>(data.size()),
                             HB_MEMORY_MODE_READONLY, nullptr, nullptr));
}

std::string BytesOf(hb_face_t* face) {
  const Blob blob(hb_face_reference_blob(face));
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob.get(), &length);
  return data == nullptr ? std::string() : std::string(data, length);
}

bool HasTable(hb_face_t* face, const char* tag) {
  const Blob table(hb_face_reference_table(face, hb_tag_from_string(tag, 4)));
  return hb_blob_get_length(table.get()) > 0;
}

}  // namespace

std::string FontFileOfTables(const std::vector<FontTable>& tables) {
  const Face builder(hb_face_builder_create());
  for (const FontTable& t : tables) {
    std::string tag = t.tag;
    tag.resize(4, ' ');
    const Blob data = BlobOf(t.data);
    hb_face_builder_add_table(builder.get(), hb_tag_from_string(tag.data(), 4), data.get());
  }
  return BytesOf(builder.get());
}

std::string SubsetFont(const std::string& file, const std::set<uint16_t>& glyphs) {
  if (file.size() < 12) return {};
  const Blob blob = BlobOf(file);
  const Face face(hb_face_create(blob.get(), 0));
  const unsigned count = hb_face_get_glyph_count(face.get());
  // A collection's first face, or a file with no outlines HarfBuzz reads, is left whole.
  if (count == 0 || hb_face_count(blob.get()) != 1 ||
      !(HasTable(face.get(), "glyf") || HasTable(face.get(), "CFF ")))
    return {};
  const std::unique_ptr<hb_subset_input_t, InputFree> input(hb_subset_input_create_or_fail());
  if (!input) return {};
  hb_set_t* keep = hb_subset_input_glyph_set(input.get());
  for (uint16_t g : glyphs)
    if (g < count) hb_set_add(keep, g);
  // Glyph 0 keeps its outline too: it is what a reader shows for a glyph it cannot find.
  hb_subset_input_set_flags(input.get(),
                            HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
  const Face subset(hb_subset_or_fail(face.get(), input.get()));
  if (!subset || hb_face_get_glyph_count(subset.get()) == 0) return {};
  return BytesOf(subset.get());
}

}  // namespace plenmar
