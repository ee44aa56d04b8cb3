/*
 * Stores the values that build and client environments have in common, moving both strings into
 * the record.
 */
#include "core/build/base_environment.hpp"

#include <utility>

namespace zarn::common {

BaseEnvironment::BaseEnvironment(std::string id, std::int32_t priority, std::string define, bool builtIn)
    : id(std::move(id)),
      priority(priority),
      builtInEnvironment(builtIn),
      environmentScriptingDefine(std::move(define)) {}

}  // namespace zarn::common
