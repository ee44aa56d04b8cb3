/*
 * Drives one power-up slot: its visibility, its place among its siblings, its bar and its entity
 * in the ECS world. Setup creates the entity, UpdateWidget shows or hides the slot from the time
 * left, and a newly shown slot gets a marker for the duration perk's system. Release removes the
 * entity again and also runs on destruction.
 */
#include "ui/screens/run/powerup_duration_widget.hpp"

#include "platform/anim/animator.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void PowerupDurationWidget::Setup(plat::ecs::World& world) {
    // The world is kept as a raw pointer, so Release has to run before the world goes.
    _ecsWorld = &world;
    const plat::ecs::Entity entity = world.new_entity();
    _ecsPackedEntity = world.pack(entity);
    world.pool<PowerUpDurationWidgetComponent>().add(entity).PowerUpDurationWidget =
        plat::Handle<PowerupDurationWidget>(this);
}

void PowerupDurationWidget::UpdateWidget(float current, float max) {
    plat::SceneObject& slot = owner();
    if (current <= 0.0f) {
        // Only the change to hidden moves the slot, so repeated calls at zero leave the sibling
        // order alone. The bar is not updated on this path.
        if (slot.active_in_hierarchy()) {
            slot.set_active(false);
            slot.transform().set_as_last_sibling();
        }
        return;
    }
    // For a hidden slot, UpdateWidget(3, 10) shows it, moves it to the front and marks it; a
    // following UpdateWidget(2, 10) only moves the bar.
    if (!slot.active_in_hierarchy()) {
        slot.set_active(true);
        slot.transform().set_as_first_sibling();
        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        if (_ecsWorld && _ecsPackedEntity.unpack(*_ecsWorld, entity)) {
            auto& markers = _ecsWorld->pool<PowerUpDurationWidgetActivatedComponent>();
            // A marker from an earlier showing may still be there, since the system leaves markers
            // in place while the perk is inactive; it is reused rather than added twice.
            PowerUpDurationWidgetActivatedComponent* marker = markers.try_get(entity);
            if (!marker) marker = &markers.add(entity);
            marker->PowerUpDurationWidget = plat::Handle<PowerupDurationWidget>(this);
        }
    }
    _slider.Update(current, max, _animator.try_get());
}

void PowerupDurationWidget::TogglePerkUpgradeIcon(bool shown) {
    if (plat::SceneObject* icon = _perkUpgradeIcon.try_get()) icon->set_active(shown);
}

void PowerupDurationWidget::Release() {
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
    if (_ecsWorld && _ecsPackedEntity.unpack(*_ecsWorld, entity)) _ecsWorld->del_entity(entity);
    // With the world forgotten, a second Release does nothing and later updates add no marker.
    _ecsWorld = nullptr;
}

void PowerupDurationWidget::reflect(plat::TypeBuilder<PowerupDurationWidget>& t) {
    t.field("_slider", &PowerupDurationWidget::_slider)
        .field("_animator", &PowerupDurationWidget::_animator)
        .field("_perkUpgradeIcon", &PowerupDurationWidget::_perkUpgradeIcon)
        .method("TogglePerkUpgradeIcon", &PowerupDurationWidget::TogglePerkUpgradeIcon);
}

}  // namespace zarn::tubeway2
