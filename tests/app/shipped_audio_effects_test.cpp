// The shipped sounds and effects: every authored effect object of the audio and effect
// configurations is there, its sound is in the bank catalogue, the themes' banks and music exist,
// every effect theme entry names a template that plays, and the guard's dust plays on its rig.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "bootstrap/model/game_references.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/audio/audio_middleware.hpp"
#include "platform/audio/bank_catalog.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/render/particle_system.hpp"
#include "presentation/effects/fx_event_listener_system.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/vfx_event_listener.hpp"
#include "presentation/model/fx/vfx_handler.hpp"
#include "shipped_content_options.hpp"

namespace zarn::tubeway2 {
namespace {

// Two tests start an engine on the shipped content and check that its authored references hold
// together. Assets are loaded by key through Load, which reports a failure and hands back the raw
// pointer while the caller's vector keeps the handle. The first test walks from the two
// configurations out to all listed effect objects and themes, comparing their sound ids with one
// set built from the bank catalogue. The second builds a small entity world around an instantiated
// rig, pushes one effect event, runs the listener system once and looks for the particles it made.
constexpr const char* kAudioConfig = "b513a6771e6640b4ba058486164222f0";
constexpr const char* kFxConfig = "c7d8cd5840c146f0880ae1341d57b6a2";
constexpr const char* kGuardRig = "88b7da8d852b4e75a468d7614e4dea3e";

// T is deduced from the vector passed as held, so each asset type needs its own vector. The checks
// are EXPECT because gtest's ASSERT macros return without a value and can't be used in a function
// that returns a pointer. A failed load therefore still returns, possibly with null, and callers
// must test the result before using it.
template <class T>
T* Load(plat::testing::EngineHarness& harness, const char* guid, std::vector<plat::LoadHandle<T>>& held) {
    plat::LoadHandle<T> handle = harness.catalog().load<T>(plat::AssetKey(guid));
    EXPECT_TRUE(harness.complete(handle));
    EXPECT_NE(handle.result(), nullptr) << guid << ": " << handle.error();
    // The copy outlives this call, so the caller holds a handle for as long as it uses the raw
    // pointer returned below.
    held.push_back(handle);
    return handle.result();
}

// Ids are parsed before they are stored, so lookups compare Guid values and not their spelling. An
// event listed in several banks collapses to one entry.
std::set<plat::audio::Guid> CatalogueEvents(const plat::audio::AudioBankCatalog& catalog) {
    std::set<plat::audio::Guid> events;
    for (const auto& bank : catalog.banks)
        for (const auto& e : bank.events) events.insert(*plat::audio::parse_guid(e.guid));
    return events;
}

TEST(ShippedAudioAndEffects, EveryEffectObjectIsSetAndEverySoundAndBankIsInTheCatalogue) {
    // Declared first so that it is destroyed last, after the handle vectors below that refer to
    // its assets.
    plat::testing::EngineHarness harness(ShippedContentOptions());
    const auto* catalog =
        harness.catalog().load_resource<plat::audio::AudioBankCatalog>(plat::audio::AudioMiddleware::kCatalogResource);
    // Fatal, because the catalogue is dereferenced from here on.
    ASSERT_NE(catalog, nullptr);
    EXPECT_TRUE(catalog->problems().empty());
    EXPECT_TRUE(plat::audio::AudioMiddleware::of(harness.engine()).has_catalog()) << "read on first use";
    EXPECT_TRUE(plat::audio::AudioMiddleware::of(harness.engine()).bank_loaded("Master"));
    const std::set<plat::audio::Guid> events = CatalogueEvents(*catalog);

    std::vector<plat::LoadHandle<AudioConfig>> audioHeld;
    std::vector<plat::LoadHandle<FxConfig>> fxHeld;
    const AudioConfig* audio = Load(harness, kAudioConfig, audioHeld);
    const FxConfig* fx = Load(harness, kFxConfig, fxHeld);
    ASSERT_TRUE(audio && fx);
    // Each pointer is paired with its field name so that a failure says which field is unset.
    const std::pair<const char*, const FxEventObject*> fields[] = {
        {"PickupCoinEventObject", audio->PickupCoinEventObject},
        {"PickupKeyEventObject", audio->PickupKeyEventObject},
        {"PickUpStarEventObject", audio->PickUpStarEventObject},
        {"PickUpPowerUpEventObject", audio->PickUpPowerUpEventObject},
        {"PickUpCoinSackEventObject", audio->PickUpCoinSackEventObject},
        {"PickUpEnergyEventObject", audio->PickUpEnergyEventObject},
        {"TarpJumpEventObject", audio->TarpJumpEventObject},
        {"StompEventObject", audio->StompEventObject},
        {"StompGenericEventObject", audio->StompGenericEventObject},
        {"UnpauseEventObject", audio->UnpauseEventObject},
        {"StumbleVfx", fx->StumbleVfx},
        {"DeathFx", fx->DeathFx},
        {"GuardAndDogEnterFx", fx->GuardAndDogEnterFx},
        {"GuardAndDogCaughtFx", fx->GuardAndDogCaughtFx},
        {"CoinVfx", fx->CoinVfx},
        {"BoardBackVFX", fx->BoardBackVFX},
        {"BoardChargeVFX", fx->BoardChargeVFX},
        {"BoardCollisionVFX", fx->BoardCollisionVFX},
    };
    for (const auto& [name, object] : fields) {
        // Fatal on the first unset field: the code after the loop dereferences several of these
        // objects without testing them again.
        ASSERT_NE(object, nullptr) << name;
        // An effect object may have no sound. Only one that names an event must have it in the
        // catalogue.
        if (!object->AudioEvent.IsNull()) {
            EXPECT_TRUE(events.contains(object->AudioEvent.Guid)) << name << " " << object->AudioEvent.ToString();
        }
    }
    // These two pin authored values, so retuning them in the configuration means changing them
    // here too.
    EXPECT_FLOAT_EQ(audio->PickupCoinCurvePitchTimer, 0.5f);
    EXPECT_FLOAT_EQ(audio->MusicVolumeOnGamePause, 0.3f);
    const auto& coinParameters = audio->PickupCoinEventObject->AudioParameters;
    EXPECT_NE(
        std::find(coinParameters.begin(), coinParameters.end(), common::DataTags::Audio::Parameters_CoinLinePitch),
        coinParameters.end());
    EXPECT_EQ(fx->StumbleVfx->CameraShakeTag, common::DataTags::Camera::Shake_Stumble);
    // The loop above lets a null sound pass, so the stumble's sound is required separately.
    EXPECT_FALSE(fx->StumbleVfx->AudioEvent.IsNull());

    // Every shipped effect object, whichever configuration names it.
    std::vector<plat::LoadHandle<FxEventObject>> objectsHeld;
    for (const plat::AssetInfo& info : harness.catalog().list()) {
        // Selection is by the listed type name, so a newly added effect object is covered without
        // touching this test.
        if (info.type != "FxEventObject") continue;
        const FxEventObject* object = Load(harness, info.guid.c_str(), objectsHeld);
        if (object && !object->AudioEvent.IsNull()) {
            EXPECT_TRUE(events.contains(object->AudioEvent.Guid)) << info.name;
        }
    }

    // Every theme's banks and music.
    std::vector<plat::LoadHandle<ThemeConfig>> themesHeld;
    for (const plat::AssetInfo& info : harness.catalog().list()) {
        if (info.type != "ThemeConfig") continue;
        const ThemeConfig* theme = Load(harness, info.guid.c_str(), themesHeld);
        // Load has already recorded the failure; skipping lets the remaining themes be checked.
        if (!theme) continue;
        for (const std::string& bank : theme->GetBanks()) EXPECT_NE(catalog->find_bank(bank), nullptr) << bank;
        // Unlike effect sounds, music has no null exemption: both references must resolve to a
        // catalogued event.
        EXPECT_TRUE(events.contains(theme->BgMusicReference().Guid)) << info.name;
        EXPECT_TRUE(events.contains(theme->InRunMusicReference().Guid)) << info.name;
    }

    // Every effect tag of the effect themes on a template that plays.
    ASSERT_FALSE(fx->ThemeConfigs.empty());
    std::vector<plat::LoadHandle<VfxThemeConfig>> vfxHeld;
    for (const TaggedVfxThemeConfigReference& entry : fx->ThemeConfigs) {
        const VfxThemeConfig* theme = Load(harness, entry.Reference.guid().c_str(), vfxHeld);
        ASSERT_NE(theme, nullptr);
        // Every entry is expected to carry this one tag, so adding a theme under another tag fails
        // here.
        EXPECT_EQ(theme->ThemeTag(), common::DataTags::Vfx::Themes_CharacterDefault);
        for (const VfxThemedReference& reference : theme->_references) {
            ASSERT_NE(reference.Prefab, nullptr) << reference.ReferenceTag.ToString();
            const plat::SceneObject* root = reference.Prefab->root();
            ASSERT_NE(root, nullptr);
            // Looked up on the root object itself, so a handler placed only on a child of the
            // template does not count.
            const auto* handler = root->get_component<VfxHandler>();
            ASSERT_NE(handler, nullptr) << reference.Prefab->name();
            EXPECT_FALSE(handler->_particleSystems.empty()) << reference.Prefab->name();
        }
        // The reverse direction: the loop above proves that the theme's entries are usable, this
        // one that the tags these effects ask for have an entry. GuardAndDogCaughtFx and
        // BoardBackVFX are checked for being set but are not looked up here.
        for (const FxEventObject* effect : {fx->CoinVfx, fx->BoardChargeVFX, fx->StumbleVfx, fx->DeathFx,
                                            fx->BoardCollisionVFX, fx->GuardAndDogEnterFx})
            EXPECT_NE(theme->GetReferencedPrefab(effect->ReferenceTag), nullptr) << effect->name();
    }
}

TEST(ShippedAudioAndEffects, TheGuardsDustPlaysAtItsAttachPointOnTheShippedGuardRig) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    std::vector<plat::LoadHandle<FxConfig>> fxHeld;
    std::vector<plat::LoadHandle<plat::Template>> rigHeld;
    const FxConfig* fx = Load(harness, kFxConfig, fxHeld);
    const plat::Template* rig = Load(harness, kGuardRig, rigHeld);
    ASSERT_TRUE(fx && rig);
    plat::SceneObject& guard = rig->instantiate();
    auto* listener = guard.get_component_in_children<VfxEventListener>(true);
    ASSERT_NE(listener, nullptr);

