// One frame of the late group's effect and sound systems in a run with ten coin pickups a frame:
// the player's effect system (ten plays of the coin effect), the effect listener (one reused
// instance at the player's attach point, its particle system started ten times), the fire-state
// retirement, the audio system (ten coin sounds at the player's emitter on the pitch ladder,
// the last frame's sounds recycled), and the middleware's audio phase.
// - the late group's frame, each frame timed on its own: median and p99;
// - heap allocations per frame in steady state, counted by the global allocator: of the effect
//   path (expected 0) and of the whole group with its sounds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/log/logs.hpp"
#include "core/register_types.hpp"
#include "core/tags/data_tags.hpp"
#include "level/model/register_types.hpp"
#include "percentile.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "platform/audio/audio_middleware.hpp"
#include "platform/audio/bank_catalog.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "presentation/audio/audio_system.hpp"
#include "presentation/effects/fire_state_retire_system.hpp"
#include "presentation/effects/fx_event_listener_system.hpp"
#include "presentation/effects/vfx_player_system.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/audio/audio_emitter_component.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"
#include "presentation/model/fx/vfx_event_listener.hpp"
#include "presentation/model/register_types.hpp"
#include "presentation/register_types.hpp"

namespace {

using namespace zarn::tubeway2;
using Clock = std::chrono::steady_clock;
using FxEvents = zarn::common::event::EventComponent<FxEvent>;
namespace Tags = zarn::common;

constexpr float kFrame = 1.0f / 60.0f;
// Each pickup pushes two events, so a frame carries twenty.
constexpr int kCoinsPerFrame = 10;
// The bank catalog lists the sound under this id and coinSound parses the same string, so both
// sides must keep using the one constant.
constexpr const char* kCoinSound = "000000000000000000000000000000c1";

using zarn::bench::Percentile;

plat::testing::HarnessOptions Options() {
    plat::testing::HarnessOptions options;
    options.latency = plat::LoadLatency::immediate();
    // The content below names its component types by string, such as VfxHandler and
    // ParticleSystem, so they must be registered before any of it is loaded.
    options.register_types = [](plat::TypeRegistry& r) {
        plat::register_render_types(r);
        zarn::common::register_types(r);
        level_model::register_types(r);
        presentation_model::register_types(r);
        presentation::register_types(r);
    };
    return options;
}

// Builds a player with one coin effect and one coin sound, and runs them in two system groups over
// one world. EffectPath must come before Sounds in a frame: the first pushes the events, the
// second clears them.
class LateFrame {
public:
    LateFrame() : content(harness.catalog()) {
        auto catalog = std::make_unique<plat::audio::AudioBankCatalog>();
        // The coin event's bus has to be among these buses, and its bank is also a startup bank,
        // so the sound is available without a separate request to load it.
        catalog->buses = {"bus:/music", "bus:/sfx", "bus:/sfx-unpause", "bus:/sfx/world-sfx"};
        catalog->startup_banks = {"Master"};
        catalog->banks = {{"Master", {{kCoinSound, "event:/coin", "bus:/sfx/world-sfx", 0.35f, false, 0.0f}}}};
        plat::audio::AudioMiddleware::of(harness.engine()).set_catalog(*catalog);

        // The handler's {"ref": 4} points to the particle system through the id 4 given as the
        // last argument of its component call, so the two numbers must stay equal. The particles
        // do not loop, so each play has to start them again.
        const std::string puff = content.template_asset(
            plat::testing::ObjectNode("Vfx_Coin")
                .component("VfxHandler", R"({"_particleSystems": [{"ref": 4}]})")
                .child(plat::testing::ObjectNode("Particles").component("ParticleSystem", R"({"loop": false})", 4)));
        // The theme stores tags as numbers and embeds the prefab's asset id, so puff has to be
        // created first. Its one entry maps PickupCoin to that prefab at the Character_VfxAnchor
        // attach point.
        const std::string theme = content.asset(
            "VfxThemeConfig", "Theme",
            R"({"_themeTag": )" +
                std::to_string(static_cast<std::int32_t>(Tags::DataTags::Vfx::Themes_CharacterDefault)) +
                R"(, "_references": [{"ReferenceTag": )" +
                std::to_string(static_cast<std::int32_t>(Tags::DataTags::Vfx::PickupCoin)) +
                R"(, "Prefab": {"asset": ")" + puff + R"("}, "AttachTag": )" +
                std::to_string(static_cast<std::int32_t>(Tags::DataTags::AttachPoint::Character_VfxAnchor)) + "}]}");
        // The same theme tag appears here, inside the theme's own data and in the player's
        // VfxComponent; the effect is found only if they agree.
        fx.ThemeConfigs.push_back(
            {Tags::DataTags::Vfx::Themes_CharacterDefault, plat::AssetReference<VfxThemeConfig>(theme)});
        coinEffect.ReferenceTag = Tags::DataTags::Vfx::PickupCoin;
        // The config points at a member of this object, so a LateFrame must stay where it was
        // built while its systems are in use.
        fx.CoinVfx = &coinEffect;
        coinSound.AudioEvent = AudioEventReference::Parse(kCoinSound);
        // Has to equal the EmitterType set on the player's emitter below, which is how the sound
        // is matched to the player's object.
        coinSound.AudioEmitterType = Tags::DataTags::Audio::PlayerPickup;
        coinSound.AudioParameters = {Tags::DataTags::Audio::Parameters_CoinLinePitch};
        audio.PickupCoinCurvePitchTimer = 0.5f;

        plat::SceneObject& character = harness.engine().create_object("Player");
        plat::SceneObject& anchor = character.create_child("VfxAnchor");
        auto& listener = character.add_component<VfxEventListener>();
        // Ties the tag used by the theme entry to the anchor's transform, so the effect lands on
        // the child object rather than on the character's root.
        AttachPoint point;
        point.ReferenceTag = Tags::DataTags::AttachPoint::Character_VfxAnchor;
        point.Transform = &anchor.transform();
        character.add_component<AttachPointsComponent>()._attachPoints.push_back(point);
        const plat::ecs::Entity player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<PlayerReferencesComponent>().add(player);
        world.pool<FxEvents>().add(player);
        VfxComponent& vfx = world.pool<VfxComponent>().add(player);
        vfx.EventListener = &listener;
        vfx.ThemeConfigTag = Tags::DataTags::Vfx::Themes_CharacterDefault;
        AudioEmitterComponent& emitter = world.pool<AudioEmitterComponent>().add(player);
        emitter.Emitter = &character;
        emitter.EmitterType = Tags::DataTags::Audio::PlayerPickup;

        // The effects and sounds are separate groups sharing one world and one event store, which
        // lets the benchmark read the allocation counter between them.
        effects = std::make_unique<plat::ecs::Systems>(world, &shared);
        effects->add(std::make_shared<VfxPlayerSystem>(fx));
        // Kept in a variable because Load is called on this system after it has been added to the
        // group.
        auto listenerSystem = std::make_shared<FxEventListenerSystem>(zarn::common::Logs::Default(), fx);
        effects->add(listenerSystem);
        effects->add(std::make_shared<FireStateRetireSystem>());
        effects->inject();
        // Loading sits between inject and init: the system needs its injected fields to load, and
        // harness.complete finishes the task before init, so no load is left to run in the
        // measured frames.
        plat::async::Task<> load = listenerSystem->Load(*effects);
        harness.complete(load);
        effects->init();
        sounds = std::make_unique<plat::ecs::Systems>(world, &shared);
        sounds->add(std::make_shared<AudioSystem>(audio));
        sounds->inject();
        sounds->init();
    }
    // The groups are shut down in the reverse of their setup order, while the world, configs and
    // engine they use still exist.
    ~LateFrame() {
        sounds->destroy();
        effects->destroy();
    }

