/*
 * Builds the systems for pickups, boards, perks and score and enters them in the wiring, leaving
 * out those whose config or gamedata is absent. It checks the references first and warns about
 * missing optional ones, then creates the two systems that span several rows, and adds the rows
 * last. Those two go in through Partial, one phase set per row; the others use Add or AddIf.
 * Configs are handed on by reference, and CoinSackPickupSystem for one keeps a pointer to the
 * AudioConfig, so the game references must outlive the systems.
 */
#include "pickups/pickups_wiring.hpp"

#include "meta/model/gamedata/gamedata_service.hpp"
#include "pickups/boards/board_charge_pickup_system.hpp"
#include "pickups/boards/player_board_charge_system.hpp"
#include "pickups/boards/player_board_config_init_system.hpp"
#include "pickups/boards/player_board_ride_system.hpp"
#include "pickups/boards/player_feedback_system.hpp"
#include "pickups/buried/buried_item_system.hpp"
#include "pickups/buried/buried_revealed_items_update.hpp"
#include "pickups/coins/coin_system.hpp"
#include "pickups/coins/coins_pickup_system.hpp"
#include "pickups/doubler/coin_doubler_pick_up_system.hpp"
#include "pickups/doubler/coin_doubler_system.hpp"
#include "pickups/keys/key_pickup_system.hpp"
#include "pickups/keys/key_system.hpp"
#include "pickups/magnet/magnet_config_init_system.hpp"
#include "pickups/magnet/magnet_pickup_process_system.hpp"
#include "pickups/magnet/magnet_process_system.hpp"
#include "pickups/motion/motion_system.hpp"
#include "pickups/motion/pick_up_tracking_system.hpp"
#include "pickups/perks/board_charge_for_coins_system.hpp"
#include "pickups/perks/board_charge_with_powerup_perk_system.hpp"
#include "pickups/perks/board_increase_multiplier_perk_system.hpp"
#include "pickups/perks/gain_board_energy_perk_system.hpp"
#include "pickups/perks/magnet_on_board_perk_system.hpp"
#include "pickups/perks/player_perks_run_system.hpp"
#include "pickups/perks/player_prepare_perks_system.hpp"
#include "pickups/perks/random_power_up_perk_system.hpp"
#include "pickups/run_data/bounced_times_system.hpp"
#include "pickups/run_data/run_data_system.hpp"
#include "pickups/run_data/stomped_system.hpp"
#include "pickups/sacks/coin_sack_pickup_system.hpp"
#include "pickups/sacks/explosion_coin_system.hpp"
#include "pickups/score/score_system.hpp"
#include "pickups/stars/secret_star_pickup_system.hpp"

