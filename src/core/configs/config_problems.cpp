/*
 * Turns a list of problem texts into one exception naming the config, or does nothing when the
 * list is empty.
 */
#include "core/configs/config_problems.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/object.hpp"

namespace zarn::common {

void ThrowIfProblems(std::string_view type, const plat::Object& config, const std::vector<std::string>& problems) {
    if (problems.empty()) return;
    std::string message = plat::format("{0} '{1}' is not usable: ", type, config.name());
    // Problems "a" and "b" end the message as "a; b".
    for (std::size_t i = 0; i < problems.size(); ++i) message += (i ? "; " : "") + problems[i];
    throw plat::InvalidOperationException(message);
}

}  // namespace zarn::common
