#include "platform/async/lifetime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/async/functions.hpp"
#include "support.hpp"

namespace plat::async::testing {
namespace {

// A game object whose member coroutine awaits on its own behalf. Every await uses the scope's
// token, so destroying the object ends the coroutine before it can touch freed members.
class Owner {
public:
    enum class Wait { Delay, NextFrame, DelayFrames, WaitUntil, CompletionSource };

    explicit Owner(Wait wait) : wait_(wait) {}

    Task<> live(TaskCompletionSource<> gate) {
        const CancellationToken token = scope_.token();
        for (;;) {
            switch (wait_) {
                case Wait::Delay: co_await delay(std::chrono::milliseconds(100), token); break;
                case Wait::NextFrame: co_await next_frame(token); break;
                case Wait::DelayFrames: co_await delay_frames(2, token); break;
                case Wait::WaitUntil: co_await wait_until([this] { return *counter_ % 3 == 0; }, token); break;
                case Wait::CompletionSource: co_await with_cancellation(gate.task(), token); break;
            }
            ++*counter_;  // touches the object: must never run once it is gone
            text_ += ".";
        }
    }

private:
    Wait wait_;
    std::unique_ptr<int> counter_ = std::make_unique<int>(1);
    std::string text_ = std::string(64, 'x');  // heap memory ASan watches
    LifetimeScope scope_;                      // last: destroyed (and so canceled) first
};

class LifetimeTest : public RuntimeTest {};

TEST_F(LifetimeTest, DestroyedOwnerEndsItsCoroutineCanceled) {
    struct Case {
        const char* name;
        Owner::Wait wait;
    };
    const Case cases[] = {
        {"delay", Owner::Wait::Delay},
        {"next_frame", Owner::Wait::NextFrame},
        {"delay_frames", Owner::Wait::DelayFrames},
        {"wait_until", Owner::Wait::WaitUntil},
        {"completion source", Owner::Wait::CompletionSource},
    };
    for (const Case& c : cases) {
        TaskCompletionSource<> gate;  // never completed while the owner lives
        auto owner = std::make_unique<Owner>(c.wait);
        Task<> running = owner->live(gate);
        for (int i = 0; i < 3; ++i) {
            clock.advance(std::chrono::milliseconds(100));
            rt.run_frame();
        }
        EXPECT_FALSE(running.is_done()) << c.name;
        owner.reset();
        for (int i = 0; i < 3; ++i) {
            clock.advance(std::chrono::milliseconds(100));
            rt.run_frame();
        }
        gate.set_result();  // a late completion reaches nothing
        EXPECT_TRUE(running.is_canceled()) << c.name;
        EXPECT_EQ(rt.timers().pending(), 0u) << c.name;
        EXPECT_EQ(rt.frames().pending(), 0u) << c.name;
    }
}

}  // namespace
}  // namespace plat::async::testing
