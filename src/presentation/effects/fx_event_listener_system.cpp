/*
 * Loads the effect themes, then each frame drains every entity's effect buffer into visuals,
 * camera shakes and sounds. Load fills the theme list that run searches to bind an entity to its
 * theme; run then hands each buffered event to Play or Stop. Those two share the entity's map of
 * effect instances, which Play fills and Stop only reads. Shakes and sounds leave as events on the
 * shared bus.
 */
#include "presentation/effects/fx_event_listener_system.hpp"

#include <exception>

#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/effects/character_effects.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/events/camera_shake_event.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"
#include "presentation/model/fx/vfx_event_listener.hpp"
#include "presentation/model/fx/vfx_handler.hpp"

namespace zarn::tubeway2 {

FxEventListenerSystem::FxEventListenerSystem(common::Log log, const FxConfig& config)
    : _log(std::move(log)), _config(config) {}

plat::async::Task<> FxEventListenerSystem::Load(plat::ecs::Systems&) {
    for (const TaggedVfxThemeConfigReference& entry : _config.ThemeConfigs) {
        plat::LoadHandle<VfxThemeConfig> handle = plat::current_assets().load<VfxThemeConfig>(entry.Reference.key());
        // Stored before the wait, so destroy also releases a handle whose load failed. The theme
        // list gets its entry only after success, so it can be shorter than the handle list.
        _handles.push_back(handle);
        co_await handle;
        _themes.push_back(handle.result());
    }
}

void FxEventListenerSystem::destroy(plat::ecs::Systems&) {
    for (plat::LoadHandle<VfxThemeConfig>& handle : _handles) handle.release();
    _handles.clear();
    // The theme pointers come from the handles, so they are dropped together with them.
    _themes.clear();
}

void FxEventListenerSystem::run(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity e : _entities) {
        VfxComponent& vfx = _vfx->get(e);
        // The lookup is repeated in each run for as long as the entity has no theme, and the
        // listener is initialised along with it. It comes before the events so that effects
        // buffered in the entity's first frame can already play.
        if (!vfx.ThemeConfig) {
            vfx.Init(FindEffectTheme(_themes, vfx.ThemeConfigTag));
            if (VfxEventListener* listener = vfx.EventListener.try_get())
                listener->Init(_log, world.pack_with_world(e));
        }
        FxEvents& buffer = _fxEvents->get(e);
        for (const FxEvent& event : buffer.All()) {
            if (!event.EventObject) continue;  // the listener drops such calls; nothing to play
            if (event.Play) Play(vfx, event);
            else Stop(vfx, event);
        }
        // Emptied after the loop, or the same events would play again in the next run.
        buffer.Reset();
    }
}

std::string FxEventListenerSystem::ListenerName(const VfxComponent& vfx) const {
    const VfxEventListener* listener = vfx.EventListener.try_get();
    return listener ? listener->owner().name() : std::string("(none)");
}

void FxEventListenerSystem::Play(VfxComponent& vfx, const FxEvent& event) {
    const FxEventObject& effect = *event.EventObject;
    // A missing theme stops the whole effect, including its shake and sound, while the failures
    // further down cost only the visual part.
    if (!vfx.ThemeConfig) {
        _log.ErrorFormat("Attempting to play {0} but the VFX theme config for {1} could not be found for {2}.",
                         effect.name(), vfx.ThemeConfigTag.ToString(), ListenerName(vfx));
        return;
    }
    // Shake and sound go out before any visual lookup, so an effect with no entry in the theme is
    // still felt and heard.
    if (effect.CameraShakeTag != common::DataTag(0)) _shared->Events.Push(CameraShakeEvent{effect.CameraShakeTag});
    if (!effect.AudioEvent.IsNull()) _shared->Events.Push(FxEventObjectHelper::ToAudioEvent(effect, event.IsGrounded));
    const VfxThemedReference* reference = vfx.ThemeConfig->GetReferencedPrefab(effect.ReferenceTag);
    if (!reference) return;
    // Instances are keyed by the reference tag, not by the event object, so two effects with the
    // same tag on one entity share one instance.
    const std::int32_t key = static_cast<std::int32_t>(effect.ReferenceTag);
    if (auto it = vfx.EventInstancesByEvent.find(key); it != vfx.EventInstancesByEvent.end()) {
        if (VfxHandler* handler = it->second.try_get()) {
            handler->Play();
            return;
        }
        // The erase is needed because emplace leaves an existing key untouched: with the dead
        // handle still in the map, the new handler would not be stored.
        vfx.EventInstancesByEvent.erase(it);  // gone with its object: made again below
    }
    plat::Transform* point = FindAttachPoint(vfx.EventListener.try_get(), reference->AttachTag);
    if (!point) {
        _log.ErrorFormat("Attempting to play {0} but the attach point for {1} could not be found for {2}.",
                         effect.name(), reference->AttachTag.ToString(), ListenerName(vfx));
        return;
    }
    if (!reference->Prefab) {
        _log.ErrorFormat("The effect theme {0} names no template for {1}; {2} is not shown", vfx.ThemeConfig->name(),
                         effect.ReferenceTag.ToString(), effect.name());
        return;
    }
    plat::SceneObject& instance = reference->Prefab->instantiate(point);
    VfxHandler* handler = instance.get_component<VfxHandler>();
    if (!handler) {
        _log.ErrorFormat("The effect template {0} has no VfxHandler at its root; {1} is not shown",
                         reference->Prefab->name(), effect.name());
        // The instance already hangs under the attach point and is not in the map, so without this
        // each further attempt would leave another one behind.
        if (plat::Engine* engine = instance.engine()) engine->destroy(instance);
        return;
    }
    plat::Transform& t = instance.transform();
    // Set after instantiation, so the theme entry's offset and rotation, relative to the attach
    // point, replace the template's own placement, and its scale becomes 1.
    t.set_local_position(reference->Offset);
    t.set_local_euler_angles(reference->Rotation);
    t.set_local_scale(plat::Vec3(1.0f));
    handler->Init(reference->UseEnable);
    // Stored only once every check has passed; after an earlier return the next Play tries the
    // whole creation again.
    vfx.EventInstancesByEvent.emplace(key, plat::Handle<VfxHandler>(handler));
    handler->Play();
}

// Needs no theme, since it only looks up an instance already made. An effect that was never shown
// has none, but its stop sound event is still pushed. A camera shake is not ended here.
void FxEventListenerSystem::Stop(VfxComponent& vfx, const FxEvent& event) {
    const FxEventObject& effect = *event.EventObject;
    if (auto it = vfx.EventInstancesByEvent.find(static_cast<std::int32_t>(effect.ReferenceTag));
        it != vfx.EventInstancesByEvent.end())
        if (VfxHandler* handler = it->second.try_get()) handler->Stop();
    if (!effect.AudioEvent.IsNull()) {
        // Built by the same helper as the play event and differs from it only in IsStop.
        AudioEvent stop = FxEventObjectHelper::ToAudioEvent(effect, event.IsGrounded);
        stop.IsStop = true;
        _shared->Events.Push(stop);
    }
}

}  // namespace zarn::tubeway2
