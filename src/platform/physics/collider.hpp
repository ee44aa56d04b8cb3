#pragma once

#include <cstdint>

#include "platform/base/bounds.hpp"
#include "platform/engine/component.hpp"
#include "platform/physics/world_shape.hpp"

namespace plat {

class PhysicsWorld;
template <class T>
class TypeBuilder;

// Base of the shapes that take part in queries, controller contacts and trigger events. A
// collider counts while it is active and enabled in a scene; its world shape follows its
// transform (position, rotation and scale) at the time of the query.
class Collider : public Component {
public:
    ~Collider() override;

    bool is_trigger() const noexcept { return is_trigger_ && can_be_trigger_; }
    void set_trigger(bool trigger);
    // The object's layer.
    int layer() const noexcept { return owner().layer(); }

    const WorldShape& world_shape() const;
    // The world shape's axis-aligned bounds.
    Bounds bounds() const { return world_shape().bounds; }

    static void reflect(TypeBuilder<Collider>& t);

protected:
    explicit Collider(bool can_be_trigger = true) : can_be_trigger_(can_be_trigger) {}

    virtual WorldShape compute_world_shape() const = 0;
    // Setters of shape fields call it.
    void shape_changed() noexcept;

    void on_enable() override;
    void on_disable() override;

    PhysicsWorld* world() const noexcept { return world_; }

private:
    friend class PhysicsWorld;
    friend class CharacterController;
    // The shape as of the world's last sync, without checking the transform.
    const WorldShape& cached_shape() const noexcept { return shape_; }
    void refresh_shape() const;

    mutable WorldShape shape_;
    mutable std::uint64_t shape_stamp_ = 0;
    mutable bool shape_valid_ = false;
    bool is_trigger_ = false;
    bool can_be_trigger_ = true;
    bool dirty_listed_ = false;  // waits in the world's list of changed shapes
    PhysicsWorld* world_ = nullptr;
};

}  // namespace plat
