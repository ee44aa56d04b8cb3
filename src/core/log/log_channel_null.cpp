/*
 * Names the null channel through a static string, so the returned reference stays valid.
 */
#include "core/log/log_channel_null.hpp"

namespace zarn::common {

const std::string& LogChannelNull::Name() const {
    static const std::string name = "null";
    return name;
}

}  // namespace zarn::common
