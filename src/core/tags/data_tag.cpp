/*
 * Builds the readable text of a tag: id 12 gives "DataTag(12)".
 */
#include "core/tags/data_tag.hpp"

#include "platform/base/format.hpp"

namespace zarn::common {

std::string DataTag::ToString() const { return plat::format("DataTag({0})", _id); }

}  // namespace zarn::common
