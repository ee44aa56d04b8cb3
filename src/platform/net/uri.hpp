#pragma once

#include <string>
#include <string_view>

namespace plat::net {

// The target URI of a reference resolved against an absolute base URI by the reference
// resolution of RFC 3986 (section 5.2, strict parser; dot segments removed). FormatException when
// the base has no scheme.
std::string resolve_relative(std::string_view base, std::string_view reference);

}  // namespace plat::net