    plat::ecs::World world;
    SharedData shared;
    using FxEvents = common::event::EventComponent<FxEvent>;
    const plat::ecs::Entity e = world.new_entity();
    VfxComponent& vfx = world.pool<VfxComponent>().add(e);
    vfx.EventListener = listener;
    vfx.ThemeConfigTag = common::DataTags::Vfx::Themes_CharacterDefault;
    // Queued before the group runs, so the single run below already finds the event waiting.
    world.pool<FxEvents>().add(e).Push(FxEvent{fx->GuardAndDogEnterFx, false, true});
    auto system = std::make_shared<FxEventListenerSystem>(common::Logs::Default(), *fx);
    plat::ecs::Systems group(world, &shared);
    group.add(system);
    group.inject();
    // Loading comes after inject and is driven to completion before init, so the system's first
    // run starts with its load finished.
    plat::async::Task<> load = system->Load(group);
    ASSERT_TRUE(harness.complete(load));
    ASSERT_TRUE(load.is_succeeded());
    group.init();
    // One run has to be enough: no engine frames are stepped between it and the checks below.
    group.run();

    const auto* points = listener->get_component<AttachPointsComponent>();
    ASSERT_NE(points, nullptr) << "the listener's object carries the guard's points";
    plat::Transform* dog = points->GetAttachPoint(common::DataTags::AttachPoint::DogCenter);
    ASSERT_NE(dog, nullptr);
    const VfxHandler* dust = nullptr;
    // Only direct children of the point are searched, and the last one with a handler wins. With
    // two children where only the second has a handler, dust ends up as the second's; with none it
    // stays null and the next check fails.
    for (std::size_t i = 0; i < dog->child_count(); ++i)
        if (const auto* handler = dog->child(i).owner().get_component<VfxHandler>()) dust = handler;
    ASSERT_NE(dust, nullptr) << "made under the dog's point";
    const auto* particles = dust->owner().get_component_in_children<plat::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->is_playing());
    // Torn down explicitly while the world, the shared data and the rig instance used by the
    // system still exist.
    group.destroy();
}

}  // namespace
}  // namespace zarn::tubeway2
