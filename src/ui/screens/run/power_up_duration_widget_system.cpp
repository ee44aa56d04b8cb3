/*
 * Deletes each visited marker even if its slot is gone, so one activation is handled once and
 * stale markers do not pile up.
 */
#include "ui/screens/run/power_up_duration_widget_system.hpp"

namespace zarn::tubeway2 {

void PowerUpDurationWidgetSystem::run(plat::ecs::Systems&) {
    if (_doublers->empty()) return;
    for (const plat::ecs::Entity e : _activated) {
        if (PowerupDurationWidget* slot = _markers->get(e).PowerUpDurationWidget.try_get())
            slot->TogglePerkUpgradeIcon(true);
        _markers->del(e);
    }
}

}  // namespace zarn::tubeway2
