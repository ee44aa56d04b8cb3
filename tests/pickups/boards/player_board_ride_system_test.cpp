/*
 * Runs the board ride system inside a BoardRun and checks what a ride leaves behind: the board
 * object, the ride and charge states, the change events, the camera shake and the run's
 * statistics. Prepare loads the model and hangs the hidden board on the player. A full charge and
 * a tap then start a ride, which ends when the energy runs out or a hit is absorbed. A request is
 * accepted only while the charge is Draining, so both components have to be read together, frame
 * by frame.
 */
#include "pickups/boards/player_board_ride_system.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "pickups/boards/board_run.hpp"
#include "pickups/model/boards/player_board_active_time_component.hpp"
#include "pickups/model/boards/player_board_config_component.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::BoardRun;

using Changes = std::vector<std::tuple<BoardState, BoardStateChangeReason, ChargeState>>;

TEST(PlayerBoardRide, PreparingARunHangsAHiddenBoardUnderTheBoardAttachPointAndMergesTheBoardsClips) {
    BoardRun r;
    r.Prepare();
    plat::SceneObject* board = r.Board();
    ASSERT_NE(board, nullptr) << "every player gets a board";
    EXPECT_EQ(board->transform().parent(), r.boardPoint) << "under the feet, at the board attach point";
    EXPECT_FALSE(board->active_self()) << "hidden until a ride starts";
    EXPECT_EQ(board->transform().local_position(), plat::Vec3(0.0f)) << "placed locally, not in the world";
    const PlayerBoardRideComponent& ride = r.Ride();
    EXPECT_EQ(ride.State, BoardState::Charging);
    EXPECT_EQ(ride.LastState, BoardState::Charging);
    EXPECT_EQ(ride.RemainingCollisions, 0);
    EXPECT_FALSE(ride.IsRiding());
    EXPECT_EQ(r.world.pool<PlayerBoardConfigComponent>().get(r.player).Multiplier, 1.0f);

    // Merging fills in just the clips the character has not replaced itself. It has its own run,
    // so runBoard is passed over; it has no jump of its own, so jumpBoard is taken.
    EXPECT_EQ(r.animator->clips(), (std::vector<BoardRun::Clip>{r.runCharacter, r.jumpBoard}))
        << "the character keeps its own run and jumps with the board's clip";
    // The merge writes into the controller the character already uses and renames it after both
    // sources. The board's controller is read but must not change, since it belongs to the
    // configuration.
    EXPECT_EQ(r.characterOverrides->name(), "Character + Board");
    EXPECT_EQ(r.boardOverrides->override_of(r.run), r.runBoard) << "the configuration's controller is left alone";
}

TEST(PlayerBoardRide, APlayerWithoutTheBoardAttachPointFailsTheStartUp) {
    // Finding the place for the board takes three links: the player's effect listener, the attach
    // points on that listener's object, and the entry with the board's tag. Each case breaks one
    // of them.
    const std::vector<std::pair<const char*, std::function<void(BoardRun&)>>> cases = {
        {"no effect listener", [](BoardRun& r) { r.world.pool<VfxComponent>().get(r.player).EventListener = {}; }},
        {"no attach points on the listener's object",
         [](BoardRun& r) { r.boardPoint->owner().parent()->get_component<AttachPointsComponent>()->destroy(); }},
        {"no board attach point",
         [](BoardRun& r) {
             r.boardPoint->owner().parent()->get_component<AttachPointsComponent>()->_attachPoints[0].ReferenceTag =
                 common::DataTags::AttachPoint::Character_Back;
         }},
    };
    for (const auto& [what, breakPlayer] : cases) {
        BoardRun r;
        breakPlayer(r);
        r.harness.frame();
        EXPECT_THROW(r.Prepare(), plat::InvalidOperationException) << what;
    }
}

TEST(PlayerBoardRide, AConfigurationWithoutABoardOrWithAMissingModelFails) {
    BoardsConfig none;
    // An empty list is refused by the constructor. A reference to a missing model is well formed,
    // so it gets past the constructor and fails only when Prepare loads it.
    EXPECT_THROW(PlayerBoardRideSystem{none}, plat::InvalidOperationException);

    BoardRun r([](BoardsConfig& c) {
        c.Boards[0].Board = plat::AssetReference<plat::Template>("0123456789abcdef0123456789abcdef");
    });
    EXPECT_THROW(r.Prepare(), plat::InvalidOperationException) << "the load task fails";
}

