/*
 * Poses the player and the guard when an end-run event arrives and puts both back when a player is
 * reviving. Each run handles the events before the revive, so if both fall in one frame the
 * restored pose is what remains. StopFollow on the guard's follow component is the shared switch:
 * set with the pose, cleared with the reset.
 */
#include "player/guard/player_guard_revive_position_system.hpp"

#include "core/engine/scene_object_extensions.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "player/guard/main_camera.hpp"
#include "player/model/configs/guard_follow_config.hpp"

namespace zarn::tubeway2 {

namespace {

using common::SceneObjectExtensions::SetLayerRecursively;
using common::SceneObjectExtensions::SetLayerRecursivelyForType;

void SetPlayerMeshLayers(PlayerReferencesComponent& player, int layer) {
    if (plat::SceneObject* root = player.SceneObject.try_get())
        SetLayerRecursivelyForType<plat::SkinnedMeshRenderer>(*root, layer);
}

}  // namespace

PlayerGuardRevivePositionSystem::PlayerGuardRevivePositionSystem(const GuardFollowConfig& config, common::Log log)
    : _config(config), _log(std::move(log)) {}

void PlayerGuardRevivePositionSystem::run(plat::ecs::Systems&) {
    EndGame();
    Revived();
}

void PlayerGuardRevivePositionSystem::EndGame() {
    for (const plat::ecs::Entity game : _games) {
        common::event::EventComponent<EndRunPositionEvent>& events = _endRunPositions->get(game);
        if (events.Empty()) continue;
        // Consumed before the camera is looked up, so a placement skipped for want of a camera is
        // not tried again next frame.
        events.Reset();
        const plat::Camera* camera = FindMainCamera(*_cameras, *_cameraPool);
        if (!camera) {
            if (!_warnedNoCamera)
                _log.Warning(
                    "No camera is tagged as the main camera: the player and the guard are not placed for the "
                    "end of the run");
            _warnedNoCamera = true;
            continue;
        }
        // Arms the warning again, so a camera that goes missing later is reported once more.
        _warnedNoCamera = false;
        for (const plat::ecs::Entity player : _players)
            for (const plat::ecs::Entity guard : _guards)
                Place(*camera, _playerReferences->get(player), _guardReferences->get(guard), _follow->get(guard));
    }
}

void PlayerGuardRevivePositionSystem::Place(const plat::Camera& camera, PlayerReferencesComponent& player,
                                            GuardReferencesComponent& guard, GuardFollowComponent& follow) const {
    // The flag and the layers change even if a transform is gone; the check below skips only the
    // move.
    follow.StopFollow = true;
    plat::Transform* rig = guard.RigTransform.try_get();
    if (rig) SetLayerRecursively(rig->owner(), _config.EndRunLayer);
    SetPlayerMeshLayers(player, CharacterLayer);

    const plat::Transform* playerTransform = player.Transform.try_get();
    if (!rig || !playerTransform) return;
    const plat::Vec3 at = playerTransform->position();
    const float screenX = camera.world_to_screen_point(at).x;
    // EndPosScreenY scales the screen height: 0.25 on a screen 2000 high gives a screen y of 500,
    // which is then taken back to a world height at EndDepth.
    const float screenHeight = static_cast<float>(camera.owner().engine()->screen().height());
    const float y = camera.screen_to_world_point(plat::Vec3(screenX, _config.EndPosScreenY * screenHeight, EndDepth)).y;
    // x and z stay the player's own; the camera decides only the height.
    rig->set_position(plat::Vec3(at.x, y, at.z));
    rig->set_euler_angles(Rotation);
    if (plat::Animator* animator = player.Animator.try_get()) {
        // The position is set in world space, so the model meets the rig whatever its parent; the
        // tilt is relative to the parent.
        animator->transform().set_position(rig->position());
        animator->transform().set_local_euler_angles(Rotation);
    }
}

void PlayerGuardRevivePositionSystem::Revived() {
    // Only a gate: one reviving player resets every player and guard, again each frame for as long
    // as the filter has an entry.
    if (_reviving->empty()) return;
    for (const plat::ecs::Entity player : _players) {
        PlayerReferencesComponent& references = _playerReferences->get(player);
        for (const plat::ecs::Entity guard : _guards) {
            _follow->get(guard).StopFollow = false;
            if (plat::Transform* rig = _guardReferences->get(guard).RigTransform.try_get()) {
                SetLayerRecursively(rig->owner(), DefaultLayer);
                // Zero in local space returns the rig to its parent's origin, dropping the world
                // position Place gave it.
                rig->set_local_position(plat::Vec3(0.0f));
                rig->set_euler_angles(plat::Vec3(0.0f));
            }
            // Inside the guard loop, so without a guard the player is not reset; EndGame pairs the
            // two in the same way and would not have placed it either.
            SetPlayerMeshLayers(references, DefaultLayer);
            if (plat::Animator* animator = references.Animator.try_get()) {
                animator->transform().set_local_position(plat::Vec3(0.0f));
                animator->transform().set_euler_angles(plat::Vec3(0.0f));
            }
        }
    }
}

}  // namespace zarn::tubeway2
