/*
 * Drives the board systems through preparation, run and tear-down for a single player in a small
 * engine scene. The constructor builds the config, animator controllers and player entity;
 * Prepare() must come next, since it creates the systems that Frame() runs. One ride system object
 * is shared by all three stages, so what it loads stays with it to the end. Input is queued and
 * reaches the systems in the next Frame(), and the event readers show what that frame left on the
 * bus.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/configs/boards_config.hpp"
#include "core/ecs/ecs_systems_builder.hpp"
#include "core/event/event_component.hpp"
#include "core/log/log.hpp"
#include "core/tags/data_tags.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/boards/board_charge_pickup_system.hpp"
#include "pickups/boards/player_board_charge_system.hpp"
#include "pickups/boards/player_board_config_init_system.hpp"
#include "pickups/boards/player_board_ride_system.hpp"
#include "pickups/boards/player_feedback_system.hpp"
#include "pickups/model/boards/board_charge_pickup_component.hpp"
#include "pickups/model/boards/board_state_change_event.hpp"
#include "pickups/model/boards/player_board_feedback_component.hpp"
#include "pickups/model/events/activate_board_event.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/base/errors.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/death/player_death_system.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/events/death_event.hpp"
#include "player/model/events/try_activate_board_event.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/dying.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/events/camera_shake_event.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2::testing {

// One player through the board's game states, wired as the game wires them: the ride's load and
// start-up steps with the board multiplier when the run is prepared; the death handling, the
// pickup, the charge, the ride's per-frame step and the prompt, in this order, during the run; the
// ride's tear-down when the run is over. A frame is driven like the runner's: the bus is emptied, the frame's input
// (taps, gains, a death) is pushed, then the group runs.
class BoardRun {
public:
    using Clip = std::shared_ptr<plat::AnimationClip>;

    // The hook runs after the default board has been added, so a test can change or remove that
    // board as well as other settings. It runs before the controllers and the player are made, so
    // it sees boardOverrides still empty; MakeControllers() fills that same object afterwards.
    explicit BoardRun(const std::function<void(BoardsConfig&)>& tune = {}) {
        boardGuid = content.template_asset(plat::testing::ObjectNode("Board").child(plat::testing::ObjectNode("Deck")));
        config.Boards.push_back(BoardData{plat::AssetReference<plat::Template>(boardGuid), boardOverrides});
        if (tune) tune(config);
        fx.BoardBackVFX = &boardBack;
        audio.PickUpEnergyEventObject = &energySound;
        MakeControllers();
        MakePlayer();
    }

    // The HomeToRun state's steps, then the Run state's start-up.
    void Prepare() {
        ride = std::make_shared<PlayerBoardRideSystem>(config);
        // AddPartial registers the ride for loading and start-up only. Its per-frame step goes
        // into the run groups and its tear-down into the run-over groups, so no stage calls a step
        // that belongs to another.
        homeToRunGroups = Groups()
                              .Add({std::make_shared<PlayerBoardConfigInitSystem>()})
                              .AddPartial(common::EcsSystemType::Init | common::EcsSystemType::Load, {ride})
                              .Build();
        // Loading has to finish before init() below. A load that does not complete or does not
        // succeed throws here, so a test stops at the cause and does not go on without a board.
        auto load = ride->Load(*homeToRunGroups.Init);
        if (!harness.complete(load) || !load.is_succeeded())
            throw plat::InvalidOperationException("the board did not load: " + plat::message_of(load.exception()));
        homeToRunGroups.Init->init();
        charge = std::make_shared<PlayerBoardChargeSystem>(config, fx);
        // The order added is the order run: death handling comes before the pickup and the charge,
        // then the ride's step, and the prompt last, so each sees what the earlier ones did in the
        // same frame. Changing the order changes in which frame an effect shows.
        runGroups = Groups()
                        .Add({std::make_shared<PlayerDeathSystem>(movement, revive, nullptr, false),
                              std::make_shared<BoardChargePickupSystem>(audio), charge})
                        .AddPartial(common::EcsSystemType::Run, {ride})
                        .Add({std::make_shared<PlayerFeedbackSystem>(config)})
                        .Build();
        // Starts the systems that are new in this stage. The ride is registered here for Run
        // alone, so it is not started a second time.
        runGroups.Init->init();
    }
    // Only the ride is torn down; the destroy steps of the other systems are not called. Prepare()
    // must have run, as it creates the ride.
    void RunOver() {
        runOverGroups = Groups().AddPartial(common::EcsSystemType::Destroy, {ride}).Build();
        runOverGroups.Destroy->destroy();
        harness.frame();  // destroyed objects go at the frame's end
    }

    // Clearing comes first, so events from the previous frame are gone, and the queued input is
    // pushed in the order it was queued. Time moves on before the systems run, so they see a total
    // that includes this frame. The engine harness is not stepped here: an object destroyed during
    // a frame needs harness.frame() before it goes.
    void Frame(float dt = 0.1f) {
        shared.Events.ResetAll();
        for (const auto& push : queued) push();
        queued.clear();
        shared.Time.Delta = dt;
        shared.Time.Total += dt;
        runGroups.Run->run();
    }
    // Queued input reaches only the first of these frames. Frames(10) with the default step moves
    // time on by about one second.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // The frame's input, pushed before the next frame's systems run.
    void Tap() { Queue(TryActivateBoardEvent{player}); }
    void Gain(int amount) { Queue(BoardChargePickupedUp{amount}); }
    // A fatal hit in the next frame's movement: a board with a hit left absorbs it, else the
    // player dies in that frame.
    void Hit() {
        // Unlike a tap, this changes the world at once and is not queued. The check means a second
        // hit while the component is still there adds nothing.
        if (!world.pool<Dying>().has(player)) world.pool<Dying>().add(player).Recoverable = true;
    }
    void Activate(plat::ecs::Entity who) { Queue(ActivateBoardEvent{who}); }
    template <class E>
    void Queue(E event) {
        // The event is captured by value, so later changes to the caller's copy have no effect.
        // The push waits for Frame(), because the ResetAll() there would wipe an event pushed
        // directly.
        queued.push_back([this, event] { shared.Events.Push(event); });
    }
    // A board-charge pickup the player touches in the next frame.
    void TouchPickup(int worth) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<BoardChargePickupComponent>().add(e).ChargeWorth = worth;
        world.pool<TriggerComponent>().add(e);
        world.pool<TriggeredComponent>().add(e);
        // Remembered so that ClearTouched() can delete it; Frame() does not remove the trigger
        // components itself, so call that before a frame that should have no touch.
        touched.push_back(e);
    }
    void ClearTouched() {
        for (const plat::ecs::Entity e : touched) world.del_entity(e);
        touched.clear();
    }

    // Fill the charge and ride: the frame of the tap ends riding.
    void StartRide() {
        // The gain gets a frame of its own, so the charge has been filled before the tap arrives.
        // A tune hook that changes the needed energy is respected, as the amount is read from the
        // component.
        Gain(static_cast<int>(Charge().EnergyRequired));
        Frame();
        Tap();
        Frame();
    }

    PlayerBoardChargeComponent& Charge() { return world.pool<PlayerBoardChargeComponent>().get(player); }
    // MakePlayer() adds the charge and feedback components but not this one, so Ride() and Board()
    // need a system to have added it first.
    PlayerBoardRideComponent& Ride() { return world.pool<PlayerBoardRideComponent>().get(player); }
    PlayerBoardFeedbackComponent& Feedback() { return world.pool<PlayerBoardFeedbackComponent>().get(player); }
    plat::SceneObject* Board() { return Ride().BoardInstance.try_get(); }
    RunData& Data() { return *shared.Run; }

    template <class E>
    int Count() const {
        // Counts what is on the bus since the last ResetAll(), which includes the queued input:
        // after one Tap() and a Frame(), the pushed tap is on the bus too.
        return shared.Events.All<E>().Count();
    }
    // The frame's ride changes as (state, reason, charge state).
    std::vector<std::tuple<BoardState, BoardStateChangeReason, ChargeState>> Changes() const {
        std::vector<std::tuple<BoardState, BoardStateChangeReason, ChargeState>> out;
        for (const BoardStateChangeEvent& e : shared.Events.All<BoardStateChangeEvent>())
            out.emplace_back(e.State, e.Reason, e.ChargeState);
        return out;
    }
    template <class E>
    std::vector<E> All() const {
        // Copied out, so the list outlives the next frame's reset.
        std::vector<E> out;
        for (const E& e : shared.Events.All<E>()) out.push_back(e);
        return out;
    }
    std::vector<FxEvent> TakeFx() {
        // Effects sit in a buffer on the player entity, not on the bus, so Frame() does not clear
        // them directly. Taking them empties the buffer, and a second call straight after returns
        // none.
        auto& buffer = world.pool<common::event::EventComponent<FxEvent>>().get(player);
        std::vector<FxEvent> out;
        for (const FxEvent& e : buffer.All()) out.push_back(e);
        buffer.Reset();
        return out;
    }

    // Must stay ahead of the content builder, which is built from its catalog. Members are
    // destroyed in reverse order, so the world and the systems go before the engine.
    plat::testing::EngineHarness harness;
    plat::testing::ContentBuilder content{harness.catalog()};
    std::string boardGuid;
    plat::ecs::World world;
    SharedData shared;
    BoardsConfig config;
    FxConfig fx;
    PlayerMovementConfig movement;
    ReviveConfig revive;
    AudioConfig audio;
    FxEventObject boardBack;
    FxEventObject energySound;

    // Each clip is a separate object, so a test can tell by pointer which controller's clip is in
    // use.
    Clip run = std::make_shared<plat::AnimationClip>(), jump = std::make_shared<plat::AnimationClip>();
    Clip runCharacter = std::make_shared<plat::AnimationClip>(), runBoard = std::make_shared<plat::AnimationClip>(),
         jumpBoard = std::make_shared<plat::AnimationClip>();
    std::shared_ptr<plat::AnimatorController> base = std::make_shared<plat::AnimatorController>();
    std::shared_ptr<plat::AnimatorOverrideController> characterOverrides;
    // Created here because the constructor puts it into the config before MakeControllers() runs.
    std::shared_ptr<plat::AnimatorOverrideController> boardOverrides =
        std::make_shared<plat::AnimatorOverrideController>();

    plat::ecs::Entity player = plat::ecs::kNoEntity;
    plat::Transform* boardPoint = nullptr;
    plat::Animator* animator = nullptr;
    std::shared_ptr<PlayerBoardRideSystem> ride;
    std::shared_ptr<PlayerBoardChargeSystem> charge;
    // The groups are built on the world and the shared data, which are declared earlier and so
    // outlive them.
    common::EcsSystemGroups homeToRunGroups, runGroups, runOverGroups;
    std::vector<std::function<void()>> queued;
    std::vector<plat::ecs::Entity> touched;

private:
    common::EcsSystemsBuilder Groups() { return common::EcsSystemsBuilder(common::Log::Null(), world, &shared); }

    void MakeControllers() {
        base->layers = {plat::AnimatorLayer{"Base", 1.0f, {{"Run", run, 1.0f, {}}, {"Jump", jump, 1.0f, {}}}, "", {}}};
        characterOverrides = std::make_shared<plat::AnimatorOverrideController>(base);
        characterOverrides->set_name("Character");
        // Only the run clip is replaced, so the character's jump falls back to the base clip,
        // while the board replaces both.
        characterOverrides->apply_overrides({{run, runCharacter}});
        boardOverrides->set_runtime_animator_controller(base);
        boardOverrides->set_name("Board");
        boardOverrides->apply_overrides({{run, runBoard}, {jump, jumpBoard}});
    }

    // As character creation leaves it: the listener and the attach points on the animator's
    // object, under the "Player" object.
    void MakePlayer() {
        plat::Engine& engine = harness.engine();
        plat::SceneObject& object = engine.create_object("Player");
        object.transform().set_position(plat::Vec3(3.0f, 0.0f, 100.0f));
        plat::SceneObject& rig = engine.create_object("Animator", &object.transform());
        animator = &rig.add_component<plat::Animator>();
        animator->set_controller(characterOverrides);
        auto& listener = rig.add_component<VfxEventListener>();
        auto& points = rig.add_component<AttachPointsComponent>();
        // The attach point sits under the animator's object, so it moves with the player; the tag
        // set below is what marks it as the board's.
        boardPoint = &engine.create_object("AP_Board", &rig.transform()).transform();
        AttachPoint point;
        point.ReferenceTag = common::DataTags::AttachPoint::Character_Board;
        point.Transform = *boardPoint;
        points._attachPoints.push_back(point);

        player = world.new_entity();
        world.pool<Player>().add(player);
        PlayerReferencesComponent& references = world.pool<PlayerReferencesComponent>().add(player);
        references.SceneObject = object;
        references.Transform = object.transform();
        references.Animator = *animator;
        world.pool<VfxComponent>().add(player).EventListener = listener;
        world.pool<PlayerBoardChargeComponent>().add(player);
        world.pool<PlayerBoardFeedbackComponent>().add(player);
        // TakeFx() fetches this buffer from the player, so it has to exist before the first call.
        world.pool<common::event::EventComponent<FxEvent>>().add(player);
    }
};

}  // namespace zarn::tubeway2::testing
