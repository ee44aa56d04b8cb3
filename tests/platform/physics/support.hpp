#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/physics_world.hpp"

namespace plat::testing {

inline constexpr int kCharacterLayer = 8;
inline constexpr int kGroundLayer = 9;
inline constexpr int kObstacleLayer = 12;

// Records every contact of its controller, with the controller's position when it came.
class HitRecorder final : public Component, public IControllerHitReceiver {
public:
    struct Record {
        std::string object;
        ControllerHit hit;
        Vec3 position{0.0f};  // of the controller's object at the callback
        int step = 0;         // the move it came in
    };
    std::vector<Record> records;
    int step = 0;

    void on_controller_hit(const ControllerHit& hit) override {
        records.push_back(Record{hit.object->name(), hit, transform().position(), step});
    }
    std::vector<Record> of(const std::string& object) const {
        std::vector<Record> out;
        for (const Record& r : records)
            if (r.object == object) out.push_back(r);
        return out;
    }
};

// An engine with a physics world and helpers to lay out boxes and a runner-sized controller.
class PhysicsScene {
public:
    PhysicsScene() : world(PhysicsWorld::of(engine)) {}

    BoxCollider& box(const std::string& name, const Vec3& min, const Vec3& max, int layer = kObstacleLayer,
                     bool trigger = false) {
        SceneObject& o = engine.create_object(name);
        o.set_layer(layer);
        o.transform().set_position((min + max) * 0.5f);
        auto& c = o.add_component<BoxCollider>();
        c.set_size(max - min);
        c.set_trigger(trigger);
        return c;
    }
    BoxCollider& ground(float top = 0.0f) {
        return box("Ground", Vec3(-20, top - 1, -50), Vec3(20, top, 400), kGroundLayer);
    }

    // The player's controller: radius 0.3, height 1.35 standing on its pivot.
    CharacterController& runner(const Vec3& position) {
        SceneObject& o = engine.create_object("Player");
        o.set_layer(kCharacterLayer);
        o.transform().set_position(position);
        auto& c = o.add_component<CharacterController>();
        c.set_radius(0.3f);
        c.set_height(1.35f);
        c.set_center(Vec3(0.0f, 0.675f, 0.0f));
        c.set_slope_limit(70.0f);
        c.set_step_offset(0.3f);
        c.set_skin_width(0.08f);
        c.set_min_move_distance(0.0f);
        recorder = &o.add_component<HitRecorder>();
        return c;
    }

    // Fixed steps of 1/120 s as the player's move step takes them: gravity -30, vertical speed
    // held at -1 while grounded.
    void run(CharacterController& c, int steps, float vx, float vz, float* vy = nullptr) {
        constexpr float dt = 1.0f / 120.0f;
        float own = 0.0f;
        float& v = vy ? *vy : own;
        for (int i = 0; i < steps; ++i) {
            v += dt * -30.0f;
            if (c.is_grounded() && v < -1.0f) v = -1.0f;
            ++recorder->step;
            c.move(Vec3(vx, v, vz) * dt);
        }
    }

    Engine engine;
    PhysicsWorld& world;
    HitRecorder* recorder = nullptr;
};

class PhysicsTest : public ::testing::Test, public PhysicsScene {};

}  // namespace plat::testing
