#pragma once

#include <exception>
#include <string_view>

#include "core/log/log.hpp"

namespace zarn::tubeway2 {

// A consent step's failure while its screen showed: the heading, " - Type: <type>" and
// " - Message: <message>", as warnings; start-up goes on without the answer.
void WarnConsentFlowFailure(const common::Log& log, std::string_view heading, const std::exception_ptr& failure);

}  // namespace zarn::tubeway2
