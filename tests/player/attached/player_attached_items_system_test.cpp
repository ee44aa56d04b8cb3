// Items attached to the player's rig from its pool, and stripped on death.
#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "core/tags/data_tags.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "player/attached/player_attached_items_system.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/events/attach_item_event.hpp"
#include "player/model/events/death_event.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/animation/rig_component.hpp"

namespace zarn::tubeway2 {
namespace {

using Points = common::DataTags::AttachPoint;

// Builds a rig with two hand points, a player entity that refers to the rig and the pool, and a
// system group holding the system under test. Tests send events through Frame and read the result
// back through At.
class PlayerAttachedItemsSystemTest : public ::testing::Test {
protected:
    PlayerAttachedItemsSystemTest() : pool(std::make_shared<Pool>(engine)) {
        plat::SceneObject& root = engine.create_object("Rig");
        auto& rig = root.add_component<RigComponent>();
        auto& points = root.add_component<AttachPointsComponent>();
        // Just the two hands are listed. Character_Board is left out, and a later test relies on
        // the rig not having it.
        for (const common::DataTag tag : {Points::Character_Hand_L, Points::Character_Hand_R}) {
            AttachPoint point;
            point.ReferenceTag = tag;
            point.Transform = root.create_child("Point").transform();
            points._attachPoints.push_back(point);
        }
        rig._attachPointsComponent = points;
        rigComponent = &rig;

        const plat::ecs::Entity player = world.new_entity();
        PlayerReferencesComponent& refs = world.pool<PlayerReferencesComponent>().add(player);
        refs.RigComponent = rig;
        refs.Pool = pool;
        references = &refs;

        magnet = plat::SceneObject::create_detached("Magnet");
        // A scale other than 1 on the template, so that the attach test can tell a reset scale
        // from one that was simply copied.
        magnet->transform().set_local_scale(plat::Vec3(3.0f));
        group = std::make_unique<plat::ecs::Systems>(world, &shared);
        group->add(std::make_shared<PlayerAttachedItemsSystem>());
        // Injection and init both come before the first run, which happens in Frame.
        group->inject();
        group->init();
    }

    // Clears the previous events first, so an attach from one call is not handled again in the
    // next. Events are pushed in the order given, with a death after them.
    void Frame(std::initializer_list<AttachItemEvent> events, bool death = false) {
        shared.Events.ResetAll();
        for (const AttachItemEvent& e : events) shared.Events.Push(e);
        if (death) shared.Events.Push(DeathEvent{});
        group->run();
    }
    // Returns null in three cases: the map has not been created yet, it has no entry for the
    // point, or the entry's object can no longer be obtained.
    plat::SceneObject* At(common::DataTag point) {
        if (!references->AttachedItems) return nullptr;
        const auto it = references->AttachedItems->find(point);
        return it == references->AttachedItems->end() ? nullptr : it->second.try_get();
    }

    plat::Engine engine;
    std::shared_ptr<Pool> pool;
    plat::ecs::World world;
    SharedData shared;
    RigComponent* rigComponent = nullptr;
    PlayerReferencesComponent* references = nullptr;
    std::unique_ptr<plat::SceneObject> magnet;
    std::unique_ptr<plat::ecs::Systems> group;
};

TEST_F(PlayerAttachedItemsSystemTest, AttachPlacesAnInstanceOnThePointAndReplacingReturnsTheOldOne) {
    Frame({{magnet.get(), Points::Character_Hand_L, true}});
    plat::SceneObject* first = At(Points::Character_Hand_L);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->active_self());
    // The instance hangs directly on the rig's point with a zero offset, so it follows the hand as
    // the rig moves.
    EXPECT_EQ(first->transform().parent(), rigComponent->GetAttachPoint(Points::Character_Hand_L));
    EXPECT_EQ(first->transform().local_position(), plat::Vec3(0.0f));
    EXPECT_EQ(first->transform().local_scale(), plat::Vec3(1.0f));

    // The old item goes back first, so the pool hands the same instance out again.
    Frame({{magnet.get(), Points::Character_Hand_L, true}});
    EXPECT_EQ(At(Points::Character_Hand_L), first);
    // The new item takes over the old entry, so the point is still counted once.
    EXPECT_EQ(references->AttachedItems->size(), 1u);
}

TEST_F(PlayerAttachedItemsSystemTest, DetachingAnEmptyOrUnlistedPointChangesNothing) {
    Frame({{nullptr, Points::Character_Hand_R, false}});
    // The map is optional, and a detach with nothing attached does not create it.
    EXPECT_FALSE(references->AttachedItems.has_value());
    // Now the map exists but has no entry for the right hand. The detach must neither fail nor
    // touch the left hand's item.
    Frame({{magnet.get(), Points::Character_Hand_L, true}, {nullptr, Points::Character_Hand_R, false}});
    EXPECT_NE(At(Points::Character_Hand_L), nullptr);

    Frame({{nullptr, Points::Character_Hand_L, false}});
    EXPECT_EQ(At(Points::Character_Hand_L), nullptr);
}

TEST_F(PlayerAttachedItemsSystemTest, DeathEmptiesTheMapAndALaterAttachWorksAgain) {
    Frame({{magnet.get(), Points::Character_Hand_L, true}, {magnet.get(), Points::Character_Hand_R, true}});
    // Taken before the death, because At gives null afterwards and the object is still needed to
    // check that it was deactivated.
    plat::SceneObject* item = At(Points::Character_Hand_L);
    ASSERT_NE(item, nullptr);
    Frame({}, true);
    // The map is emptied but still present, so dereferencing it here is valid.
    EXPECT_TRUE(references->AttachedItems->empty());
    EXPECT_FALSE(item->active_self()) << "back in the pool";

    Frame({{magnet.get(), Points::Character_Hand_R, true}});
    EXPECT_NE(At(Points::Character_Hand_R), nullptr);
}

TEST_F(PlayerAttachedItemsSystemTest, AnAttachWithoutTemplateOrToAPointTheRigLacksIsDropped) {
    // The first event has no template and the second names a point the rig does not list. Both go
    // in one frame, and neither may leave an entry.
    Frame({{nullptr, Points::Character_Hand_L, true}, {magnet.get(), Points::Character_Board, true}});
    EXPECT_EQ(At(Points::Character_Hand_L), nullptr);
    EXPECT_EQ(At(Points::Character_Board), nullptr);
}

}  // namespace
}  // namespace zarn::tubeway2
