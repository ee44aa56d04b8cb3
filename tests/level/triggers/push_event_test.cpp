/*
 * Checks that configuring a PushEvent again on the same object rebuilds its list of push events
 * instead of adding to it.
 */
#include "level/model/triggers/push_event.hpp"

#include <gtest/gtest.h>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/triggers/i_push_event.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::tubeway2::testing {
namespace {

class FlashTrigger final : public plat::Component, public IPushEvent {
public:
    void Push(SharedData&) const override {}
};

TEST(PushEvent, EachSpawnListsTheObjectsPushEventsAfresh) {
    plat::testing::EngineHarness harness;
    SharedData shared;
    plat::SceneObject& object = harness.engine().create_object("ThemeTrigger");
    auto& list = object.add_component<PushEvent>();
    object.add_component<FlashTrigger>();
    object.add_component<FlashTrigger>();
    // Both FlashTriggers are attached before the loop, so every pass expects 2; a list that only
    // grew would hold 4 after the second pass.
    for (int spawn = 0; spawn < 3; ++spawn) {
        list.Configure(shared);
        EXPECT_EQ(list.PushEventComps.size(), 2u) << "pooled content spawned again must not pile up entries";
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
