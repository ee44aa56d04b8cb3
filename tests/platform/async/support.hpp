#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/async/async.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/time.hpp"

namespace plat::async::testing {

using namespace std::chrono_literals;

// Collects what reaches the unobserved-failure handler for the life of the object.
class CapturedFailures {
public:
    CapturedFailures() {
        previous_ = set_unobserved_handler([this](std::exception_ptr e) {
            std::lock_guard lock(mu_);
            seen_.push_back(type_name_of(e) + ": " + message_of(e));
        });
    }
    ~CapturedFailures() { set_unobserved_handler(previous_); }
    CapturedFailures(const CapturedFailures&) = delete;
    CapturedFailures& operator=(const CapturedFailures&) = delete;

    std::vector<std::string> take() {
        std::lock_guard lock(mu_);
        return std::exchange(seen_, {});
    }

private:
    std::mutex mu_;
    std::vector<std::string> seen_;
    UnobservedHandler previous_;
};

// A runtime over a manual clock, with failures captured; any left over fail the test.
class RuntimeTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(failures.take(), std::vector<std::string>{}) << "unexpected unobserved failures";
    }

    ManualClock clock;
    CapturedFailures failures;
    Runtime rt{clock};
};

// A failure type of the tests' own, to tell "the object as thrown" from anything wrapped.
class ProbeError : public Exception {
public:
    explicit ProbeError(std::string message) : Exception(std::move(message)) {}
    std::string_view type_name() const noexcept override { return "ProbeError"; }
};

inline std::exception_ptr probe(const std::string& message) { return std::make_exception_ptr(ProbeError(message)); }

// "Type: message" of a task's failure, or "ok".
template <class T>
std::string outcome_of(const Task<T>& task) {
    if (!task.is_done()) return "pending";
    auto e = task.exception();
    return e ? type_name_of(e) + ": " + message_of(e) : "ok";
}

}  // namespace plat::async::testing
