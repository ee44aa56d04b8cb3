/*
 * The message quotes the name through excerpt(), while name_ keeps the whole of it for
 * culture_name().
 */
#include "platform/text/culture_not_found_exception.hpp"

#include "platform/base/excerpt.hpp"

namespace plat::text {

CultureNotFoundException::CultureNotFoundException(std::string_view name)
    : ArgumentException("Culture is not supported: '" + excerpt(name) + "' is not a known culture name.", "name"),
      name_(name) {}

}  // namespace plat::text
