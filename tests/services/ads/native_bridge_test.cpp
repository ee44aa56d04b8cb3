// The native bridge: a request goes out with the bridge object's name, native code answers by
// calling OnActionComplete on that object by name, and the answer (or a Cancel for one that does
// not parse) reaches the request's callback with the request's id.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/method_arg.hpp"
#include "platform/engine/type_registry.hpp"
#include "services/ads/ads_test_support.hpp"
#include "services/ads/native_bridge_service.hpp"

namespace zarn::ads::testing {
namespace {

class TestNativeResponse final : public NativeServiceResponse {};

// Records the object name native code is to answer to.
class TestNativeRequest final : public NativeServiceRequest<TestNativeResponse> {
public:
    using NativeServiceRequest::NativeServiceRequest;
    void Execute(const std::string& bridgeObjectName) override { SentTo = bridgeObjectName; }
    std::string SentTo;
};

class TestBridge final : public NativeBridgeHelper<TestBridge> {
public:
    static void reflect(plat::TypeBuilder<TestBridge>& t) {
        t.method("OnActionComplete", &TestBridge::OnActionComplete);
    }
};

using TestBridgeService = NativeBridgeService<TestNativeRequest, TestNativeResponse, TestBridge>;

class NativeBridge : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        harness->engine().type_registry().component<TestBridge>("TestBridge");
        // The bridge logs on the manager's logger, which Initialize keeps even when it refuses.
        Manager().Initialize(Logger(), nullptr, false);
        channel->Forget();
        service.emplace();
    }
    void TearDown() override {
        service.reset();
        AdsTest::TearDown();
    }

    // Sends a request and answers it as native code does, by the object's name.
    std::optional<TestNativeResponse> RoundTrip(const std::string& json) {
        std::optional<TestNativeResponse> answer;
        auto request = std::make_shared<TestNativeRequest>(
            [&](const TestNativeResponse& response) { answer = response; }, nullptr, 0, 5);
        service->EnqueueRequest(request);
        Frames([&] { return !request->SentTo.empty(); });
        plat::SceneObject* bridge = nullptr;
        for (plat::SceneObject* object : harness->engine().find_objects_of_type<plat::SceneObject>(true))
            if (object->name() == request->SentTo) bridge = object;
        EXPECT_NE(bridge, nullptr) << "no object named " << request->SentTo;
        if (!bridge) return std::nullopt;
        EXPECT_EQ(plat::send_message(*bridge, "OnActionComplete", plat::MethodArg(json)), 1u);
        Frames([&] { return answer.has_value(); });
        return answer;
    }
    void Frames(const std::function<bool()>& done) {
        for (int i = 0; i < 120 && !done(); ++i) {
            harness->frame();
            service->Update();
        }
    }

    std::optional<TestBridgeService> service;
};

TEST_F(NativeBridge, AnAnswerThatDoesNotParseIsACancelWithTheReason) {
    EXPECT_EQ(service->GenerateNewResponse(ResponseStatus::Success, 1).Status, ResponseStatus::Success)
        << "nothing arrived yet: a new response";
    for (const char* json : {"not json", "{\"Status\": \"fine\"}", "{\"Status\": 7}", "[1]"}) {
        service->OnReceivedResponseFromBridge(json);
        const TestNativeResponse parsed = service->GenerateNewResponse(ResponseStatus::Success, 4);
        EXPECT_EQ(parsed.Status, ResponseStatus::Cancel) << json;
        EXPECT_EQ(parsed.error, "Could not parse result") << json;
        EXPECT_EQ(parsed.Id, 4);
        const auto lines = channel->Starting(
            "error: NativeBridgeService OnReceivedResponseFromBridge exception: Could not parse result ");
        EXPECT_EQ(lines.size(), 1u) << json;
        channel->Forget();
    }
    // Through the service a Cancel ends the request without a callback.
    EXPECT_FALSE(RoundTrip("{oops").has_value());
}

TEST_F(NativeBridge, AParsedAnswerTakesTheRequestsIdAndKeepsItsStatus) {
    const auto success = RoundTrip(R"({"Status": 1, "Id": 99, "error": "", "ElapsedTimeMS": 7, "extra": [1, {}]})");
    ASSERT_TRUE(success.has_value());
    EXPECT_EQ(success->Status, ResponseStatus::Success);
    EXPECT_EQ(success->Id, 1) << "the request's id, not the answer's";
    EXPECT_EQ(success->ElapsedTimeMS >= 0, true);

    const auto timeout = RoundTrip(R"({"Status": 0, "error": "busy"})");
    ASSERT_TRUE(timeout.has_value()) << "a timeout without retries left is delivered";
    EXPECT_EQ(timeout->Status, ResponseStatus::Timeout);
    EXPECT_EQ(timeout->error, "busy");
    EXPECT_EQ(timeout->Id, 2);

    const auto defaults = RoundTrip(R"({})");
    ASSERT_TRUE(defaults.has_value()) << "absent fields keep a new response's values";
    EXPECT_EQ(defaults->Status, ResponseStatus::Timeout);
    EXPECT_EQ(defaults->error, "");
    EXPECT_TRUE(channel->Starting("error: ").empty());

    TestBridge* bridge = service->Bridge();
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(harness->engine().scenes().is_persistent(bridge->owner())) << "kept for the rest of the run";
    EXPECT_EQ(bridge->owner().hide_flags(), plat::HideFlags::Hidden | plat::HideFlags::NotSaved);
}

}  // namespace
}  // namespace zarn::ads::testing
