/*
 * Loads character data and builds the player entity from it, at first and again on each character
 * change. Load awaits the profile's character and parks the finished handle on an entity of its
 * own; init consumes that entity and creates the player, so Load must have completed before it.
 * Afterwards run turns change events into further parked loads and swaps the player as they
 * finish. A second copy of each handle stays in _loaded, which lets the next Load release them
 * together.
 */
#include "player/creation/player_character_create_system.hpp"

#include <exception>

#include "core/ecs/ecs_world_extensions.hpp"
#include "core/event/event_component.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/player_profile.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/boards/player_board_feedback_component.hpp"
#include "pickups/model/magnet/player_magnet_component.hpp"
#include "platform/anim/animator.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/await_or_release.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/character_controller.hpp"
#include "player/creation/character_data_config_extension.hpp"
#include "player/model/collision/player_collisions_component.hpp"
#include "player/model/collision/runner_character_controller_collider.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/triggers/player_triggers_component.hpp"
#include "presentation/model/animation/bouncy_tarp_animation_event_listener.hpp"
#include "presentation/model/animation/data_tag_animator.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"
#include "presentation/model/animation/rig_component.hpp"
#include "presentation/model/audio/audio_emitter_component.hpp"
#include "presentation/model/camera/camera_target_component.hpp"
#include "presentation/model/events/replace_timeline_animator_event.hpp"
#include "presentation/model/fx/fx_event.hpp"
#include "presentation/model/fx/vfx_component.hpp"
#include "ui/model/events/character_change_event.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr std::string_view kLoadError = "Error while loading character";

}  // namespace

PlayerCharacterCreateSystem::PlayerCharacterCreateSystem(common::Log log, const CharactersDataConfig* roster,
                                                         std::string initialTrigger)
    : _log(std::move(log)), _roster(roster), _initialTrigger(std::move(initialTrigger)) {
    // Checked here because StartLoad uses the roster without a check.
    if (!_roster) throw plat::ArgumentNullException("roster");
}

plat::async::Task<> PlayerCharacterCreateSystem::Load(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    // Must come first: init takes the first parked load it finds, and one left from an earlier
    // visit could be taken in place of the new one.
    ClearCharacterDataConfig(world);
    plat::LoadHandle<CharacterDataConfig> load = StartLoad(_shared->Profile->Character());
    co_await plat::await_or_release(load);
    // Parked only after the wait, so a load that fails by throwing leaves no entity for init to
    // find.
    world.pool<CharacterLoad>().add(world.new_entity()).Operation = load;
}

void PlayerCharacterCreateSystem::init(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    const plat::ecs::Entity e = common::EcsWorldExtensions::FirstEntityWithComponentOrThrow<CharacterLoad>(world);
    // Copied out, since deleting the entity removes the component and a reference to it would
    // dangle.
    const CharacterLoad load = world.pool<CharacterLoad>().get(e);
    world.del_entity(e);
    const CharacterDataConfig* asset = load.Operation.result();
    if (!asset)
        throw plat::InvalidOperationException(plat::format("The character data '{0}' did not load: {1}",
                                                           load.Operation.debug_name(), load.Operation.error()));
    CreatePlayer(world, *asset);
}

void PlayerCharacterCreateSystem::run(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    // Only the frame's last choice is loaded.
    if (CharacterChangeEvent change; _shared->Events.Last(change)) {
        // A tag that cannot be resolved or a load that cannot start is logged and the frame goes
        // on with the present player.
        try {
            plat::LoadHandle<CharacterDataConfig> load = StartLoad(change.Tag);
            world.pool<CharacterLoad>().add(world.new_entity()).Operation = load;
        } catch (...) {
            _log.Error(kLoadError);
            _log.Exception(std::current_exception());
        }
    }
    for (const plat::ecs::Entity e : _loads) {
        const CharacterLoad load = world.pool<CharacterLoad>().get(e);
        // An unfinished load stays on its entity and is asked again on the next run.
        if (!load.Operation.is_done()) continue;
        // ReplacePlayer logs its failures instead of throwing, so the entity is deleted below
        // either way and a failed load is reported once, not every frame.
        ReplacePlayer(world, load);
        world.del_entity(e);
    }
}

plat::LoadHandle<CharacterDataConfig> PlayerCharacterCreateSystem::StartLoad(common::DataTag requested) {
    // From here on the tag may be the default instead of the requested one, so the lookup below
    // fails only if the tag chosen by the roster has no entry either. Both tags go into the
    // message.
    const common::DataTag tag = _roster->GetValidCharacterDataTagOrDefault(requested);
    const auto& entries = _roster->DataTagToAssetReference();
    const auto entry = entries.find(tag);
    if (entry == entries.end())
        throw plat::KeyNotFoundException(plat::format(
            "The roster '{0}' lists neither {1} nor its default character {2}", _roster->name(), requested, tag));
    plat::LoadHandle<CharacterDataConfig> load =
        plat::current_assets().load<CharacterDataConfig>(entry->second->Config.key());
    // Recorded only once the load has started; a throw above leaves nothing to release.
    _loaded.push_back(load);
    return load;
}

