#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Asks for the end-of-run timeline on every death without a revive offer: the terminate
// timeline when the run was ended outright, else the finish timeline.
class RunOverSystem final : public common::EcsSystem<RunOverSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "RunOverSystem";

    RunOverSystem(common::DataTag finishRun, common::DataTag terminateRun)
        : _finishRun(finishRun), _terminateRun(terminateRun) {}

    void run(plat::ecs::Systems& systems) override;

private:
    common::DataTag _finishRun;
    common::DataTag _terminateRun;
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
