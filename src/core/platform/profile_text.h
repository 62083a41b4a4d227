// The text of a settings file: its encoding, told by a byte-order mark, and its lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plenmar {

// Without a byte-order mark a settings file is single-byte text in the program's code page.
enum class ProfileEncoding { kCodePage, kUtf8, kUtf16Le, kUtf16Be };

struct ProfileText {
  ProfileEncoding encoding = ProfileEncoding::kCodePage;
  // The lines without their ends. Those of a Unicode file hold UTF-8; a lone UTF-16 surrogate
  // is kept in its three-byte form so that the file is written back as it was.
  std::vector<std::string> lines;
  // False for a UTF-16 file of an odd number of bytes: its last byte cannot be written back.
  bool writable = true;
};

// LF, CR LF and a lone CR end a line; CRs just before an LF belong to that line end.
ProfileText DecodeProfileText(std::string_view bytes);

// The lines of text in the code page, split by the same rule; a byte-order mark in them is text.
std::vector<std::string> SplitCodePageLines(std::string_view text);
// The lines, each ended by CR LF, in the file's encoding behind its byte-order mark.
std::string EncodeProfileText(const ProfileText& text);

// Code-page text as a file of the encoding holds it.
std::string ToProfileText(ProfileEncoding encoding, const std::string& codePageText);
// A file's text in the code page; '?' for a character the page lacks or a broken sequence.
std::string FromProfileText(ProfileEncoding encoding, std::string_view fileText);

}  // namespace plenmar
