/*
 * Moves each dying player toward one of three ends. run ages the Dying state and first tries the
 * escapes, which go through Forgive; then it waits as long as the movement helper allows a rewind;
 * otherwise it pushes a DeathEvent and reports the run through PostRunFinish. A declared death
 * keeps its Dying component, which ReviveSystem removes on a revive, and Died stops later passes
 * from declaring it again. The counters live in the shared RunData, and DeathCount must be raised
 * before PostRunFinish reads it.
 */
#include "player/death/player_death_system.hpp"

#include <string>
#include <utility>
#include <vector>

#include "core/utils/truncate_to_int.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/chunks/level_chunk_helper.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/player_profile.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/scene_object.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/events/death_event.hpp"
#include "player/model/events/despawn_event.hpp"
#include "services/model/analytics_post_event_helper.hpp"

namespace zarn::tubeway2 {

PlayerDeathSystem::PlayerDeathSystem(const PlayerMovementConfig& movement, const ReviveConfig& revive,
                                     const CharactersDataConfig* characters, bool invincible)
    : _movement(movement), _revive(revive), _characters(characters), _invincible(invincible) {}

// The event is pushed before del because dying refers to the pool entry being removed; callers
// must not read it afterwards either.
void PlayerDeathSystem::Forgive(plat::ecs::Entity e, const Dying& dying) {
    _shared->Events.Push(DespawnEvent{dying.Hit.SceneObject, plat::Vec3(0.0f)});
    _dyingPool->del(e);
}

void PlayerDeathSystem::run(plat::ecs::Systems&) {
    RunData& run = *_shared->Run;
    for (const plat::ecs::Entity e : _dying) {
        Dying& dying = _dyingPool->get(e);
        dying.Duration += _shared->Time.Delta;
        if (dying.Died) continue;

        if (dying.Recoverable) {
            if (_invincible || (_shared->Debug && _shared->Debug->Invincibility)) {
                Forgive(e, dying);
                continue;
            }
            // Invincibility is tested first, so it uses up no board collision. With one collision
            // left this hit is forgiven and the count drops to 0, so the board does not forgive
            // the next one.
            if (PlayerBoardRideComponent* board = _boardRide->try_get(e); board && board->RemainingCollisions > 0) {
                Forgive(e, dying);
                board->RemainingCollisions -= 1;
                run.HoverboardHits += 1;
                continue;
            }
            // The escapes are tried once per dying state.
            dying.Recoverable = false;
        }

        // While a rewind is possible no death is declared; the player stays in Dying until
        // Duration reaches the delay. If the rewind stops being possible before that, a later pass
        // falls through to the death below.
        if (_movementHelper->CanRewind(e)) {
            if (dying.Duration >= _movement.RewindStartDelay()) {
                if (!_forceRewind->has(e)) _forceRewind->add(e);
                _dyingPool->del(e);
            }
            continue;
        }

        // With one revive allowed, RevivedTimes 0 permits it and 1 does not. Terminated is not
        // weighed in here, so listeners have to check both fields.
        const bool canRevive =
            run.RevivedTimes < _revive.RevivesAllowed || (_shared->Debug && _shared->Debug->InfiniteReviveEnabled);
        _shared->Events.Push(DeathEvent{canRevive, dying.Terminated});
        dying.Died = true;
        run.DeathCount += 1;
        PostRunFinish(e);
    }
}

// Missing data does not stop the event: without a profile the name is empty, the level 0 and the
// game number 1, and without a chunk or speed those values are empty or 0.
void PlayerDeathSystem::PostRunFinish(plat::ecs::Entity e) {
    const RunData& run = *_shared->Run;
    PlayerProfile* profile = _shared->Profile.get();  // GetDasherLevel may add the dasher's entry
    const common::DataTag character = profile ? profile->Character() : common::DataTag{};
    std::string characterName;
    if (profile && _characters)
        if (const CharacterMetaInfo* meta = _characters->GetCharacterMetaByTag(character)) characterName = meta->Name;
    std::string chunkId;
    if (const LevelChunkData* chunk = LevelChunkHelper::GetCurrentChunkData(*_world, e))
        chunkId = chunk->scene_object().name();
    const Speed* speed = _speed->try_get(e);

    // The keys in the order the event's consumers know.
    RunFinishParameters p;
    analytics::IntMap collected;
    for (const auto& [name, count] : run.AnalyticsPickedUpItems) collected.Set(name, count);
    p.ItmCollected(std::move(collected));
    p.HoverboardHits(run.HoverboardHits);
    // Rounding comes first and ties go to the even number, so 12.5 gives 12 and 13.5 gives 14; the
    // truncation then only changes the type.
    p.HoverboardTime(common::TruncateToInt(plat::round_half_even(run.HoverboardTime)));
    p.ChunkId(std::move(chunkId));
    p.Position(run.DistanceRan);
    p.Character(std::move(characterName));
    p.CharacterLvl(profile ? profile->GetDasherLevel(character) : 0);
    p.Score(run.Score);
    p.RunNo(run.DeathCount + 1);  // read after this death was counted
    p.GameNo(profile ? profile->Runs() + 1 : 1);
    p.RunSpeed(speed ? speed->Actual : 0.0f);
    p.ItmUsed(analytics::IntMap{});
    p.Stumbles(0);
    p.EndReason("");
    p.ActiveFeatures(std::vector<std::string>{});
    p.Location("");
    p.RunTime(common::TruncateToInt(plat::round_half_even(run.RunTime)));
    AnalyticsPostEventHelper::PostRunFinishEvent(p);
}

}  // namespace zarn::tubeway2