namespace zarn::tubeway2 {

void WirePickups(GameWiring& wiring, const GameWiringContext& context, PerkOverviewsFinder findPerkOverviews) {
    using enum WiringTable;
    using common::EcsSystemType;
    const GameReferences& references = context.References;
    const common::Log& log = context.Log;
    // The one hard requirement. It is checked before the first row is added, so a missing
    // AudioConfig leaves the wiring untouched.
    const AudioConfig& audio = RequiredReference(references.AudioConfig, "AudioConfig");
    // A missing optional config costs its own rows and the rest goes on. Here that is row 6 alone:
    // the magnet systems at 15 and 39 take no MagnetPickupConfig and are added regardless.
    if (!references.MagnetPickupConfig) log.Warning("The game references hold no MagnetPickupConfig: no magnets");
    if (!references.CoinDoublerConfig) log.Warning("The game references hold no CoinDoublerConfig: no coin doublers");
    if (!references.SecretStarPickUpConfig)
        log.Warning("The game references hold no SecretStarPickUpConfig: no secret stars");
    if (!references.StatsConfig) log.Warning("The game references hold no StatsConfig: no score");
    // Row 43 dereferences both configs, so one flag covers the two. With BoardConfig set and
    // FxConfig null, the ride, the charge pickup at 22 and the feedback at 45 are switched off as
    // well, although they are not given the FxConfig.
    const bool boardsReady = references.BoardConfig != nullptr && references.FxConfig != nullptr;
    if (!boardsReady) log.Warning("The game references hold no BoardsConfig or FxConfig: no boards");
    // Borrowed from the services, which keep ownership. When it is null, perk preparation, row 3
    // and the score go, while the perk systems at 34 to 37, 41 and 42 are still added.
    const GamedataService* gamedata = context.Services.GamedataService.get();
    if (!gamedata) log.Warning("The services hold no gamedata: no score and no perks");

    // The ride loads on the way into the run, runs in it and ends when RunOver is left; the perk
    // preparation loads on the way in and ends in Cleanup.
    const auto boardRide = boardsReady ? std::make_shared<PlayerBoardRideSystem>(*references.BoardConfig) : nullptr;
    // Built once and passed to both Partial calls below, so what Load leaves in the object is
    // there for Destroy; a second make_shared would give an unrelated system. It is null exactly
    // when the flag passed with it is false, so both tests must change together.
    const auto preparePerks = gamedata ? std::make_shared<PlayerPreparePerksSystem>(log, gamedata->Collection().Dashers,
                                                                                    references.PerkReferenceConfig)
                                       : nullptr;

    // Needs no config to build, hence no boardsReady test, unlike the ride.
    wiring.Add(HR, "3", std::make_shared<PlayerBoardConfigInitSystem>());
    wiring.Partial(HR, "4", EcsSystemType::Load, preparePerks, gamedata != nullptr);
    // Init and Load share this row; the same object's Run is entered at R 44 and its Destroy at RO
    // 2, so no phase is entered twice.
    wiring.Partial(HR, "5", EcsSystemType::Init | EcsSystemType::Load, boardRide, boardsReady);

    wiring.AddIf(R, "3", gamedata != nullptr, [&] {
        return std::make_shared<PlayerPerksRunSystem>(log, gamedata->Collection().Dashers, gamedata->Collection().Perks,
                                                      findPerkOverviews);
    });
    // The config is dereferenced inside the lambda, so a null pointer is not touched while the
    // arguments are built. A ready-made make_shared argument would dereference it before AddIf
    // could look at the condition.
    wiring.AddIf(R, "6", references.MagnetPickupConfig != nullptr,
                 [&] { return std::make_shared<MagnetConfigInitSystem>(*references.MagnetPickupConfig); });
    wiring.Add(R, "15", std::make_shared<MagnetPickupProcessSystem>(audio, context.Shared));
    wiring.Add(R, "16", std::make_shared<CoinsPickupSystem>());
    wiring.Add(R, "17", std::make_shared<KeyPickupSystem>());
    wiring.Add(R, "18", std::make_shared<CoinSackPickupSystem>(audio));
    wiring.Add(R, "19", std::make_shared<ExplosionCoinSystem>());
    wiring.AddIf(R, "20", references.CoinDoublerConfig != nullptr,
                 [&] { return std::make_shared<CoinDoublerSystem>(*references.CoinDoublerConfig, audio); });
    // Takes no CoinDoublerConfig, so it is added even when row 20 is not.
    wiring.Add(R, "21", std::make_shared<CoinDoublerPickUpSystem>());
    wiring.AddIf(R, "22", boardsReady, [&] { return std::make_shared<BoardChargePickupSystem>(audio); });
    wiring.Add(R, "23", std::make_shared<BuriedItemSystem>());
    wiring.AddIf(R, "24", references.SecretStarPickUpConfig != nullptr,
                 [&] { return std::make_shared<SecretStarPickupSystem>(*references.SecretStarPickUpConfig); });
    // The labels leave gaps, such as 25, 27 and 38, so they are not a running count of the calls
    // here.
    wiring.Add(R, "26", std::make_shared<BouncedTimesSystem>());
    wiring.Add(R, "28", std::make_shared<StompedSystem>());
    wiring.Add(R, "29", std::make_shared<MotionSystem>());
    wiring.Add(R, "30", std::make_shared<BuriedRevealedItemsUpdate>());
    wiring.Add(R, "34", std::make_shared<MagnetOnBoardPerkSystem>());
    wiring.Add(R, "35", std::make_shared<BoardChargeForCoinsSystem>());
    wiring.Add(R, "36", std::make_shared<BoardIncreaseMultiplierPerkSystem>());
    wiring.Add(R, "37", std::make_shared<BoardChargeWithPowerupPerkSystem>());
    wiring.Add(R, "39", std::make_shared<MagnetProcessSystem>());
    wiring.Add(R, "40", std::make_shared<PickUpTrackingSystem>(context.Shared));
    // Unconditional, because it loops over entities that hold a RandomPowerUpComponent: with none,
    // its run does nothing.
    wiring.Add(R, "41", std::make_shared<RandomPowerUpPerkSystem>());
    wiring.Add(R, "42", std::make_shared<GainBoardEnergyPerkSystem>());
    wiring.AddIf(R, "43", boardsReady, [&] {
        return std::make_shared<PlayerBoardChargeSystem>(*references.BoardConfig, *references.FxConfig);
    });
    wiring.Partial(R, "44", EcsSystemType::Run, boardRide, boardsReady);
    wiring.AddIf(R, "45", boardsReady, [&] { return std::make_shared<PlayerFeedbackSystem>(*references.BoardConfig); });
    wiring.Add(R, "47", std::make_shared<CoinSystem>(audio));
    wiring.Add(R, "48", std::make_shared<KeySystem>(audio));
    // Both tests are needed, since the lambda dereferences StatsConfig and gamedata alike.
    wiring.AddIf(R, "49", references.StatsConfig != nullptr && gamedata != nullptr, [&] {
        return std::make_shared<ScoreSystem>(*references.StatsConfig, gamedata->Collection().Dashers, audio);
    });
    // Copies the run statistics into the shared RunData, so it belongs after the systems that
    // change them; copied before, their changes would show a frame late.
    wiring.Add(R, "50", std::make_shared<RunDataSystem>());

    wiring.Partial(RO, "2", EcsSystemType::Destroy, boardRide, boardsReady);

    // Pairs with the Load at HR 4 and uses the same flag, so neither phase is wired without the
    // other.
    wiring.Partial(C, "8", EcsSystemType::Destroy, preparePerks, gamedata != nullptr);
}

}  // namespace zarn::tubeway2
