/*
 * Runs the despawn system against a scene of box colliders and checks which level objects a single
 * DespawnEvent clears. An event with an empty handle is the revive form and clears ahead of its
 * position, while one that names a hit box clears from that box. The tests place obstacles, push
 * one event through Frame and read the counters on the obstacle roots. The reach depends on
 * Normalized in the one Speed component, which the tests set through a pointer kept by the
 * fixture.
 */
#include "player/death/despawn_after_hit_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level/model/content/base_level_data.hpp"
#include "level/model/pool/despawn_root.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "player/model/events/despawn_event.hpp"

namespace zarn::tubeway2 {
namespace {

// Counts the generator's despawn calls instead of hiding anything.
class CountingLevelData final : public BaseLevelData {
public:
    void Despawn(plat::ecs::World&, LevelGenerationComponent&) override { ++Despawned; }
    int Despawned = 0;
};

class DespawnAfterHitTest : public ::testing::Test {
protected:
    static constexpr int GroundLayer = 9;

    DespawnAfterHitTest() {
        group->add(std::make_shared<DespawnAfterHitSystem>(common::Log::Null()));
        group->inject();
        group->init();
        // Despawn takes a LevelGenerationComponent by reference, so the world needs an entity that
        // holds one.
        world.pool<LevelGenerationComponent>().add(world.new_entity());
        speedEntity = world.new_entity();
        speed = &world.pool<Speed>().add(speedEntity);
    }
    // A level object at the root with a box collider child from min to max.
    CountingLevelData& Obstacle(const std::string& name, const plat::Vec3& min, const plat::Vec3& max, int layer = 0,
                                bool trigger = false) {
        plat::SceneObject& root = engine.create_object(name);
        auto& data = root.add_component<CountingLevelData>();
        AddBox(root, min, max, layer, trigger);
        return data;
    }
    plat::BoxCollider& AddBox(plat::SceneObject& parent, const plat::Vec3& min, const plat::Vec3& max, int layer = 0,
                              bool trigger = false) {
        plat::SceneObject& child = engine.create_object(parent.name() + " box", &parent.transform());
        child.set_layer(layer);
        // The box is centred on its object, so the midpoint and the difference of the corners
        // restore min to max: z 129 to 129.5 gives centre 129.25 and size 0.5. This holds because
        // the parents used here stay at the origin.
        child.transform().set_position((min + max) * 0.5f);
        auto& box = child.add_component<plat::BoxCollider>();
        box.set_size(max - min);
        box.set_trigger(trigger);
        return box;
    }
    // The reset has to come before the push, or the system would find no event. It also drops the
    // event of the previous frame, so each run answers one event.
    void Frame(const DespawnEvent& event) {
        shared.Events.ResetAll();
        shared.Events.Push(event);
        group->run();
    }

