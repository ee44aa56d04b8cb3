/*
 * Mirrors start-up progress on a slider, which is set back to 0 whenever the screen is enabled.
 * Without a live slider, progress reports are ignored.
 */
#include "ui/dialogues/screen_bootstrap.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ScreenBootstrap::OnBootstrapProgress(const BootstrapProgress& progress) {
    // The value is passed on unscaled: a TotalProgress of 0.25 sets the slider to 0.25.
    if (plat::Slider* slider = _progress.try_get()) slider->set_value(progress.TotalProgress);
}

void ScreenBootstrap::OnBootstrapFailure(const BootstrapFailure&) {}

void ScreenBootstrap::on_enable() {
    if (plat::Slider* slider = _progress.try_get()) slider->set_value(0.0f);
}

void ScreenBootstrap::reflect(plat::TypeBuilder<ScreenBootstrap>& t) {
    t.field("_progress", &ScreenBootstrap::_progress, plat::Required);
}

}  // namespace zarn::tubeway2
