/*
 * Ends a player's movement states at the close of a fixed step. Rewinding, Rolling and Stomping
 * end by their timers, Stumbling by its timer or a change of board, Curving when MovementHelper
 * reports it complete, Diving and Jumping on ground contact. Each state is a component, so ending
 * it means deleting it, and overlapping states are handled one by one in the same pass. No state
 * is started here directly: a landed dive leaves Force components for PlayerCommandsStep.
 */
#include "player/movement/player_state_step.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "player/collision/player_collision_analyze_step.hpp"
#include "player/interactions/player_interaction_tarps_step.hpp"
#include "player/triggers/player_triggers_step.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

using common::EcsPoolExtensions::GetOrAdd;

// Whatever these three steps change in a fixed step is in place before the states are judged.
common::EcsSystemOrdering PlayerStateStep::RunOrder() {
    return {{},
            {common::EcsRunAfter::Of<PlayerCollisionAnalyzeStep>(), common::EcsRunAfter::Of<PlayerTriggersStep>(),
             common::EcsRunAfter::Of<PlayerInteractionTarpsStep>()}};
}

PlayerStateStep::PlayerStateStep(const PlayerMovementConfig& config, const AudioConfig& audio, bool)
    : _config(&config), _audio(&audio) {}

void PlayerStateStep::PushSound(const FxEventObject* eventObject) {
    FxEventObjectHelper::PushAudioEvent(_shared->Events, eventObject, false);
}

void PlayerStateStep::run(plat::ecs::Systems&) {
    const float dt = _shared->Time.DeltaFixed;
    MovementHelper& movement = *_movement;
    for (const plat::ecs::Entity e : _players) {
        if (Rewinding* rewinding = _rewinding->try_get(e)) {
            // Time is added before the test, so the step that reaches the total also ends the
            // state: with a 0.01 s step and a total of 0.025 s, that is the third step, at 0.03 s.
            // The pointer must not be used after del.
            rewinding->Duration += dt;
            if (rewinding->Duration >= rewinding->TotalDuration) _rewinding->del(e);
        }

        if (Stumbling* stumbling = _stumbling->try_get(e)) {
            stumbling->Duration += dt;
            // The timer is checked first; a stumble with time left still ends early when the
            // board's last state is Activated or Lost.
            if (stumbling->Duration >= stumbling->TotalDuration) {
                _stumbling->del(e);
            } else if (const PlayerBoardRideComponent* board = _boardRide->try_get(e);
                       board && (board->LastState == BoardState::Activated || board->LastState == BoardState::Lost)) {
                _stumbling->del(e);
            }
        }

        // Has no total to compare with: the helper decides the end, and Duration only records the
        // time so far.
        if (Curving* curving = _curving->try_get(e)) {
            if (movement.IsCurveCompleted(e)) _curving->del(e);
            else curving->Duration += dt;
        }

        // Read once, so that a dive and a jump are judged on the same ground contact.
        const bool grounded = movement.IsGrounded(e);
        if (Diving* diving = _diving->try_get(e)) {
            diving->Duration += dt;
            if (grounded) {
                _diving->del(e);
                if (const PlayerOnTarpBounceComponent* onTarp = _onTarpBounce->try_get(e); !onTarp) {
                    // GetOrAdd means a command already waiting has its duration overwritten and is
                    // not doubled. PlayerCommandsStep applies the roll before the stomp.
                    GetOrAdd(*_forceRoll, e).Duration = _config->RollForSeconds();
                    GetOrAdd(*_forceStomp, e).Duration = _config->StompForSeconds();
                } else {
                    // The bounce does not depend on the tarp still being there; its animation does.
                    if (plat::ecs::Entity tarp; onTarp->Tarp.unpack(*_world, tarp))
                        GetOrAdd(*_animatedTriggerOnce, tarp);
                    ++_shared->Run->BouncedTimes;
                    GetOrAdd(*_forceJump, e).Velocity = _config->InitialBounceVelocity();
                    PushSound(_audio->TarpJumpEventObject);
                }
            }
        }

        if (Jumping* jumping = _jumping->try_get(e)) {
            // A jump has no set length; it lasts until the first step that finds the player
            // grounded.
            if (grounded) _jumping->del(e);
            else jumping->Duration += dt;
        }

        if (Rolling* rolling = _rolling->try_get(e)) {
            rolling->Duration += dt;
            if (rolling->Duration >= rolling->TotalDuration) _rolling->del(e);
        }

        if (Stomping* stomping = _stomping->try_get(e)) {
            // Must come before the time is added: Duration is zero only until the first addition,
            // which limits the sound to one per stomp. A player with a StompableComponent gets no
            // generic sound.
            if (!_stompable->has(e) && stomping->Duration == 0.0f) PushSound(_audio->StompGenericEventObject);
            stomping->Duration += dt;
            if (stomping->Duration >= stomping->TotalDuration) _stomping->del(e);
        }
    }
}

}  // namespace zarn::tubeway2
