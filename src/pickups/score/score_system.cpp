/*
 * Books the frame's shared events on one run-statistics entity. Some pickups change the score at
 * once; others create a feedback entity that counts only after its IsCompleted flag is set outside
 * this class. init creates the statistics entity, run books new events and then completed
 * feedback, and destroy settles what is left and deletes the entities. _rides ties each board ride
 * to the feedback that raises the multiplier, so that the raise can be undone when the ride ends.
 */
#include "pickups/score/score_system.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/configs/stats_config.hpp"
#include "core/tags/data_tags.hpp"
#include "core/utils/saturating_add.hpp"
#include "core/utils/truncate_to_int.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/gamedata/dasher_collection_helper.hpp"
#include "meta/model/gamedata/dasher_upgrades.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "pickups/model/events/burried_item_picked_up.hpp"
#include "pickups/model/events/coin_doubler_picked_up.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/coin_sack_picked_up.hpp"
#include "pickups/model/events/magnet_picked_up.hpp"
#include "pickups/model/events/secret_star_picked_up.hpp"
#include "player/model/events/position_changed_event.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

ScoreSystem::ScoreSystem(const StatsConfig& stats, const Gamedata::DasherCollection& dashers, const AudioConfig& audio)
    : _config(stats), _dashers(dashers), _audio(audio) {
    _config.ThrowIfInvalid();
}

void ScoreSystem::init(plat::ecs::Systems&) {
    _rides.clear();
    // Added before the profile check, so a run without a profile still keeps statistics, with the
    // component's default multipliers.
    RunStatsComponent& stats = _statsPool->add(_world->new_entity());
    if (!_shared->Profile) return;
    PlayerProfile& profile = *_shared->Profile;
    const std::int32_t character = profile.Character();
    const Gamedata::Dasher& dasher = Gamedata::DasherCollectionHelper::GetDasherOrDefault(_dashers, character);
    Gamedata::DasherUpgradeStep step;
    // step is read only when the lookup succeeds; a level without an upgrade step leaves the
    // default additive multiplier in place.
    if (Gamedata::CharacterUpgradeCollectionExtensions::TryGetCharacterUpgradeForLevel(
            dasher, profile.GetDasherLevel(character), step))
        stats.AdditiveMultiplier = static_cast<float>(step.Multiplier);
}

void ScoreSystem::run(plat::ecs::Systems&) {
    const plat::ecs::Entity statsEntity = _statsFilter->first();
    if (statsEntity == plat::ecs::kNoEntity) return;
    RunStatsComponent& stats = _statsPool->get(statsEntity);
    const common::event::Events& events = _shared->Events;

    // Goes first, so a credited raise that ends in this frame is already gone when the frame's
    // distance and coins are scored.
    ApplyBoardEvents(stats);
    for (const PositionChangedEvent& e : events.All<PositionChangedEvent>())
        stats.Score += e.PositionOffset.z * _config.ScoreRunMultiplier * stats.Multiplier();
    for (const CoinPickedUp& e : events.All<CoinPickedUp>()) {
        stats.Coins = common::SaturatingAdd(stats.Coins, e.Amount);
        // Uses the multiplier of this moment: Amount 3 at ScorePerCoin 2 and a multiplier of 4
        // adds 24.
        stats.Score += _config.ScorePerCoin * static_cast<float>(e.Amount) * stats.Multiplier();
    }
    for (std::int32_t i = events.All<CoinSackPickedUp>().Count(); i > 0; --i) {
        stats.CoinBags += 1;
        MakeScoreFeedback(_config.ScorePerCoinSack, stats);
    }
    // The charge amount plays no part: every board-charge pickup scores the same.
    for (std::int32_t i = events.All<BoardChargePickupedUp>().Count(); i > 0; --i) {
        stats.BoardTokens += 1;
        stats.Score += _config.ScorePerBoardCharge * stats.Multiplier();
    }
    for (std::int32_t i = events.All<BurriedItemPickedUp>().Count(); i > 0; --i) {
        stats.Stompables += 1;
        MakeScoreFeedback(_config.ScorePerBuriedItem, stats);
    }
    for (std::int32_t i = events.All<MagnetPickedUp>().Count(); i > 0; --i) {
        stats.Magnets += 1;
        MakeScoreFeedback(_config.ScorePerMagnet, stats);
        // The magnet gets two separate feedback entities, one for its score and one for its
        // power-up tag, and each is completed and deleted on its own.
        MakePowerupFeedback(common::DataTags::Themed::PickupMagnet);
    }
    for (std::int32_t i = events.All<CoinDoublerPickedUp>().Count(); i > 0; --i) {
        stats.CoinDoublers += 1;
        MakeScoreFeedback(_config.ScorePerCoinDoubler, stats);
        MakePowerupFeedback(common::DataTags::Themed::PickupCoinDoubler);
    }
    for (const SecretStarPickedUp& e : events.All<SecretStarPickedUp>()) {
        stats.SecretStars += 1;
        MakeSecretStarFeedback(e);
    }
    // Goes last, so a multiplier credited here first counts for the events of the next run call.
    ApplyCompletedFeedback(stats);
}

// Adds only outstanding feedback to run.Score, not stats.Score. Every feedback entity carries
// either a score or a power-up component, so the first two loops together remove all of them.
void ScoreSystem::destroy(plat::ecs::Systems&) {
    RunData& run = *_shared->Run;
    for (const plat::ecs::Entity e : _scoreFeedbacks) {
        // Each credit floored on its own, as the run screen would have shown it; the sum is
        // taken in double so a score at the int's end saturates instead of wrapping.
        run.Score = common::TruncateToInt(static_cast<double>(run.Score) + std::floor(_scorePool->get(e).Value()));
        _world->del_entity(e);
    }
    // Power-up feedback still flying or without a slot would outlive the run, holding a widget
    // of a pool the run screen tears down.
    for (const plat::ecs::Entity e : _powerupFeedbacks) _world->del_entity(e);
    for (const plat::ecs::Entity e : _statsFilter) _world->del_entity(e);
    _rides.clear();
}

