#pragma once

#include <string>
#include <string_view>

// Internal to the text library: UTF-8 and UTF-16 conversions for the locale library's calls.
namespace plat::text::detail {

// Ill-formed sequences become U+FFFD.
std::u16string to_utf16(std::string_view text);
std::string to_utf8(std::u16string_view text);

}  // namespace plat::text::detail
