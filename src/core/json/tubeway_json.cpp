/*
 * Parses the compact text and writes it out again with two-space indentation.
 */
#include "core/json/tubeway_json.hpp"

#include "platform/sys/json.hpp"

namespace zarn::common::TubewayJson {

std::string Prettify(std::string_view compact) { return plat::sys::parse_json(compact).dump(2); }

}  // namespace zarn::common::TubewayJson
