#pragma once

#include <span>
#include <string_view>

#include "platform/base/culture.hpp"

// The cultures the platform knows: a closed set taken once from the locale data (its available
// locales, legacy aliases such as "zh-CN" and "iw" included) plus the invariant culture for the
// empty name. Names are BCP 47 tags ("en", "pt-BR", "zh-Hans") of ASCII letters, digits and '-'.
// A well-formed tag that is not listed is not a culture. The cultures live as long as the
// process, so references to them stay valid. Safe from any thread.
namespace plat::text {

// The listed cultures of the locale data, by name; the invariant culture is not among them.
std::span<const Culture> all_cultures();

// The listed culture of that name, ignoring ASCII case; "" gives Culture::invariant().
// CultureNotFoundException for any other name.
const Culture& find_culture(std::string_view name);
// The same without the exception: null when not listed.
const Culture* try_find_culture(std::string_view name) noexcept;

}  // namespace plat::text