// Events are not matched to a player: each entity with a board config starts or ends a ride for
// every fitting event.
void ScoreSystem::ApplyBoardEvents(RunStatsComponent& stats) {
    for (const BoardStateChangeEvent& e : _shared->Events.All<BoardStateChangeEvent>()) {
        for (const plat::ecs::Entity player : _boardConfigs) {
            if (e.State == BoardState::Riding) {
                // The amount is copied into the ride, so a later change of the board config cannot
                // make the ride take back something other than it gave.
                const float m = _boardConfigPool->get(player).Multiplier;
                const plat::ecs::Entity feedback = NewFeedback();
                _scorePool->add(feedback) = ScoreFeedbackComponent{ScoreFeedbackType::Multiplier, 0.0f, m, 0.0f};
                // Packed handles are kept because the feedback entity can be deleted while the
                // ride goes on; unpacking then tells whether it still exists.
                _rides.push_back(BoardRide{_world->pack(player), _world->pack(feedback), m, false});
            } else if (e.State == BoardState::Deactivated && e.Reason == BoardStateChangeReason::EnergyEmpty &&
                       e.ChargeState != ChargeState::Disabled) {
                EndRide(player, stats);
            }
            // A Collision deactivation changes nothing: the EnergyEmpty one that follows ends the ride.
        }
    }
}

// The ride takes back exactly what it gave: its raise if its feedback was credited, otherwise
// the feedback itself, so a ride shorter than its flight leaves the multiplier where it was.
void ScoreSystem::EndRide(plat::ecs::Entity player, RunStatsComponent& stats) {
    const plat::ecs::PackedEntity packed = _world->pack(player);
    const auto ride =
        std::find_if(_rides.begin(), _rides.end(), [&](const BoardRide& r) { return r.Player == packed; });
    // An end without a recorded ride, such as a second one for the same ride, changes nothing.
    if (ride == _rides.end()) return;
    plat::ecs::Entity feedback = plat::ecs::kNoEntity;
    // With a raise of 5 on a base of 1, a credited ride brings 6 back to 1. An uncredited one
    // loses its feedback entity instead, so the raise can no longer be credited later.
    if (ride->Credited) stats.AdditiveMultiplier -= ride->Amount;
    else if (ride->Feedback.unpack(*_world, feedback)) _world->del_entity(feedback);
    _rides.erase(ride);
}

// Credits finished feedback and deletes its entity, which keeps it from being credited again on
// the next frame. Power-up feedback has no score component and is just deleted.
void ScoreSystem::ApplyCompletedFeedback(RunStatsComponent& stats) {
    for (const plat::ecs::Entity e : _triggerFeedbacks) {
        if (!_triggerPool->get(e).IsCompleted) continue;
        if (const ScoreFeedbackComponent* feedback = _scorePool->try_get(e)) {
            if (feedback->FeedbackType == ScoreFeedbackType::Score) {
                // The current multiplier is not applied here, because the feedback carries the
                // multipliers it was created with.
                stats.Score += feedback->Value();
            } else {
                stats.AdditiveMultiplier += feedback->AdditiveMultiplier;
                // The lower bound of 1 matters for board rides: their feedback is created with a
                // factor of 0, which would otherwise wipe out the whole multiplier.
                stats.MultiplicativeMultiplier *= std::max(1.0f, feedback->MultiplicativeMultiplier);
                // The ride has to be marked while the entity still exists. Without the mark
                // EndRide would not subtract the raise, and it would stay after the ride.
                const plat::ecs::PackedEntity packed = _world->pack(e);
                for (BoardRide& ride : _rides)
                    if (ride.Feedback == packed) ride.Credited = true;
            }
        }
        _world->del_entity(e);
    }
}

// Returns an entity that holds only the trigger part; the caller must add a score or power-up
// component, or destroy would not find it.
plat::ecs::Entity ScoreSystem::NewFeedback() {
    const plat::ecs::Entity e = _world->new_entity();
    _triggerPool->add(e).IsTriggered = true;
    return e;
}

// Stores the multipliers as they are at the pickup, so a change during the flight does not alter
// what this pickup is worth.
void ScoreSystem::MakeScoreFeedback(float value, const RunStatsComponent& stats) {
    _scorePool->add(NewFeedback()) = ScoreFeedbackComponent{ScoreFeedbackType::Score, value, stats.AdditiveMultiplier,
                                                            stats.MultiplicativeMultiplier};
}

void ScoreSystem::MakePowerupFeedback(common::DataTag tag) { _powerupPool->add(NewFeedback()).PowerupTag = tag; }

void ScoreSystem::MakeSecretStarFeedback(const SecretStarPickedUp& e) {
    _scorePool->add(NewFeedback()) =
        ScoreFeedbackComponent{ScoreFeedbackType::SecretStar, 0.0f, e.HasSecretStarDoublerPerk ? 2.0f : 1.0f,
                               static_cast<float>(e.Multiplier)};
    // The sound is requested at the pickup, while the multiplier change waits for the completed
    // feedback.
    FxEventObjectHelper::PushAudioEvent(_shared->Events, _audio.PickUpStarEventObject, false);
}

}  // namespace zarn::tubeway2