    plat::Engine engine;
    plat::ecs::World world;
    SharedData shared;
    // Built on references to world and shared, so it is declared after them and destroyed before
    // them.
    std::unique_ptr<plat::ecs::Systems> group = std::make_unique<plat::ecs::Systems>(world, &shared);
    Speed* speed = nullptr;
    plat::ecs::Entity speedEntity = plat::ecs::kNoEntity;
};

TEST_F(DespawnAfterHitTest, ReviveClearsAheadScaledBySpeed) {
    // Player at z 100: the box reaches 2 (n + 1) 15 ahead, 15 to each side and 8 up.
    struct Case {
        float normalized;
        float z;
        bool cleared;
    };
    // From z 100 the reach is 30 at speed 0 and 60 at speed 1, so the box ends at 130 and 160.
    // Each pair has one obstacle starting just inside that end and one just outside.
    const Case cases[] = {{0.0f, 129.0f, true}, {0.0f, 131.5f, false}, {1.0f, 159.0f, true}, {1.0f, 161.5f, false}};
    int i = 0;
    for (const Case& c : cases) {
        speed->Normalized = c.normalized;
        CountingLevelData& o = Obstacle("o" + std::to_string(i++), {-1, 0, c.z}, {1, 1, c.z + 0.5f});
        Frame(DespawnEvent{{}, plat::Vec3(0.0f, 0.0f, 100.0f)});
        EXPECT_EQ(o.Despawned, c.cleared ? 1 : 0) << c.normalized << " at z " << c.z;
        // Takes this obstacle out of the scene, so the next case is judged with its own obstacle
        // alone.
        o.scene_object().set_active(false);
    }
}

TEST_F(DespawnAfterHitTest, ForgivenHitClearsAllLanesFromTheNearEnd) {
    plat::SceneObject& hitRoot = engine.create_object("hit");
    CountingLevelData& hit = hitRoot.add_component<CountingLevelData>();
    // The event names the child that has the collider, not the root with the counter, so the
    // system has to climb from one to the other.
    plat::SceneObject& hitBox = AddBox(hitRoot, {-1, 0, 50}, {1, 2, 52}).scene_object();
    CountingLevelData& farLane = Obstacle("far lane", {8, 0, 70}, {9.5f, 1, 71});
    // The hit box starts at z 50, so 30 units end at 80 and miss 80.5. Measured from the box
    // centre at 51 they would end at 81 and clear it.
    CountingLevelData& beyond = Obstacle("beyond", {-1, 0, 80.5f}, {1, 1, 82});
    // Both this box and the trigger below lie within the reach, so only the layer and the trigger
    // flag can spare them.
    CountingLevelData& ground = Obstacle("ground", {-5, -1, 55}, {5, 0.5f, 60}, GroundLayer);
    CountingLevelData& trigger = Obstacle("trigger", {-1, 0, 60}, {1, 1, 61}, 0, true);
    speed->Normalized = 0.0f;
    Frame(DespawnEvent{plat::Handle<plat::SceneObject>(&hitBox), plat::Vec3(0.0f)});
    EXPECT_EQ(hit.Despawned, 1);
    EXPECT_EQ(farLane.Despawned, 1);
    EXPECT_EQ(beyond.Despawned, 0) << "30 units from the near end at speed 0";
    EXPECT_EQ(ground.Despawned, 0);
    EXPECT_EQ(trigger.Despawned, 0);
    // With 40 units the far end moves from 80 to 90, past 80.5. The other counters may have risen
    // again in this second frame, so only this one is checked.
    speed->Normalized = 3.0f;
    Frame(DespawnEvent{plat::Handle<plat::SceneObject>(&hitBox), plat::Vec3(0.0f)});
    EXPECT_EQ(beyond.Despawned, 1) << "40 units at speed 1 or more";
}

TEST_F(DespawnAfterHitTest, RootsAreFoundOnceAndParentlessCollidersSkipped) {
    // Two colliders of one object under a DespawnRoot chain: the outer root despawns once.
    plat::SceneObject& outer = engine.create_object("outer");
    outer.add_component<DespawnRoot>();
    auto& outerData = outer.add_component<CountingLevelData>();
    plat::SceneObject& inner = engine.create_object("inner", &outer.transform());
    inner.add_component<DespawnRoot>();
    auto& innerData = inner.add_component<CountingLevelData>();
    plat::SceneObject& part = engine.create_object("part", &inner.transform());
    AddBox(part, {-1, 0, 110}, {1, 1, 111});
    AddBox(part, {-1, 0, 112}, {1, 1, 113});
    plat::SceneObject& lone = engine.create_object("lone");
    lone.add_component<CountingLevelData>();
    // The box lies 15 units ahead of the player, well within the reach of 30, so the missing
    // parent is what keeps the count at 0.
    lone.add_component<plat::BoxCollider>().set_size(plat::Vec3(1.0f));
    lone.transform().set_position(plat::Vec3(0.0f, 0.5f, 115.0f));
    auto& loneData = *lone.get_component<CountingLevelData>();

    Frame(DespawnEvent{{}, plat::Vec3(0.0f, 0.0f, 100.0f)});
    EXPECT_EQ(outerData.Despawned, 1);
    EXPECT_EQ(innerData.Despawned, 0);
    EXPECT_EQ(loneData.Despawned, 0);
}

// The obstacle is only 5 units ahead and would be cleared at any speed, so the count of 0 comes
// from the missing Speed. The fixture's speed pointer must not be used once the entity is gone.
TEST_F(DespawnAfterHitTest, NoSpeedEntityNoAnswer) {
    world.del_entity(speedEntity);
    CountingLevelData& o = Obstacle("o", {-1, 0, 105}, {1, 1, 106});
    Frame(DespawnEvent{{}, plat::Vec3(0.0f, 0.0f, 100.0f)});
    EXPECT_EQ(o.Despawned, 0);
}

}  // namespace
}  // namespace zarn::tubeway2