    void Push() {
        for (int i = 0; i < kCoinsPerFrame; ++i) {
            shared.Events.Push(CoinPickedUp{1, false});
            // The second argument is true for i = 0, 4 and 8, so three of the ten sounds in a
            // frame take that branch and seven the other.
            shared.Events.Push(FxEventObjectHelper::ToAudioEvent(coinSound, i % 4 == 0));
        }
    }
    // The effect path only; the sounds' systems run too, untimed, so the frame stays a run's.
    void EffectPath() {
        // Pushing the events belongs to the effect path, so its cost is in the frame's time and
        // any allocation it makes is in the effect count.
        Push();
        effects->run();
    }
    void Sounds() {
        shared.Time.Delta = kFrame;
        sounds->run();
        // Events are cleared only after both groups have run. Clearing them between the groups
        // would leave the audio system nothing to play, and not clearing them would add twenty
        // more every frame.
        shared.Events.ResetAll();
        // Steps the whole engine, not just its audio phase, so the frame's time and the group's
        // allocation count include the other phases too.
        harness.engine().step(kFrame);
    }

    // The harness comes first because content is built from its catalog. The two groups come last,
    // so they are destroyed before the world, shared data and configs they were given.
    plat::testing::EngineHarness harness{Options()};
    plat::testing::ContentBuilder content;
    plat::ecs::World world;
    SharedData shared;
    FxConfig fx;
    AudioConfig audio;
    FxEventObject coinEffect;
    FxEventObject coinSound;
    std::unique_ptr<plat::ecs::Systems> effects;
    std::unique_ptr<plat::ecs::Systems> sounds;
};

void BM_LateGroupWithTenCoinPickupsAFrame(benchmark::State& state) {
    LateFrame frame;
    // 120 frames are two simulated seconds and 1,200 pickups, all before the first counter is
    // read.
    for (int i = 0; i < 120; ++i) {  // steady state: instances made, pools grown, sounds recycling
        frame.EffectPath();
        frame.Sounds();
    }
    std::vector<double> samples;
    long long effectAllocations = 0, allAllocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = zarn::bench::Allocations();
        const auto start = Clock::now();
        frame.EffectPath();
        // This reading splits the frame: allocations up to here belong to the effect path, while
        // the total below covers both halves, so the effect figure is contained in
        // allocs_per_frame and the two must not be added.
        const long long afterEffects = zarn::bench::Allocations();
        frame.Sounds();
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        effectAllocations += afterEffects - before;
        allAllocations += zarn::bench::Allocations() - before;
        ++frames;
    }
    state.counters["median_us"] = Percentile(samples, 0.5);
    state.counters["p99_us"] = Percentile(samples, 0.99);
    state.counters["effect_allocs_per_frame"] = static_cast<double>(effectAllocations) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allAllocations) / static_cast<double>(frames);
}
BENCHMARK(BM_LateGroupWithTenCoinPickupsAFrame);

}  // namespace
