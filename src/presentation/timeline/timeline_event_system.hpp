/*
 * An init-only system that turns the entry of a state into one timeline request for the tag given
 * at construction. The request stays on the shared bus until TimelineSystem handles and resets it.
 */
#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Requests its timeline when its state is entered.
class TimelineEventSystem final : public common::EcsSystem<TimelineEventSystem>, public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "TimelineEventSystem";

    explicit TimelineEventSystem(common::DataTag tag) : _tag(tag) {}

    void init(plat::ecs::Systems& systems) override;

private:
    common::DataTag _tag;
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
