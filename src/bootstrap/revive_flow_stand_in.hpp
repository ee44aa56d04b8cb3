#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "bootstrap/model/end_run_position_event.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/reviving.hpp"

namespace zarn::tubeway2 {

class ProfileService;
class ReviveConfig;

// Stand-in for the revive screen and the timeline system until they exist, in two systems
// that share one offer record:
// - ReviveOfferStandInSystem, where the revive screen would watch the deaths, keeps the run in
//   the profile and writes it when a revive is offered;
// - TimelineRequestStandInSystem, in the early group, answers the offer a frame later the way
//   the screen's buttons would (accepts when wanted and affordable, else declines), then plays
//   the requested timelines' signals: the revive timeline adds Reviving to every player between
//   two passes of the run group, the end-of-run timelines request RunOver (the end-run and
//   revive-to-end-run ones first place player and guard for the catch). It clears the
//   timeline bus as the timeline system does.
struct ReviveOfferStandIn {
    bool Offered = false;
};

class ReviveOfferStandInSystem final : public common::EcsSystem<ReviveOfferStandInSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "ReviveOfferStandInSystem";

    // profile may be null: nothing is written.
    ReviveOfferStandInSystem(std::shared_ptr<ReviveOfferStandIn> offer, ProfileService* profile);

    void run(plat::ecs::Systems& systems) override;

private:
    std::shared_ptr<ReviveOfferStandIn> _offer;
    ProfileService* _profile;
    plat::ecs::InjectShared<SharedData> _shared{this};
};

// The end-of-run timelines play for a while: the guard's catch, at catchSeconds the signal that
// places player and guard, at endRunSeconds the request for RunOver.
struct EndRunStandInTiming {
    float catchSeconds = 0.0f;
    float endRunSeconds = 0.0f;
};

class TimelineRequestStandInSystem final : public common::EcsSystem<TimelineRequestStandInSystem>,
                                           public plat::ecs::IInit,
                                           public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TimelineRequestStandInSystem";

    // revive may be null: an offer is declined.
    TimelineRequestStandInSystem(std::shared_ptr<ReviveOfferStandIn> offer, const ReviveConfig* revive,
                                 bool wantsRevive, EndRunStandInTiming endRun = {});

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    void AnswerOffer();
    void PlaySignals();
    void PlayEndRun();

    std::shared_ptr<ReviveOfferStandIn> _offer;
    const ReviveConfig* _revive;
    bool _wantsRevive;
    EndRunStandInTiming _endRunTiming;
    // Seconds into the playing end-of-run timeline; none when none plays.
    std::optional<float> _endRun;
    bool _placed = false;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player>> _players{this};
    plat::ecs::InjectPool<Reviving> _reviving{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<common::event::EventComponent<EndRunPositionEvent>>> _endRunBuffers{this};
    plat::ecs::InjectPool<common::event::EventComponent<EndRunPositionEvent>> _endRunPositions{this};
};

}  // namespace zarn::tubeway2
