/*
 * Reports a run's progress steps and revive events by reading the shared profile, the run's
 * counters and the queued events. The init method looks at the profile's run count once, and run
 * then polls four posters that do not depend on one another. The system keeps no flags of its own:
 * a level marker is held back by a tag on its entity, and the other posts depend on counts and on
 * events being present.
 */
#include "services/analytics/in_run_analytics_system.hpp"

#include <optional>
#include <string>

#include "pickups/model/boards/board_state_change_event.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/events/death_event.hpp"
#include "services/analytics/app_step_poster.hpp"
#include "services/model/analytics_post_event_helper.hpp"
#include "ui/model/events/revive_event.hpp"

namespace zarn::tubeway2 {

InRunAnalyticsSystem::InRunAnalyticsSystem(const ReviveConfig& revive) : _revive(revive) {}

void InRunAnalyticsSystem::init(plat::ecs::Systems&) {
    const PlayerProfile* profile = _shared->Profile.get();
    if (!profile) return;
    // A run count of 0 posts step 1 of 10, a count of 1 posts the second-run step with 0 of 0, and
    // higher counts post nothing.
    if (profile->Runs() == 0)
        PostInGameAppStep(std::string(TutorialType), std::string(FirstRunSubType), FirstRunStepNo, TutorialSteps);
    else if (profile->Runs() == 1) PostInGameAppStep(std::string(SecondRunType), std::string(), 0, 0);
}

void InRunAnalyticsSystem::run(plat::ecs::Systems&) {
    PostMarkers();
    PostBoardOnboarding();
    PostReviveOffer();
    PostReviveAnswer();
}

std::int32_t InRunAnalyticsSystem::GameNo() const {
    // Without a profile the count is taken as 0, so the game is number 1; a profile with 4 runs
    // gives 5.
    const PlayerProfile* profile = _shared->Profile.get();
    return (profile ? profile->Runs() : 0) + 1;
}

void InRunAnalyticsSystem::PostMarkers() {
    for (const plat::ecs::Entity e : _markers) {
        // A marker matches the filter for as long as it has both components, so without this tag
        // it would be posted again every frame.
        if (_processedPool->has(e)) continue;
        const FTUEAnalyticsComponent& marker = _markerPool->get(e);
        // Skipped before tagging, so a marker whose type is filled in later can still be posted.
        if (marker.Type.empty()) continue;
        _processedPool->add(e);
        PostInGameAppStep(marker.Type, marker.SubType, marker.StepNo, marker.Steps);
    }
}

void InRunAnalyticsSystem::PostBoardOnboarding() {
    const PlayerProfile* profile = _shared->Profile.get();
    // The profile takes the run's count only when a game ends: until a game with an activation
    // has finished, every game's first activation is reported.
    if (!profile || profile->BoardActivatedTimes() != 0 || _shared->Run->BoardActivatedTimes != 1) return;
    // The run's count can stay at 1 over many frames, so the step also needs an Activated event;
    // other state changes post nothing.
    for (const BoardStateChangeEvent& change : _shared->Events.All<BoardStateChangeEvent>())
        if (change.Reason == BoardStateChangeReason::Activated)
            PostInGameAppStep(std::string(BoardOnboardingType), std::string(FirstBoardActivationSubType),
                              FirstBoardActivationStepNo, BoardOnboardingSteps);
}

void InRunAnalyticsSystem::PostReviveOffer() {
    const auto [died, death] = _shared->Events.Last<DeathEvent>();
    if (!died || death.Terminated || !death.CanRevive) return;
    ReviveReqParameters offer;
    offer.GameNo(GameNo());
    // The offer is numbered ahead of the counter: with RevivedTimes 0 it is run 1, and an accepted
    // answer, read after the counter rose to 1, carries the same number.
    offer.RunNo(_shared->Run->RevivedTimes + 1);
    offer.ItemName(std::string(ReviveItemName));
    offer.Price(_revive.Price);
    offer.Location(std::nullopt);
    offer.ItmOffered(std::nullopt);
    offer.AdAvailable(false);
    offer.RevTimeout(0);
    AnalyticsPostEventHelper::PostReviveReqEvent(offer);
}

void InRunAnalyticsSystem::PostReviveAnswer() {
    const auto [answered, answer] = _shared->Events.Last<ReviveEvent>();
    if (!answered) return;
    const std::int32_t runNo = _shared->Run->RevivedTimes;  // already counted when accepted
    ReviveRespParameters response;
    response.GameNo(GameNo());
    response.RunNo(runNo);
    response.Revived(answer.Revived);
    response.ItemName(std::string(ReviveItemName));
    response.Price(answer.Price);
    response.RevChoice(answer.Revived ? std::string(ReviveItemName) : std::string("no"));
    response.Location(std::nullopt);
    response.ItmOffered(std::nullopt);
    response.AdAvailable(false);
    AnalyticsPostEventHelper::PostReviveRespEvent(response);
    // Only an accepted revive continues the game: it posts the response first and then the
    // continue event with the same game and run numbers.
    if (!answer.Revived) return;
    GameContinueParameters resumed;
    resumed.GameNo(GameNo());
    resumed.RunNo(runNo);
    resumed.Location(std::nullopt);
    resumed.ActiveFeatures(std::nullopt);
    AnalyticsPostEventHelper::PostGameContinueEvent(resumed);
}

}  // namespace zarn::tubeway2
