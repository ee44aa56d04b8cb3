#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Asks for the revive-prompt timeline on every death that may be revived.
class RevivePromptSystem final : public common::EcsSystem<RevivePromptSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "RevivePromptSystem";

    explicit RevivePromptSystem(common::DataTag revivePrompt) : _revivePrompt(revivePrompt) {}

    void run(plat::ecs::Systems& systems) override;

private:
    common::DataTag _revivePrompt;
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
