/*
 * Turns a revivable death into an offer and then answers it without any screen. The first system
 * sets the flag in the shared record; the second clears it and pushes the outcome to both the
 * gameplay and the timeline bus. Both must be given the same record, and neither checks it for
 * null.
 */
#include "bootstrap/revive_flow_stand_in.hpp"

#include "core/tags/data_tags.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/events/death_event.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"
#include "presentation/model/events/timeline_event.hpp"
#include "ui/model/events/revive_event.hpp"

namespace zarn::tubeway2 {

using Timelines = common::DataTags::Timelines;

ReviveOfferStandInSystem::ReviveOfferStandInSystem(std::shared_ptr<ReviveOfferStandIn> offer, ProfileService* profile)
    : _offer(std::move(offer)), _profile(profile) {}

void ReviveOfferStandInSystem::run(plat::ecs::Systems&) {
    DeathEvent death;
    if (!_shared->Events.Last(death) || !death.CanRevive || death.Terminated) return;
    // The run goes into the profile before the write is requested. The record and the service are
    // checked separately, as either may be null.
    if (_shared->Profile) _shared->Profile->UpdateFromRun(*_shared->Run, false);
    if (_profile) _profile->WriteIfDirty();
    _offer->Offered = true;
}

TimelineRequestStandInSystem::TimelineRequestStandInSystem(std::shared_ptr<ReviveOfferStandIn> offer,
                                                           const ReviveConfig* revive, bool wantsRevive)
    : _offer(std::move(offer)), _revive(revive), _wantsRevive(wantsRevive) {}

void TimelineRequestStandInSystem::run(plat::ecs::Systems&) {
    if (_offer->Offered) AnswerOffer();
}

void TimelineRequestStandInSystem::AnswerOffer() {
    // Cleared first, so one offer gets one answer.
    _offer->Offered = false;
    const std::int32_t price = _revive ? _revive->Price : 0;
    PlayerProfile* profile = _shared->Profile.get();
    // The spending call stands last because it changes the profile: no keys are taken unless the
    // configuration, the wish and the profile are all there. If it fails, the offer is declined
    // below.
    if (_revive && _wantsRevive && profile && profile->SpendKeysRunFirst(price)) {
        _shared->Run->RevivedTimes += 1;
        _shared->TimelineEvents.Push(DestroyTimelineEvent{Timelines::RevivePrompt});
        _shared->TimelineEvents.Push(TimelineEvent::ForTag(Timelines::ReviveToRun));
        _shared->Events.Push(ReviveEvent{true, price});
        return;
    }
    _shared->TimelineEvents.Push(TimelineEvent::ForTag(Timelines::ReviveToEndRun));
    _shared->Events.Push(ReviveEvent{false, price});
}

}  // namespace zarn::tubeway2
