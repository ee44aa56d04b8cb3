/*
 * Declares the system whose init moves a run's result into the profile and has ProfileService save
 * it. The service comes in through the constructor, while the profile and the run are both reached
 * through the shared data.
 */
#pragma once

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {

class ProfileService;

// On entering RunOver: credits the finished run into the profile and saves it.
class RunDataUpdateAndPersistProfileSystem final : public common::EcsSystem<RunDataUpdateAndPersistProfileSystem>,
                                                   public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "RunDataUpdateAndPersistProfileSystem";
    explicit RunDataUpdateAndPersistProfileSystem(std::shared_ptr<ProfileService> service)
        : _service(std::move(service)) {}
    void init(plat::ecs::Systems& systems) override;

private:
    std::shared_ptr<ProfileService> _service;
    // Dereferenced in init without a check, so it must be filled in before init runs.
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