// The old player goes only once the new one stands: a failed load or build keeps it.
void PlayerCharacterCreateSystem::ReplacePlayer(plat::ecs::World& world, const CharacterLoad& load) {
    const CharacterDataConfig* asset = load.Operation.result();
    if (!asset) {
        _log.Error(kLoadError);
        _log.Exception(std::make_exception_ptr(plat::AssetLoadException(load.Operation.error())));
        plat::LoadHandle<CharacterDataConfig> failed = load.Operation;
        failed.release();
        return;
    }
    // Entity ids are recycled, so the old player is remembered with its generation.
    const plat::ecs::Entity current =
        common::EcsWorldExtensions::FirstEntityWithComponent<PlayerReferencesComponent>(world);
    // Must be taken before CreatePlayer: afterwards two entities carry PlayerReferencesComponent,
    // and the first one found might be the new player. With no player yet, the packed entity stays
    // empty.
    const plat::ecs::PackedEntity old = current >= 0 ? world.pack(current) : plat::ecs::PackedEntity{};
    try {
        CreatePlayer(world, *asset);
    } catch (...) {
        // CreatePlayer has already removed its half-built entity, so logging is all that is left
        // to do.
        _log.Error(kLoadError);
        _log.Exception(std::current_exception());
        return;
    }
    // Unpacking fails for an empty value and for an entity deleted in the meantime, and then
    // nothing is deleted.
    if (plat::ecs::Entity e; old.unpack(world, e)) world.del_entity(e);
}

// Adds the plain components first, then the scene object, then the built character, and wires them
// together at the end. The timeline event is pushed last, so a failed build never announces an
// animator that is about to be destroyed.
plat::ecs::Entity PlayerCharacterCreateSystem::CreatePlayer(plat::ecs::World& world, const CharacterDataConfig& asset) {
    const plat::ecs::Entity e = world.new_entity();
    try {
        world.pool<Player>().add(e);
        PlayerReferencesComponent& references = world.pool<PlayerReferencesComponent>().add(e);
        world.pool<PlayerTriggersComponent>().add(e);
        world.pool<PlayerAnimationValuesComponent>().add(e);
        world.pool<PlayerBoardChargeComponent>().add(e);
        world.pool<PlayerBoardFeedbackComponent>().add(e);
        CameraTargetComponent& cameraTarget = world.pool<CameraTargetComponent>().add(e);
        world.pool<PlayerCollisionsComponent>().add(e).Setup();
        VfxComponent& vfx = world.pool<VfxComponent>().add(e);
        world.pool<common::event::EventComponent<FxEvent>>().add(e);
        world.pool<PlayerMagnetComponent>().add(e);
        AudioEmitterComponent& audio = world.pool<AudioEmitterComponent>().add(e);

        plat::Engine& engine = plat::Engine::current();
        plat::SceneObject& object = engine.create_object("Player");
        // Held at once, so that deleting a half-built player destroys the object too.
        references.SceneObject = object;
        references.Transform = object.transform();

        const CharacterDataConfigExtension::BuildResult built =
            CharacterDataConfigExtension::Build(asset, object.transform());
        // Added only after Build has succeeded. Controller and Collisions may be null when the
        // asset adds none; PlayerCollisionGatherStep checks for a missing collider.
        Character& character = world.pool<Character>().add(e);
        character.Controller = built.Controller;
        character.Collisions = built.Collider;

        RigComponent& rig = *built.Rig;
        // This is the asset's own override controller; the animator itself runs on the copy that
        // the build made from it.
        references.AnimatorOverrideController = asset.AnimatorOverrideController();
        references.RigComponent = rig;
        references.Animator = rig.Animator();
        references.AttachedItems.emplace();
        references.Pool = std::make_shared<tubeway2::Pool>(engine);

        // Fired after the build, when the animator already has its final controller.
        if (plat::Animator* animator = rig.Animator()) animator->set_trigger(plat::animator_id(_initialTrigger));
        cameraTarget.Transform = object.transform();
        vfx.EventListener = rig.owner().get_component_in_children<VfxEventListener>(true);
        vfx.ThemeConfigTag = common::DataTags::Vfx::Themes_CharacterDefault;
        if (auto* tarp = rig.owner().get_component_in_children<BouncyTarpAnimationEventListener>(true))
            tarp->Entity = world.pack_with_world(e);
        // The emitter is the player's root object, not the rig below it.
        audio.Emitter = object;
        audio.EmitterType = common::DataTags::Audio::PlayerPickup;
        // Timelines bound to the character's tag drive the new character from now on.
        if (const auto* tagged = object.get_component_in_children<DataTagAnimator>(true))
            _shared->TimelineEvents.Push(ReplaceTimelineAnimatorEvent{tagged->Tag(), tagged->_animator});
        return e;
    } catch (...) {
        // Deleting the entity also destroys the scene object held by its references. The exception
        // then goes on to the caller: init lets it through, ReplacePlayer logs it.
        if (world.is_alive(e)) world.del_entity(e);
        throw;
    }
}

// Removes the first player found and does nothing when there is none; the scene object goes with
// the entity's references.
void PlayerCharacterCreateSystem::DestroyPlayer(plat::ecs::World& world) {
    const plat::ecs::Entity e = common::EcsWorldExtensions::FirstEntityWithComponent<PlayerReferencesComponent>(world);
    if (e >= 0) world.del_entity(e);
}

void PlayerCharacterCreateSystem::ClearCharacterDataConfig(plat::ecs::World& world) {
    // Loads still under way lose their entity too, so run will not build a player from them later.
    for (const plat::ecs::Entity e : _loads) world.del_entity(e);
    // Results obtained through these handles must not be used after this point.
    for (plat::LoadHandle<CharacterDataConfig>& load : _loaded) load.release();
    _loaded.clear();
}

}  // namespace zarn::tubeway2
