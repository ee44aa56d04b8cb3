// Secret stars: one event per touched star, and the perk's trigger when the player has it.
#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/events/secret_star_picked_up.hpp"
#include "pickups/stars/secret_star_pickup_system.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2::testing {
namespace {

TEST(SecretStarPickupSystem, EachStarCarriesTheAssetsMultiplierAndTheDoublerPerkFiresPerStar) {
    struct Case {
        bool perk;
        int stars;
    };
    // Two stars with the perk tell one perk event per star apart from one per run, which a single
    // star could not.
    for (const Case c : {Case{false, 1}, Case{true, 1}, Case{true, 2}}) {
        plat::ecs::World world;
        SharedData shared;
        SecretStarPickUpConfig config;
        // The events must carry this 3 with and without the perk: the system passes the perk on as
        // a flag and leaves the number alone.
        config.Multiplier = 3;
        plat::ecs::Systems systems{world, &shared};
        systems.add(std::make_shared<SecretStarPickupSystem>(config));
        // Injection and init come before the first run. The entities are made later still, so the
        // system has to find them when it runs.
        systems.inject();
        systems.init();
        const plat::ecs::Entity player = world.new_entity();
        if (c.perk) world.pool<SecretStarDoublerPerkComponent>().add(player);
        for (int i = 0; i < c.stars; ++i) {
            const plat::ecs::Entity star = world.new_entity();
            world.pool<SecretStarComponent>().add(star);
            world.pool<TriggeredComponent>().add(star);
        }
        // This entity is triggered but has no SecretStarComponent. A system that looked at the
        // trigger alone would report one event too many.
        world.pool<TriggeredComponent>().add(world.new_entity());  // some other pickup

        systems.run();
        const auto events = shared.Events.All<SecretStarPickedUp>();
        ASSERT_EQ(events.Count(), c.stars) << "perk " << c.perk;
        for (const SecretStarPickedUp& e : events) {
            EXPECT_EQ(e.Multiplier, 3) << "not doubled here";
            EXPECT_EQ(e.HasSecretStarDoublerPerk, c.perk);
        }
        // Without the perk the player never gets this component, so the lookup gives null; with
        // it, both stars' events gather in the one component.
        PerkTriggeredEvents* perkEvents = world.pool<PerkTriggeredEvents>().try_get(player);
        if (!c.perk) {
            EXPECT_EQ(perkEvents, nullptr);
            continue;
        }
        ASSERT_NE(perkEvents, nullptr);
        ASSERT_EQ(perkEvents->Count(), c.stars);
        for (const PerkTriggeredEvent& e : perkEvents->All())
            EXPECT_EQ(e.PerkDataTag, common::DataTags::Perks::Ids_SecretStarDoubler);
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
