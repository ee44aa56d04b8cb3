#pragma once

#include <exception>
#include <string_view>

#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

class ProfileService;

// A consent step's failure while its screen showed: the heading, " - Type: <type>" and
// " - Message: <message>", as warnings; start-up goes on without the answer.
void WarnConsentFlowFailure(const common::Log& log, std::string_view heading, const std::exception_ptr& failure);

// The data and ads steps ask nothing once a decision is stored, and record a player too young
// to be asked as NotAsked; a failed write of that fails the item. True when the step is over.
plat::async::Task<bool> DecidedWithoutAsking(ProfileService& profile, plat::async::CancellationToken token);

}  // namespace zarn::tubeway2
