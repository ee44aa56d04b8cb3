#pragma once

#include <functional>
#include <memory>

#include "core/log/log.hpp"

namespace zarn::ads {

class AdDispatcher;

// The request manager's dispatcher; null when there is no initialised request manager. Main
// thread.
std::shared_ptr<AdDispatcher> CurrentAdDispatcher();

// Hands an ad object's listener call to the dispatcher, which runs it on the main thread; from
// any thread. Without a dispatcher (the ad was made without an initialised manager) or when its
// queue is full, the call is dropped with an error on the logger.
void EnqueueOnAdDispatcher(AdDispatcher* dispatcher, const common::Log& logger, std::function<void()> action);

}  // namespace zarn::ads
