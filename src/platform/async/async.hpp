#pragma once

// Everything of the async runtime in one include.
#include "platform/async/cancellation.hpp"
#include "platform/async/context.hpp"
#include "platform/async/frames.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/lifetime.hpp"
#include "platform/async/runtime.hpp"
#include "platform/async/semaphore.hpp"
#include "platform/async/task.hpp"
#include "platform/async/timers.hpp"
#include "platform/async/unobserved.hpp"
#include "platform/async/when_all.hpp"
