#pragma once

#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "ui/widgets/ui_slider.hpp"

namespace plat {
class Animator;
template <class T>
class TypeBuilder;
namespace ecs {
class World;
}
}  // namespace plat

namespace zarn::tubeway2 {

// A power-up slot of the run screen: visible while its power-up lasts, with a bar of the time
// left, and a perk-upgrade icon that the power-up duration perk shows. Its own entity carries
// it for the duration perk's system.
class PowerupDurationWidget final : public plat::Component {
public:
    // Makes the slot's entity in the world.
    void Setup(plat::ecs::World& world);
    // Hides the slot (last among its siblings) at no time left; shows it (first, with an
    // activation marker) when time starts, and moves the bar while time is left.
    void UpdateWidget(float current, float max);
    void TogglePerkUpgradeIcon(bool shown);
    // Deletes the slot's entity and forgets the world, for a slot that may outlive it.
    void Release();

    static void reflect(plat::TypeBuilder<PowerupDurationWidget>& t);

protected:
    void on_destroy() override { Release(); }

private:
    UISlider _slider;
    plat::Handle<plat::Animator> _animator;
    plat::Handle<plat::SceneObject> _perkUpgradeIcon;
    plat::ecs::PackedEntity _ecsPackedEntity{};
    plat::ecs::World* _ecsWorld = nullptr;
};

// On a slot's own entity for the slot's lifetime.
struct PowerUpDurationWidgetComponent {
    plat::Handle<PowerupDurationWidget> PowerUpDurationWidget;
};

// Added when a slot becomes visible; taken by the duration perk's system.
struct PowerUpDurationWidgetActivatedComponent {
    plat::Handle<PowerupDurationWidget> PowerUpDurationWidget;
};

}  // namespace zarn::tubeway2
