#pragma once

#include <exception>

#include "platform/assets/load_handle.hpp"

namespace plat {

// Waits for the load; a failed one is released before its failure goes on to the caller, so
// the caller keeps a handle only to a loaded asset.
template <class T>
async::Task<> await_or_release(LoadHandle<T>& load) {
    std::exception_ptr failure;
    try {
        co_await load.task();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        load.release();
        std::rethrow_exception(failure);
    }
}

}  // namespace plat
