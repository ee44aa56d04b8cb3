/*
 * Clicks an async button built from an authored node and checks what runs, in what order, and when
 * the button can be clicked again. The authored reaction and the handlers added in code write to
 * the same screen trace, so one list shows how they interleave. Frames pass only when a test asks
 * the harness for them, which keeps a waiting handler pending until then.
 */
#include "ui/widgets/ui_async_button.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/functions.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/ui/button.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::testing::ObjectNode;

// A button whose authored reaction notes "reaction".
class AsyncButtonTest : public UITest {
protected:
    AsyncButtonTest() {
        // The listener's reference 2 is the id given to the Recorder, whose Note method receives
        // the text "reaction".
        plat::SceneObject& o = Build(ObjectNode("Play")
                                         .id(1)
                                         .component("Recorder", "{}", 2)
                                         .component("Button")
                                         .component("UIAsyncButton", R"({"_calls": {"listeners": [
                                             {"target": {"ref": 2}, "method": "Note", "arg": "reaction"}]}})"));
        object = &o;
        button = o.get_component<plat::Button>();
        async = o.get_component<UIAsyncButton>();
    }

    // A handler that notes whether the button could be clicked while it ran, then waits for
    // the next frame.
    UIAsyncListener Waiting(std::string name) {
        // A coroutine lambda reads its captures from the lambda object, so the stored listener has
        // to outlive the wait: name is used again after it.
        return [this, name](plat::async::CancellationToken token) -> plat::async::Task<> {
            ScreenTrace().push_back(name + (button->interactable() ? " (interactable)" : " (blocked)"));
            co_await plat::async::next_frame(token);
            ScreenTrace().push_back(name + " done");
        };
    }

    plat::SceneObject* object = nullptr;
    plat::Button* button = nullptr;
    UIAsyncButton* async = nullptr;
};

TEST_F(AsyncButtonTest, WithoutHandlersAClickReEnablesAtOnceAndRaisesTheReactionsOnce) {
    button->click();
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(ScreenTrace(), std::vector<std::string>{"reaction"});
}

TEST_F(AsyncButtonTest, HandlersRunInTurnWhileTheButtonIsBlocked) {
    async->onClick().AddListener(Waiting("first"));
    async->onClick().AddListener(Waiting("second"));
    button->click();
    EXPECT_FALSE(button->interactable());
    // No frame has passed yet: the first handler runs inside the click up to its wait, then the
    // reaction is raised.
    EXPECT_EQ(ScreenTrace(), (std::vector<std::string>{"first (blocked)", "reaction"}));
    button->click();  // blocked: ignored
    // Each handler waits one frame and the second starts only after the first is done, so three
    // frames cover both.
    harness.frames(3);
    EXPECT_EQ(ScreenTrace(), (std::vector<std::string>{"first (blocked)", "reaction", "first done", "second (blocked)",
                                                       "second done"}));
    EXPECT_TRUE(button->interactable());
}

TEST_F(AsyncButtonTest, AFailingHandlerIsLoggedAndTheButtonComesBack) {
    async->onClick().AddListener([](plat::async::CancellationToken) -> plat::async::Task<> {
        throw plat::InvalidOperationException("the shop is closed");
        // Never reached, but it makes the lambda a coroutine, so the throw comes from the task's
        // body and not from a plain call.
        co_return;
    });
    async->onClick().AddListener(Waiting("later"));
    // Capturing starts before the click, since the handler throws without waiting for a frame.
    plat::testing::LogCapture log;
    button->click();
    harness.frame();
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(log.contains("Error while calling click handler:"));
    EXPECT_TRUE(log.contains("the shop is closed")) << "the failure follows as an exception entry";
    EXPECT_EQ(ScreenTrace(), std::vector<std::string>{"reaction"}) << "later handlers are skipped";
}

TEST_F(AsyncButtonTest, DeactivationCancelsARunningHandlerAndRemovesTheListeners) {
    bool canceled = false;
    async->onClick().AddListener([&](plat::async::CancellationToken token) -> plat::async::Task<> {
        try {
            // The condition is never true, so only a cancellation can end this wait.
            co_await plat::async::wait_until([] { return false; }, token);
        } catch (const plat::OperationCanceledException&) {
            canceled = true;
            // Passed on so that the task ends as canceled; swallowing it would make the handler
            // look finished.
            throw;
        }
    });
    button->click();
    EXPECT_FALSE(button->interactable());
    plat::testing::LogCapture log;
    object->set_active(false);
    harness.frame();
    EXPECT_TRUE(canceled) << "the handler saw the cancellation through its token";
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(button->on_click().listener_count(), 0u) << "the code-added listeners are gone";
    EXPECT_EQ(button->on_click().persistent_listeners().size(), 0u);

    object->set_active(true);
    ScreenTrace().clear();
    // Drops the endless handler, which is still registered here and would start again on the next
    // click.
    async->onClick().RemoveAllListeners();
    button->click();
    EXPECT_EQ(ScreenTrace(), std::vector<std::string>{"reaction"}) << "listening again once active";
}

TEST_F(AsyncButtonTest, AClickOutlivingItsButtonTouchesNothing) {
    async->onClick().AddListener([](plat::async::CancellationToken token) -> plat::async::Task<> {
        // The wait is three frames and the test runs four, so "done" would appear if the handler
        // survived its button.
        co_await plat::async::delay_frames(3, token);
        ScreenTrace().push_back("done");
    });
    button->click();
    object->destroy();
    harness.frames(4);
    EXPECT_EQ(ScreenTrace(), std::vector<std::string>{"reaction"}) << "canceled with its widget";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
