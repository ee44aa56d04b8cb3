#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/render/shader_globals.hpp"

namespace zarn::tubeway2 {

// Sets the world bend when its state starts: the home screen bends the track away towards the
// horizon, the clean-up between runs straightens it. Theme blends write the bend too.
class ConfigureBendSystem final : public common::EcsSystem<ConfigureBendSystem>, public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "ConfigureBendSystem";
    static inline const plat::ShaderGlobals::PropertyId BendIntensity =
        plat::ShaderGlobals::property_to_id("_BendIntensity");

    explicit ConfigureBendSystem(float bendIntensityValue) : _bendIntensityValue(bendIntensityValue) {}

    void init(plat::ecs::Systems& systems) override;

private:
    float _bendIntensityValue;
};

}  // namespace zarn::tubeway2
