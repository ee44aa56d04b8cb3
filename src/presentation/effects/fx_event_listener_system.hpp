#pragma once

#include <string_view>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "core/log/log.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/configs/vfx_theme_config.hpp"
#include "presentation/model/fx/fx_event.hpp"
#include "presentation/model/fx/vfx_component.hpp"

namespace zarn::tubeway2 {

class FxConfig;

// Plays the entities' buffered effects: the visual part through the entity's effect theme, at
// the theme entry's attach point, one instance per entity and effect made once and reused; the
// camera shake and the sound as events on the gameplay bus.
class FxEventListenerSystem final : public common::EcsSystem<FxEventListenerSystem>,
                                    public common::IEcsLoadSystem,
                                    public plat::ecs::IRun,
                                    public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "FxEventListenerSystem";

    FxEventListenerSystem(common::Log log, const FxConfig& config);

    // Loads the effect themes in order; a failed load ends the step with its error, the themes
    // loaded before it kept.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    // Releases the themes.
    void destroy(plat::ecs::Systems& systems) override;

    const std::vector<const VfxThemeConfig*>& Themes() const { return _themes; }

private:
    using FxEvents = common::event::EventComponent<FxEvent>;

    void Play(VfxComponent& vfx, const FxEvent& event);
    void Stop(VfxComponent& vfx, const FxEvent& event);
    // The name of the listener's object; "(none)" without a listener.
    std::string ListenerName(const VfxComponent& vfx) const;

    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<VfxComponent, FxEvents>> _entities{this};
    plat::ecs::InjectPool<VfxComponent> _vfx{this};
    plat::ecs::InjectPool<FxEvents> _fxEvents{this};

    common::Log _log;
    const FxConfig& _config;
    std::vector<plat::LoadHandle<VfxThemeConfig>> _handles;
    std::vector<const VfxThemeConfig*> _themes;
};

}  // namespace zarn::tubeway2