TEST(PlayerBoardRide, ACharacterWithoutAnOverrideControllerRidesWithoutTheBoardsClips) {
    BoardRun r;
    // The plain base controller has no overrides to merge into, so it must stay in place with its
    // run and jump, while the board itself is still created.
    r.animator->set_controller(r.base);
    r.Prepare();
    EXPECT_EQ(r.animator->controller(), r.base);
    EXPECT_EQ(r.animator->clips(), (std::vector<BoardRun::Clip>{r.run, r.jump}));
    EXPECT_NE(r.Board(), nullptr);
}

TEST(PlayerBoardRide, ChargeFullTapRideAndRunDry) {
    BoardRun r;
    r.Prepare();
    // A clock that does not start at 0 shows that ActivationTime is really taken from it and not
    // left at a default.
    r.shared.Time.Total = 50.0f;
    r.StartRide();
    EXPECT_EQ(r.Changes(), (Changes{{BoardState::Riding, BoardStateChangeReason::Activated, ChargeState::Draining}}));
    EXPECT_TRUE(r.Ride().IsRiding()) << "riding on the activation frame";
    // State is already Riding while LastState holds Activated for this one frame; the next frame
    // brings LastState to Riding. The end of the ride repeats the pattern with Deactivated and
    // then Charging.
    EXPECT_EQ(r.Ride().LastState, BoardState::Activated) << "the marker for the next frame's readers";
    EXPECT_EQ(r.Ride().RemainingCollisions, 1);
    EXPECT_TRUE(r.Board()->active_self()) << "the board shows";
    EXPECT_FLOAT_EQ(r.world.pool<PlayerBoardActiveTimeComponent>().get(r.player).ActivationTime, r.shared.Time.Total);
    EXPECT_EQ(r.Data().BoardActivatedTimes, 1);

    r.Frame();
    EXPECT_EQ(r.Ride().LastState, BoardState::Riding);
    EXPECT_EQ(r.Count<BoardStateChangeEvent>(), 0);

    // 100 energy at 10 a second: the 100th frame of 0.1 s after the tap runs dry.
    r.Frames(98);
    // 1 + 98 frames after the activation have taken 99 of the 100 energy, so the ride still holds;
    // the next frame takes the last unit.
    EXPECT_TRUE(r.Ride().IsRiding());
    EXPECT_EQ(r.Charge().State, ChargeState::Draining);
    r.Frame();
    EXPECT_EQ(r.Changes(),
              (Changes{{BoardState::Deactivated, BoardStateChangeReason::EnergyEmpty, ChargeState::Charging}}));
    EXPECT_EQ(r.Ride().State, BoardState::Charging);
    EXPECT_EQ(r.Ride().LastState, BoardState::Deactivated);
    EXPECT_FALSE(r.Ride().IsRiding());
    EXPECT_FALSE(r.Board()->active_self());
    EXPECT_EQ(r.Count<CameraShakeEvent>(), 0) << "a ride that runs dry does not shake the camera";
    // 100 frames of 0.1 s make 10 s, compared with a tolerance because 0.1 has no exact float
    // form.
    EXPECT_NEAR(r.Data().HoverboardTime, 10.0f, 1e-3f);

    r.Frame();
    EXPECT_EQ(r.Ride().LastState, BoardState::Charging);
    EXPECT_EQ(r.Count<BoardStateChangeEvent>(), 0);
    EXPECT_NEAR(r.Data().HoverboardTime, 10.0f, 1e-3f) << "a ride is counted once";
    EXPECT_EQ(r.Data().BoardActivatedTimes, 1) << "activations, not prompts or pickups";
}

