#pragma once

#include <memory>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {

class ProfileService;

// Saves the profile every frame it is dirty (the Home state).
class PersistProfileSystem final : public common::EcsSystem<PersistProfileSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PersistProfileSystem";
    explicit PersistProfileSystem(std::shared_ptr<ProfileService> service) : _service(std::move(service)) {}
    void run(plat::ecs::Systems& systems) override;

private:
    std::shared_ptr<ProfileService> _service;
};

}  // namespace zarn::tubeway2
