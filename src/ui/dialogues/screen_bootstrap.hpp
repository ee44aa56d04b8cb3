#pragma once

#include "bootstrap/framework/i_bootstrap_watcher.hpp"
#include "platform/ui/slider.hpp"
#include "ui/model/ui_screen.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The boot screen: the slider shows start-up's total progress (authored range 0 to 1) from 0 at
// its showing; failures leave it where it is.
class ScreenBootstrap final : public UIScreen, public IBootstrapWatcher {
public:
    void OnBootstrapProgress(const BootstrapProgress& progress) override;
    void OnBootstrapFailure(const BootstrapFailure& failure) override;

    static void reflect(plat::TypeBuilder<ScreenBootstrap>& t);

protected:
    void on_enable() override;

private:
    plat::Handle<plat::Slider> _progress;
};

}  // namespace zarn::tubeway2
