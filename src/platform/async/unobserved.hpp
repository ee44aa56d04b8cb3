#pragma once

#include <exception>
#include <functional>

namespace plat::async {

// Where failures that nobody awaits end up: faulted tasks dropped unobserved, forgotten tasks
// that fail, and exceptions escaping posted work, timer callbacks and cancellation callbacks.
using UnobservedHandler = std::function<void(std::exception_ptr)>;

// Process-wide and thread-safe. Returns the handler that was installed; an empty handler puts
// the default back.
UnobservedHandler set_unobserved_handler(UnobservedHandler handler);

// Calls the installed handler; a handler that throws is itself reported on the console.
void report_unobserved(std::exception_ptr failure) noexcept;

// One line on std::cerr: the failure's type name and message.
void default_unobserved_handler(std::exception_ptr failure);

}  // namespace plat::async
