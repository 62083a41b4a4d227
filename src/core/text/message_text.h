// What a table text becomes before it is shown: its places filled, a caption made a title.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/message_table.h"

namespace plenmar {

// `text` with "%1".."%9" replaced by the values in order, in one pass: a value that itself
// holds "%2" (a file name) is not filled again. A place without a value is kept as written.
std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> values);

// Entry `id` of `m`, filled.
std::string FillMessage(const MessageTable& m, MessageId id,
                        std::initializer_list<std::string_view> values);

// A menu caption as a window title: its mnemonic marks ("&&" is a plain "&") and the dots
// that say a dialog follows taken away, blanks trimmed.
std::string TitleOfCaption(std::string_view caption);

// "Could not save <path>: <reason>" from the table, for the errno of a failed write.
std::string WriteFailureText(const MessageTable& m, const std::string& path, int error);

}  // namespace plenmar
