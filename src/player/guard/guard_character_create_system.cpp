/*
 * Builds the guard's entity and scene object while the systems are initialised. CreateGuard fills
 * the components step by step and, on a throw, deletes the entity and passes the exception on;
 * init catches it and logs it, so a failure does not reach its caller. The other guard systems
 * find the result through its GuardReferencesComponent, which is why init can drop the returned
 * entity.
 */
#include "player/guard/guard_character_create_system.hpp"

#include <exception>

#include "core/event/event_component.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/configs/character_data_config.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "player/creation/character_data_config_extension.hpp"
#include "player/model/guard/guard_references_component.hpp"
#include "presentation/model/animation/data_tag_animator.hpp"
#include "presentation/model/animation/rig_component.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/fx/fx_event.hpp"
#include "presentation/model/fx/vfx_component.hpp"

namespace zarn::tubeway2 {

GuardCharacterCreateSystem::GuardCharacterCreateSystem(common::Log log, const CharacterDataConfig* guardData)
    : _log(std::move(log)), _guardData(guardData) {
    // init's error handler reads the data's name, so a null pointer has to be refused before init
    // can run.
    if (!_guardData) throw plat::ArgumentNullException("guardData");
}

void GuardCharacterCreateSystem::init(plat::ecs::Systems&) {
    try {
        CreateGuard(*_world);
    } catch (...) {
        _log.ErrorFormat("Error while creating the guard from '{0}'", _guardData->name());
        _log.Exception(std::current_exception());
    }
}

plat::ecs::Entity GuardCharacterCreateSystem::CreateGuard(plat::ecs::World& world) {
    const plat::ecs::Entity e = world.new_entity();
    try {
        GuardReferencesComponent& references = world.pool<GuardReferencesComponent>().add(e);
        VfxComponent& vfx = world.pool<VfxComponent>().add(e);
        world.pool<common::event::EventComponent<FxEvent>>().add(e);

        plat::SceneObject& root = plat::Engine::current().create_object("GuardAndDog");
        // Held at once, so that deleting a half-built guard destroys the object too.
        references.Root = root;
        references.Transform = root.transform();

        RigComponent& rig = *CharacterDataConfigExtension::Build(*_guardData, root.transform()).Rig;
        // Root and rig are kept apart because GuardFollowSystem moves the root along the track and
        // shifts the rig locally to step in and out.
        references.RigTransform = rig.transform();
        references.Animator = rig.Animator();
        vfx.EventListener = rig.owner().get_component_in_children<VfxEventListener>(true);
        vfx.ThemeConfigTag = common::DataTags::Vfx::Themes_CharacterDefault;
        if (const auto* tagged = root.get_component_in_children<DataTagAnimator>(true))
            _shared->TimelineEvents.Push(AddTimelineAnimatorEvent{tagged->Tag(), tagged->_animator});
        return e;
    } catch (...) {
        // Only the entity needs deleting here, whichever step threw.
        if (world.is_alive(e)) world.del_entity(e);
        throw;
    }
}

}  // namespace zarn::tubeway2
