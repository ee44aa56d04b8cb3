#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/anim/animator.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "presentation/model/camera/virtual_camera_component.hpp"
#include "presentation/model/timeline/timeline_animators_component.hpp"
#include "presentation/model/timeline/timeline_component.hpp"

namespace zarn::tubeway2 {

class TimelineConfig;

// Plays the timelines requested on the timeline bus. Each request gets a director (the
// sender's, or a new object "Timeline-<tag>" with one), the events template under it, its
// timeline from the configuration by tag, its loop table, and its tracks bound: animation
// tracks to the animators registered under their tags (through the request's override
// pairs), signal tracks to the signal receiver under the director, camera tracks to the rig's
// brain with their shots naming the rig's virtual cameras by tag; then it plays. Animator
// requests keep the registry, loop requests hold timelines in their loops or move them on,
// destroy requests end timelines by tag. The system resets the timeline bus, at the end of its
// init and of every run; in the states without it requests wait.
//
// Init (on each Home entry) makes a new registry and sends every configured timeline once
// through set-up without binding, which leaves nothing behind.
class TimelineSystem final : public common::EcsSystem<TimelineSystem>, public plat::ecs::IInit, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TimelineSystem";

    // config may be null: no timeline is configured (requests give directors that play nothing).
    TimelineSystem(const TimelineConfig* config, common::Log log);

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

    // The registry: appends the pair to every registry and binds every timeline again; a pair
    // already registered changes nothing.
    void AddAnimator(common::DataTag tag, const plat::Handle<plat::Animator>& animator);
    void RemoveAnimator(common::DataTag tag);
    // The first registry's first animator under the tag; null without one.
    plat::Animator* GetAnimator(common::DataTag tag);

private:
    void CheckTimelineAnimatorEvents();
    void CheckTimelineEvents();
    void CheckLoopEvents();
    void CheckDestroyTimelineEvents();
    void InitTimeline(TimelineComponent& component, const TimelineEvent& request, plat::ecs::Entity entity);
    void InitAnimator(TimelineComponent& component);
    void InitSignal(TimelineComponent& component);
    void InitPlayerAnimator();
    void InitCamera(TimelineComponent& component);
    void AddReceiver(plat::SceneObject& object);

    const TimelineConfig* _config;
    common::Log _log;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectPool<TimelineComponent> _timelines{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TimelineComponent>> _playing{this};
    plat::ecs::InjectPool<TimelineAnimatorsComponent> _registries{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TimelineAnimatorsComponent>> _registryEntities{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _playerReferences{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<VirtualCameraComponent>> _virtualCameras{this};
    plat::ecs::InjectPool<VirtualCameraComponent> _virtualCameraPool{this};
};

}  // namespace zarn::tubeway2
