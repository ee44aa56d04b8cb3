// The effect pipeline: effect events played through the entity's effect theme at attach points,
// with their camera shakes and sounds; the fire-state reactions; the particle helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/boards/board_state_change_event.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/particle_system_renderer.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/effects/fire_state_retire_system.hpp"
#include "presentation/effects/fx_event_listener_system.hpp"
#include "presentation/effects/particle_components.hpp"
#include "presentation/effects/triggered_animation_system.hpp"
#include "presentation/effects/triggered_particle_system.hpp"
#include "presentation/effects/vfx_event_behaviours.hpp"
#include "presentation/effects/vfx_player_system.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/audio/audio_event.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/events/camera_shake_event.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/vfx_event_listener.hpp"
#include "presentation/model/fx/vfx_handler.hpp"
#include "presentation/presentation_harness.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PresentationHarnessOptions;

using FxEvents = common::event::EventComponent<FxEvent>;
using Vfx = common::DataTags::Vfx;
using AttachTags = common::DataTags::AttachPoint;

// Counts log lines and not occurrences: a line that holds the fragment twice still adds one. Tests
// pass a fragment so that they need not repeat names or tags found elsewhere in the message.
int Lines(const plat::testing::LogCapture& console, std::string_view fragment) {
    int n = 0;
    for (const auto& line : console.lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

// Gives the signed 32-bit value in decimal, which can stand unquoted as a number in the JSON
// below. A tag with its top bit set comes out negative.
std::string Hex(common::DataTag tag) { return std::to_string(static_cast<std::int32_t>(tag)); }

// A character "Player" with its listener and one attach point (VfxAnchor, on a child scaled 2)
// on an entity with an effect buffer; an effect theme with a coin entry, an entry whose template
// lacks a VfxHandler (Stumble) and one whose attach point the character lacks (DeathImpact).
class EffectsWorld {
public:
    // The argument reaches only the entity's VfxComponent. The theme asset and the config entry
    // keep Themes_CharacterDefault, so passing another tag gives an entity whose theme is not
    // among the loaded ones.
    explicit EffectsWorld(common::DataTag themeTag = Vfx::Themes_CharacterDefault) : content(harness.catalog()) {
        // The handler at the root refers to the particle system on the child by its id 4. The
        // system does not loop, and the tests read its emission count to see how often the effect
        // was played.
        const std::string puff = content.template_asset(
            plat::testing::ObjectNode("Vfx_Puff")
                .component("VfxHandler", R"({"_particleSystems": [{"ref": 4}]})")
                .child(plat::testing::ObjectNode("Particles").component("ParticleSystem", R"({"loop": false})", 4)));
        const std::string bare = content.template_asset(plat::testing::ObjectNode("Vfx_Bare"));
        // Builds one theme reference as JSON. Every entry gets the same offset (0, 1, 2) and
        // rotation (0, 90, 0), the values the placement checks expect on the instance.
        auto entry = [](common::DataTag tag, const std::string& prefab, common::DataTag attach) {
            return R"({"ReferenceTag": )" + Hex(tag) + R"(, "Prefab": {"asset": ")" + prefab + R"("}, "AttachTag": )" +
                   Hex(attach) + R"(, "Offset": [0, 1, 2], "Rotation": [0, 90, 0]})";
        };
        const std::string theme =
            content.asset("VfxThemeConfig", "Theme",
                          R"({"_themeTag": )" + Hex(Vfx::Themes_CharacterDefault) + R"(, "_references": [)" +
                              entry(Vfx::PickupCoin, puff, AttachTags::Character_VfxAnchor) + ", " +
                              entry(Vfx::Stumble, bare, AttachTags::Character_VfxAnchor) + ", " +
                              entry(Vfx::DeathImpact, puff, AttachTags::Character_Root) + "]}");
        config.ThemeConfigs.push_back({Vfx::Themes_CharacterDefault, plat::AssetReference<VfxThemeConfig>(theme)});
        coin.set_name("Coin");
        coin.ReferenceTag = Vfx::PickupCoin;
        // Both slots point to the same effect, so coins and board collisions lead to the same
        // theme entry and the same attach point. The config holds the address of a member, which
        // stays valid as long as this object is not moved.
        config.CoinVfx = &coin;
        config.BoardCollisionVFX = &coin;

        plat::SceneObject& character = harness.engine().create_object("Player");
        anchor = &character.create_child("Anchor");
        // A scale other than one makes the parent's influence visible: an instance that kept its
        // world size under this anchor would have a local scale of 0.5 instead of 1.
        anchor->transform().set_local_scale(plat::Vec3(2.0f));
        listener = &character.add_component<VfxEventListener>();
        auto& points = character.add_component<AttachPointsComponent>();
        AttachPoint point;
        point.ReferenceTag = AttachTags::Character_VfxAnchor;
        point.Transform = &anchor->transform();
        points._attachPoints.push_back(point);
        // The entity carries the event buffer and a VfxComponent that names the listener and the
        // theme. The listener itself does not know the entity yet; a first run of the group makes
        // that link.
        entity = world.new_entity();
        world.pool<Player>().add(entity);
        world.pool<FxEvents>().add(entity);
        VfxComponent& vfx = world.pool<VfxComponent>().add(entity);
        vfx.EventListener = listener;
        vfx.ThemeConfigTag = themeTag;

        listenerSystem = std::make_shared<FxEventListenerSystem>(common::Logs::Default(), config);
        group = std::make_unique<plat::ecs::Systems>(world, &shared);
        // Added ahead of the listener system so that effects raised from bus events in a run can
        // be played in that same run. The coin test relies on this: it pushes coins and expects
        // the plays after one Frame.
        group->add(std::make_shared<VfxPlayerSystem>(config));
        group->add(listenerSystem);
        group->inject();
        // The themes are loaded after inject and before init, and the harness drives the task to
        // its end here. Tests can therefore play effects from their first run without waiting for
        // an asset.
        plat::async::Task<> load = listenerSystem->Load(*group);
        harness.complete(load);
        EXPECT_TRUE(load.is_succeeded());
        group->init();
    }
    // Ends the systems while the world, the bus and the scene are still alive; the members are
    // destroyed only after this body.
    ~EffectsWorld() { group->destroy(); }

    // The event stores the address of the effect and no copy, so the effect object must live until
    // a run has handled the buffer. Passing false for play queues a stop.
    void Push(const FxEventObject& effect, bool play = true) {
        world.pool<FxEvents>().get(entity).Push(FxEvent{&effect, false, play});
    }
    // The bus is emptied before the engine's frame, so nothing a run pushed can be counted after
    // Frame. To look at shakes or sounds, call group->run() directly, count, and then reset the
    // bus by hand.
    void Frame() {
        group->run();
        shared.Events.ResetAll();
        harness.frame();
    }
    template <class E>
    int Count() {
        return shared.Events.All<E>().Count();
    }

    // The order of these members matters. The console comes first so that it captures from before
    // the harness starts until after it ends, content is built from the harness's catalog, and the
    // group is declared after the world and bus it refers to, so it is destroyed before them.
    plat::testing::LogCapture console;
    plat::testing::EngineHarness harness{PresentationHarnessOptions(plat::LoadLatency::immediate())};
    plat::testing::ContentBuilder content;
    plat::ecs::World world;
    SharedData shared;
    FxConfig config;
    FxEventObject coin;
    plat::SceneObject* anchor = nullptr;
    VfxEventListener* listener = nullptr;
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
    std::shared_ptr<FxEventListenerSystem> listenerSystem;
    std::unique_ptr<plat::ecs::Systems> group;
};

TEST(FxEventListenerSystem, TenCoinsInAFrameGiveTenPlaysOfOneInstanceMadeOnceAtItsAttachPoint) {
    EffectsWorld w;
    ASSERT_EQ(w.listenerSystem->Themes().size(), 1u);
    for (int i = 0; i < 10; ++i) w.shared.Events.Push(CoinPickedUp{1, false});
    w.Frame();
    // The instance hangs under the anchor, not under the character's root. One child after ten
    // coins means the first play made the instance and the other nine used it again.
    ASSERT_EQ(w.anchor->transform().child_count(), 1u);
    plat::SceneObject& instance = w.anchor->transform().child(0).owner();
    EXPECT_EQ(instance.transform().local_position(), plat::Vec3(0, 1, 2));
    // The angles are compared with a tolerance because a rotation read back as Euler angles can
    // differ by rounding.
    EXPECT_LT(glm::length(instance.transform().local_euler_angles() - plat::Vec3(0, 90, 0)), 1e-3f);
    // The anchor is scaled 2 and the instance keeps a local scale of 1, so it takes on the
    // anchor's scale and appears twice as large in the world.
    EXPECT_EQ(instance.transform().local_scale(), plat::Vec3(1.0f));
    auto* particles = instance.get_component_in_children<plat::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // Plays are not merged: ten events in one buffer restart the same particle system ten times.
    // The next frame adds one more and brings the total to 11.
    EXPECT_EQ(particles->emission_count(), 10u);
    EXPECT_TRUE(particles->is_playing());
    EXPECT_EQ(w.world.pool<FxEvents>().get(w.entity).Count(), 0) << "the buffer is reset";

    w.shared.Events.Push(CoinPickedUp{1, true});
    w.Frame();
    EXPECT_EQ(w.anchor->transform().child_count(), 1u) << "reused in later frames";
    EXPECT_EQ(particles->emission_count(), 11u);
    EXPECT_EQ(w.Count<CameraShakeEvent>(), 0);
}

TEST(FxEventListenerSystem, OnlyABoardLostInACollisionRaisesTheCollisionEffect) {
    EffectsWorld w;
    w.config.CoinVfx = nullptr;
    // The first event has the right state with the wrong reason, the second differs in both.
    // Together they show that losing the board is not enough and that a change to Riding raises
    // nothing.
    w.shared.Events.Push(BoardStateChangeEvent{BoardState::Deactivated, BoardStateChangeReason::EnergyEmpty});
    w.shared.Events.Push(BoardStateChangeEvent{BoardState::Riding, BoardStateChangeReason::Activated});
    w.Frame();
    EXPECT_EQ(w.anchor->transform().child_count(), 0u);
    w.shared.Events.Push(BoardStateChangeEvent{BoardState::Deactivated, BoardStateChangeReason::Collision});
    w.Frame();
    EXPECT_EQ(w.anchor->transform().child_count(), 1u);
}

TEST(FxEventListenerSystem, ShakeAndSoundGoOutWithAPlayAndAStopOfAnEffectNeverPlayedStillSendsTheStopSound) {
    EffectsWorld w;
    FxEventObject stumble;
    // The tag of the coin entry is reused so that the effect resolves to a complete theme entry.
    // The shake and the sound come from this object and not from the theme.
    stumble.ReferenceTag = Vfx::PickupCoin;
    stumble.CameraShakeTag = common::DataTags::Camera::Shake_Stumble;
    stumble.AudioEvent = AudioEventReference::Parse("0000000000000000000000000000abcd");
    stumble.AudioParameters = {common::DataTags::Audio::Parameters_OnFootOnly};
    w.Push(stumble, false);
    // Run without Frame, since Frame would clear the bus before the events could be counted.
    w.group->run();
    ASSERT_EQ(w.Count<AudioEvent>(), 1);
    const AudioEvent& stop = *w.shared.Events.All<AudioEvent>().begin();
    EXPECT_TRUE(stop.IsStop);
    EXPECT_EQ(stop.Reference, stumble.AudioEvent);
    // The event points into the effect's own parameter list. The effect must outlive the event,
    // and its list must not be changed while the event is on the bus.
    EXPECT_EQ(stop.Parameters.data(), stumble.AudioParameters.data()) << "a view, not a copy";
    EXPECT_EQ(w.Count<CameraShakeEvent>(), 0) << "a stop shakes nothing";
    EXPECT_EQ(w.anchor->transform().child_count(), 0u);
    // Clears the stop's sound so that the counts after the play start from zero. The reference
    // taken above points into the bus and must not be used past this line.
    w.shared.Events.ResetAll();

    w.Push(stumble);
    w.group->run();
    ASSERT_EQ(w.Count<CameraShakeEvent>(), 1);
    EXPECT_EQ(w.shared.Events.Last<CameraShakeEvent>().second.Tag, common::DataTags::Camera::Shake_Stumble);
    ASSERT_EQ(w.Count<AudioEvent>(), 1);
    EXPECT_FALSE(w.shared.Events.Last<AudioEvent>().second.IsStop);
}

TEST(FxEventListenerSystem, MissingThemesAttachPointsAndHandlersAreLoggedAndDropThePlay) {
    {
        // 12345 is the tag of no loaded theme. The play is dropped before its side effects, so
        // neither shake nor sound goes out, although the effect asks for both.
        EffectsWorld w(/*themeTag=*/common::DataTag(12345));
        FxEventObject shaking;
        shaking.ReferenceTag = Vfx::PickupCoin;
        shaking.CameraShakeTag = common::DataTags::Camera::Shake_Stumble;
        shaking.AudioEvent = AudioEventReference::Parse("0000000000000000000000000000abcd");
        // The same failure twice in a row gives two log lines, which shows that the message is not
        // limited to the first time.
        for (int frame = 0; frame < 2; ++frame) {
            w.Push(shaking);
            w.group->run();
            EXPECT_EQ(w.Count<CameraShakeEvent>(), 0);
            EXPECT_EQ(w.Count<AudioEvent>(), 0);
            w.shared.Events.ResetAll();
        }
        EXPECT_EQ(Lines(w.console, "could not be found for Player."), 2) << "logged every time";
    }
    // The first world has ended with its block, log capture included, so the counts below cover
    // only this world, whose theme does load.
    EffectsWorld w;
    FxEventObject death;
    death.set_name("Death");
    // This entry has a usable template but attaches to Character_Root, while the character offers
    // only Character_VfxAnchor. The lookup of the attach point is what fails here.
    death.ReferenceTag = Vfx::DeathImpact;
    FxEventObject bare;
    bare.set_name("Bare");
    // The opposite case: the attach point exists, but the template has no handler at its root,
    // which is found out once a copy has been made.
    bare.ReferenceTag = Vfx::Stumble;
    FxEventObject unknown;
    unknown.ReferenceTag = Vfx::Jump;
    // All three go into one buffer for a single run. Both messages are expected afterwards, so a
    // failed play must not stop the events behind it.
    w.Push(death);
    w.Push(bare);
    w.Push(unknown);
    w.Frame();
    EXPECT_EQ(Lines(w.console, "Attempting to play Death but the attach point for"), 1);
    EXPECT_EQ(Lines(w.console, "has no VfxHandler at its root; Bare is not shown"), 1);
    // One more engine frame, so that the removal of the rejected copy has taken effect before the
    // anchor's children are counted.
    w.harness.frame();
    EXPECT_EQ(w.anchor->transform().child_count(), 0u) << "the copy without handler is gone";
    EXPECT_EQ(Lines(w.console, "Attempting to play"), 1) << "an unknown tag drops silently";
}

TEST(FxEventListenerSystem, AThemeThatFailsToLoadEndsTheLoadStepWithItsErrorKeepingTheOnesBefore) {
    EffectsWorld w;
    // A config of its own, declared before the system that is built from it. The first reference
    // is the valid theme of the world above and the second names an asset that does not exist.
    FxConfig config;
    config.ThemeConfigs = {
        w.config.ThemeConfigs[0],
        {Vfx::Themes_CharacterDefault, plat::AssetReference<VfxThemeConfig>("0000000000000000000000000000dead")}};
    auto system = std::make_shared<FxEventListenerSystem>(common::Logs::Default(), config);
    plat::ecs::Systems group(w.world, &w.shared);
    group.add(system);
    group.inject();
    plat::async::Task<> load = system->Load(group);
    // complete reports that the task has ended, not that it went well: it returns true here
    // although the load is faulted. A caller has to look at the task's state as well.
    ASSERT_TRUE(w.harness.complete(load));
    EXPECT_TRUE(load.is_faulted());
    // The themes are taken in order, so the first was already stored when the second failed. The
    // failure does not roll it back.
    EXPECT_EQ(system->Themes().size(), 1u);
    // The group was never initialised, so the system is destroyed directly to release what its
    // partial load holds.
    system->destroy(group);
}

TEST(VfxEventListener, CallsPushIntoTheLivingEntitysBufferAndOthersAreDroppedOrIgnored) {
    EffectsWorld w;
    w.Frame();  // binds the listener
    // The calls only queue events. No run follows before the count, so both are still in the
    // buffer, in call order.
    w.listener->VfxPlayEvent(&w.coin);
    w.listener->VfxStopEvent(&w.coin);
    FxEvents& buffer = w.world.pool<FxEvents>().get(w.entity);
    ASSERT_EQ(buffer.Count(), 2);
    EXPECT_TRUE(buffer.Get(0).Play);
    EXPECT_FALSE(buffer.Get(1).Play);
    EXPECT_EQ(buffer.Get(0).EventObject, &w.coin);

    // A material can be passed because the listener accepts engine objects in general and checks
    // the kind itself. The wrong kind and null take the same path: one log line each, and the
    // buffer stays at two.
    plat::Material notAnEffect;
    notAnEffect.set_name("Dust");
    w.listener->VfxPlayEvent(&notAnEffect);
    w.listener->VfxPlayEvent(nullptr);
    EXPECT_EQ(buffer.Count(), 2);
    EXPECT_EQ(Lines(w.console, "which is no effect object; the call is dropped"), 2);

    // Deleting the entity also ends its buffer, so the reference taken above must not be read from
    // here on. The listener still remembers the entity and has to notice that it is dead.
    w.world.del_entity(w.entity);
    w.listener->VfxPlayEvent(&w.coin);  // a dead entity: nothing, and no crash
    EXPECT_FALSE(w.world.is_alive(w.entity));
}

// Layer 1 ("Upper") at the given weight; the behaviour on the base layer's default state.
struct WeightCase {
    const char* name;
    float weight;
    float weightToPass;
    bool allLayers;
    VfxTransitionType when;
    // Both numbers are totals in the buffer, not additions. 1 and 1 means that entering sent one
    // event and leaving sent none; 0 and 1 means that only leaving sent one.
    int enterEvents, exitEvents;
};

TEST(TriggerVfxEventBehaviour, SendsOnEnterOrExitOnlyAtTheExactLayerOneWeightOrForAllLayers) {
    // clang-format off
    const WeightCase cases[] = {
        {"fading in, weight required",   0.5f, 1.0f, false, VfxTransitionType::UseEnter, 0, 0},
        {"fading in, all layers",        0.5f, 1.0f, true,  VfxTransitionType::UseEnter, 1, 1},
        {"exact weight",                 1.0f, 1.0f, false, VfxTransitionType::UseEnter, 1, 1},
        {"on exit",                      1.0f, 1.0f, false, VfxTransitionType::UseExit,  0, 1},
    };
    // clang-format on
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsWorld w;
        // Binds the listener to its entity. Without this run the behaviour's events would have no
        // buffer to go to and every count would be zero.
        w.Frame();
        auto behaviour = std::make_unique<TriggerVfxEventBehaviour>();
        behaviour->_eventObjectList = {&w.coin};
        behaviour->_WeightToPass = c.weightToPass;
        behaviour->_AllLayers = c.allLayers;
        behaviour->_useEnter = c.when;
        auto controller = std::make_shared<plat::AnimatorController>();
        controller->parameters = {{"Leave", plat::AnimatorParameterType::Trigger, 0.0f, 0, false}};
        auto clip = std::make_shared<plat::AnimationClip>();
        // Only the weight of the second layer varies between cases; Base stays at 1. Upper has no
        // default state, so the one behaviour that can act is the one placed on Idle below.
        controller->layers = {{"Base", 1.0f, {{"Idle", clip, 1.0f, {}}, {"Done", clip, 1.0f, {}}}, "Idle", {}},
                              {"Upper", c.weight, {{"Wave", clip, 1.0f, {}}}, "", {}}};
        // The behaviour sits on layer 0 but is judged by the weight of layer 1. With a weight of
        // 0.5 and 1 required it sends nothing, unless all layers are allowed.
        controller->layers[0].states[0].behaviours.items.push_back(std::move(behaviour));
        plat::AnimatorTransition leave;
        leave.from = "Idle";
        leave.to = "Done";
        leave.conditions = {{"Leave", plat::AnimatorConditionMode::If, 0.0f}};
        controller->layers[0].transitions = {leave};
        // The animator goes on the object that carries the listener, which is how the behaviour's
        // effect ends up in the buffer checked below.
        auto& animator = w.listener->owner().add_component<plat::Animator>();
        animator.set_controller(controller);
        // No time passes in this update or the next. The first enters the default state Idle, and
        // the second follows the trigger to Done and so leaves Idle.
        animator.update(0.0f);
        FxEvents& buffer = w.world.pool<FxEvents>().get(w.entity);
        EXPECT_EQ(buffer.Count(), c.enterEvents);
        animator.set_trigger("Leave");
        animator.update(0.0f);
        // The group does not run between the two checks, so the buffer still holds an event sent
        // on entering.
        EXPECT_EQ(buffer.Count(), c.exitEvents);
    }
}

TEST(FireState, AFiredObjectPlaysItsTriggerAndParticlesInOneFrameAndIsRetiredInTheNext) {
    plat::Engine engine;
    plat::ecs::World world;
    plat::ParticleSystem& particles = engine.create_object("Burst").add_component<plat::ParticleSystem>();
    plat::Animator& animator = engine.create_object("Lid").add_component<plat::Animator>();
    auto controller = std::make_shared<plat::AnimatorController>();
    controller->parameters = {{"Open", plat::AnimatorParameterType::Trigger, 0.0f, 0, false}};
    animator.set_controller(controller);
    const plat::ecs::Entity e = world.new_entity();
    // One fire state serves both triggered components on the entity. The animation and the
    // particle system must each see it as Fired before it is retired.
    world.pool<FireStateComponent>().add(e).State = FireState::Fired;
    world.pool<TriggeredParticleComponent>().add(e).ParticleSystem = &particles;
    TriggeredAnimatorComponent& triggered = world.pool<TriggeredAnimatorComponent>().add(e);
    triggered.Animator = &animator;
    triggered.Trigger = "Open";
    plat::ecs::Systems run(world);
    run.add(std::make_shared<TriggeredAnimationSystem>());
    run.add(std::make_shared<TriggeredParticleSystem>());
    run.inject();
    run.init();
    // Retiring has a group of its own that runs after the other. If it came first, the state would
    // be gone before either system could react to it.
    plat::ecs::Systems late(world);
    late.add(std::make_shared<FireStateRetireSystem>());
    late.inject();
    late.init();
    for (int frame = 0; frame < 3; ++frame) {
        run.run();
        EXPECT_EQ(animator.get_bool(plat::animator_id("Open")), frame == 0) << frame;
        // Nothing updates this animator, so no transition uses up the trigger. Without the reset
        // it would stay set from frame 0, and frames 1 and 2 could not show that it was not set
        // again.
        animator.reset_trigger("Open");
        late.run();
    }
    // Three frames passed and the particles were played once, in the frame in which the object was
    // still Fired.
    EXPECT_EQ(particles.emission_count(), 1u);
    EXPECT_FALSE(animator.get_bool(plat::animator_id("Open"))) << "set in the fired frame only";
    EXPECT_EQ(world.pool<FireStateComponent>().get(e).State, FireState::Retired);
}

TEST(ParticleComponents, HeightIsWrittenOnStartAndEveryEnableAndACustomSpaceAttachesToTheHierarchysPoint) {
    plat::testing::LogCapture console;
    plat::testing::EngineHarness harness(PresentationHarnessOptions(plat::LoadLatency::immediate()));
    plat::SceneObject& character = harness.engine().create_object("Character");
    plat::SceneObject& hand = character.create_child("Hand");
    AttachPoint point;
    // The point is registered on the character while the effect is a sibling of the hand, so the
    // component has to look for attach points further up its own hierarchy.
    point.ReferenceTag = AttachTags::Character_Hand_R;
    point.Transform = &hand.transform();
    character.add_component<AttachPointsComponent>()._attachPoints.push_back(point);
    plat::SceneObject& fx = character.create_child("Fx");
    fx.transform().set_position(plat::Vec3(0, 3, 0));
    auto& renderer = fx.add_component<plat::ParticleSystemRenderer>();
    auto shared = std::make_shared<plat::Material>();
    renderer.set_shared_material(shared);
    fx.add_component<WriteParticleSystemRendererMaterialHeight>();
    auto& particles = fx.add_component<plat::ParticleSystem>();
    // Both the custom space and the tag are set before the first harness frame, in which the
    // component looks up its point. The effect without a custom space at the end shows the other
    // branch.
    particles.simulation_space = plat::ParticleSimulationSpace::Custom;
    fx.add_component<ParticleAttachCustomSpace>()._attachTag = AttachTags::Character_Hand_R;
    harness.frame();
    EXPECT_FLOAT_EQ(renderer.material()->get_float("_Height"), 3.0f);
    // The height differs from effect to effect, so it must not be written to the shared material,
    // where it would change every renderer that uses it.
    EXPECT_FALSE(shared->has_float("_Height")) << "the renderer's own copy";
    EXPECT_EQ(particles.custom_simulation_space.try_get(), &hand.transform());

    fx.set_active(false);
    // Moved while inactive, so the new height can only come from the enable that follows. No
    // engine frame runs before the check: set_active(true) itself has to write 5 in place of 3.
    fx.transform().set_position(plat::Vec3(0, 5, 0));
    fx.set_active(true);
    EXPECT_FLOAT_EQ(renderer.material()->get_float("_Height"), 5.0f);

    plat::SceneObject& local = character.create_child("LocalFx");
    // The simulation space is left at its default, which is not custom, so attaching is refused
    // with a message that names the object.
    local.add_component<plat::ParticleSystem>();
    local.add_component<ParticleAttachCustomSpace>();
    harness.frame();
    EXPECT_EQ(Lines(console,
                    "The ParticleAttachCustomSpace could not attach as the simulation space is not custom for LocalFx"),
              1);
}

}  // namespace
}  // namespace zarn::tubeway2