TEST(PlayerBoardRide, ABoardAbsorbsExactlyOneHitShakesOnceAndCountsItsTimeOnce) {
    BoardRun r;
    r.Prepare();
    r.StartRide();
    r.Frames(20);  // 2 s of riding

    r.Hit();
    r.Frame();
    EXPECT_EQ(r.world.pool<Dying>().has(r.player), false) << "the board took the hit";
    EXPECT_EQ(r.Data().HoverboardHits, 1);
    // The event carries the charge's state of that moment. It is still Draining although the
    // energy is already 0, because the return to Charging waits for the next frame.
    EXPECT_EQ(r.Changes(),
              (Changes{{BoardState::Deactivated, BoardStateChangeReason::Collision, ChargeState::Draining}}));
    EXPECT_EQ(r.Ride().LastState, BoardState::Lost);
    EXPECT_FALSE(r.Ride().IsRiding());
    EXPECT_FALSE(r.Board()->active_self());
    ASSERT_EQ(r.Count<CameraShakeEvent>(), 1);
    EXPECT_EQ(r.All<CameraShakeEvent>()[0].Tag, common::DataTags::Camera::Shake_BoardCollision);
    EXPECT_EQ(r.Charge().State, ChargeState::Draining) << "the hit leaves the charge draining, empty";
    EXPECT_EQ(r.Charge().Energy, 0.0f);
    // The frame of the hit counts as ridden: 20 + 1 frames of 0.1 s make 2.1 s. The value is kept
    // so that the second end of the ride can be compared for exact equality, which a repeated
    // addition would break.
    const float rode = r.Data().HoverboardTime;
    EXPECT_NEAR(rode, 2.1f, 1e-3f);

    // The charge runs dry on the next pass and the ride ends once more, for the score's multiplier
    // and the extra board; the camera is not shaken again and the time is not added again.
    r.Frame();
    EXPECT_EQ(r.Charge().State, ChargeState::Charging);
    EXPECT_EQ(r.Changes(),
              (Changes{{BoardState::Deactivated, BoardStateChangeReason::EnergyEmpty, ChargeState::Charging}}));
    EXPECT_EQ(r.Ride().LastState, BoardState::Deactivated);
    EXPECT_EQ(r.Count<CameraShakeEvent>(), 0);
    EXPECT_EQ(r.Data().HoverboardTime, rode);

    // A quiet frame passes before the second hit, which meets a player who is no longer riding and
    // therefore kills.
    r.Frame();
    r.Hit();
    r.Frame();
    EXPECT_EQ(r.Count<DeathEvent>(), 1) << "the next hit is not absorbed";
    EXPECT_EQ(r.Data().HoverboardHits, 1);
}

TEST(PlayerBoardRide, AHitOnTheFrameTheChargeRunsDryEndsTheRideOnce) {
    BoardRun r;
    r.Prepare();
    r.StartRide();
    // 99 frames leave 1 energy, so the last of the drain and the hit fall into the same following
    // frame.
    r.Frames(99);
    r.Hit();
    r.Frame();  // the 100th frame: the charge empties and the board takes the hit
    EXPECT_EQ(r.Data().HoverboardHits, 1);
    // Two reasons to end the ride come true at once, but one event goes out, and EnergyEmpty wins
    // over Collision. The hit still shows in HoverboardHits and in the shake.
    EXPECT_EQ(r.Changes(),
              (Changes{{BoardState::Deactivated, BoardStateChangeReason::EnergyEmpty, ChargeState::Charging}}));
    EXPECT_EQ(r.Count<CameraShakeEvent>(), 1) << "the board was lost to the hit";
    EXPECT_NEAR(r.Data().HoverboardTime, 10.0f, 1e-3f);
    r.Frame();
    EXPECT_EQ(r.Count<BoardStateChangeEvent>(), 0);
}

TEST(PlayerBoardRide, OnlyAnAcceptedRequestForAChargingRideStartsOne) {
    BoardRun r;
    r.Prepare();
    r.Gain(100);
    r.Frame();
    ASSERT_EQ(r.Charge().State, ChargeState::Full);
    // A Full charge is not enough for a ride: it must have moved to Draining, which an accepted
    // tap does. The request for another entity has to be passed over as well, without failing.
    r.Activate(r.player);
    r.Activate(999);
    r.Frame();
    EXPECT_FALSE(r.Ride().IsRiding()) << "the charge did not accept a tap: the request is dropped";

    // Accepted by the charge: two requests in the frame start one ride.
    r.Charge().State = ChargeState::Draining;
    r.Activate(r.player);
    r.Activate(r.player);
    r.Frame();
    EXPECT_TRUE(r.Ride().IsRiding());
    EXPECT_EQ(r.Count<BoardStateChangeEvent>(), 1);
    EXPECT_EQ(r.Data().BoardActivatedTimes, 1);
}

TEST(PlayerBoardRide, TheRunOverLetsTheBoardGo) {
    BoardRun r;
    r.Prepare();
    // RunOver destroys the board, so a handle is kept: it turns null, where a raw pointer would be
    // left dangling.
    plat::Handle<plat::SceneObject> board = *r.Board();
    r.RunOver();
    EXPECT_EQ(board.try_get(), nullptr);
    EXPECT_EQ(r.Ride().BoardInstance.try_get(), nullptr);

    // The next run loads the model again.
    r.Prepare();
    EXPECT_NE(r.Board(), nullptr);
}

}  // namespace
}  // namespace zarn::tubeway2
