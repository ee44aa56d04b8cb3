/*
 * Creates the UI systems and enters them in the wiring tables, each under a row key. A system that
 * spans several states is built once and entered in several tables as the same shared instance,
 * with flags choosing which of its phases run in each, so what one table loads another can update
 * or destroy. The wipe is shared in the same way between the systems that close and open it.
 * Absent game data gives empty collections, and absent UI references give empty screen references.
 */
#include "ui/ui_wiring.hpp"

#include <memory>

#include "meta/model/gamedata/gamedata_service.hpp"
#include "platform/base/errors.hpp"
#include "ui/framework/screen_delayed_despawn_system.hpp"
#include "ui/framework/transition_in_system.hpp"
#include "ui/framework/transition_out_when_ready_for_play.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_transition.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/screens/run/power_up_duration_widget_system.hpp"
#include "ui/screens/run/screen_run_system.hpp"
#include "ui/screens/screen_main_system.hpp"
#include "ui/screens/screen_pause_system.hpp"
#include "ui/screens/screen_revive_system.hpp"
#include "ui/screens/screen_run_over_system.hpp"
#include "ui/screens/screen_score_ladder_system.hpp"
#include "ui/screens_the_game_loads.hpp"

namespace zarn::tubeway2 {

// The check for unset screens runs before the first row is added, so a refusal leaves the wiring
// untouched. It throws on the first unset screen, so further ones come to light only after that
// one is set. With null UIReferences the check is skipped.
void WireUI(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    using common::EcsSystemType;
    const GameReferences& references = context.References;
    // Refused here rather than when the state that loads the screen starts.
    if (const UIReferencesConfig* ui = references.UIReferences)
        for (const UnsetScreen& unset : UnsetScreensTheGameLoads(*ui, context.Options.EnableMainMenu))
            throw plat::InvalidOperationException(DescribeUnsetScreen(*ui, unset));
    // The one state-change wipe: closed on entering None (with the main menu) and Transition,
    // it stays closed through Cleanup until Home is ready to be seen.
    const auto transition = std::make_shared<UITransition>(
        context.Log, Views::Transition(),
        references.UIReferences ? UIScreenReference<>(references.UIReferences->TransitionScreen)
                                : UIScreenReference<>());

    wiring.Add(E, "6", std::make_shared<UISystem>());

    // This system, the one in H and the one at the end of the function hold the same transition,
    // so the wipe closed by one can be opened by another.
    wiring.AddIf(N, "1", context.Options.EnableMainMenu,
                 [&] { return std::make_shared<TransitionInSystem>(context.Log, transition); });

    wiring.Add(H, "2", std::make_shared<TransitionOutWhenReadyForPlay>(context.Log, transition));

    // Loaded once at the start, the score ladder stays for the rest of the game.
    const GamedataService* gamedata = context.Services.GamedataService.get();
    // The null test goes first, so absent UI references count as having no ladder. Unlike the
    // screens checked above, a missing ladder only costs a warning.
    const bool hasLadder = references.UIReferences && references.UIReferences->ScoreLadderScreen.RuntimeKeyIsValid();
    if (!hasLadder) context.Log.Warning("The UI references name no score ladder screen: the ladder does not open");
    // The factory dereferences UIReferences without testing it and relies on hasLadder, which
    // implies it is set. No row here wires Destroy for this system, so unloading the screen is
    // left to its destructor.
    wiring.PartialIf(N, "4", EcsSystemType::Init | EcsSystemType::Load, hasLadder, [&] {
        return std::make_shared<ScreenScoreLadderSystem>(
            Views::DefaultPlus1(), references.UIReferences->ScoreLadderScreen,
            gamedata ? gamedata->Collection().Ladders : Gamedata::LadderCollection{}, references.CurrencyConfig,
            references.DasherLadderRewardConfig, references.CharactersDataConfig,
            gamedata ? gamedata->Collection().Dashers : Gamedata::DasherCollection{});
    });

    // Loaded on entering Home, the home screen stays through the intro and goes with the run.
    const auto screenMain =
        std::make_shared<ScreenMainSystem>(Views::Default(), references.UIReferences, references.CharactersDataConfig,
                                           gamedata ? gamedata->Collection().Dashers : Gamedata::DasherCollection{},
                                           gamedata ? gamedata->Collection().Ladders : Gamedata::LadderCollection{});
    // The system is built whether or not the main menu is enabled; the option only governs this
    // row.
    wiring.Partial(H, "4b", EcsSystemType::Init | EcsSystemType::Load, screenMain, context.Options.EnableMainMenu);
    // This row carries no condition, so ScreenMainSystem must accept a Destroy with no Load before
    // it when the main menu is off.
    wiring.Partial(R, "79", EcsSystemType::Destroy, screenMain);

    // Loaded with Home, the run screen shows from the intro on and goes at Cleanup.
    const bool hasRunScreen = references.UIReferences && references.UIReferences->RunScreen.RuntimeKeyIsValid();
    if (!hasRunScreen) context.Log.Warning("The UI references name no run screen: the run has no HUD");
    // Built even without a run screen, then with an empty reference; hasRunScreen keeps it out of
    // the tables, so that reference is not loaded.
    const auto screenRun = std::make_shared<ScreenRunSystem>(
        context.Log, Views::Default(),
        hasRunScreen ? references.UIReferences->RunScreen : UIScreenReference<ScreenRun>(),
        gamedata ? gamedata->Collection().Perks : Gamedata::PerksCollection{},
        gamedata ? gamedata->Collection().Dashers : Gamedata::DasherCollection{});
    // All four rows need the same instance: the screen loaded in H is the one run in HR and R and
    // destroyed in C. They also need the same condition, or a phase could run without its load.
    wiring.Partial(H, "15", EcsSystemType::Init | EcsSystemType::Load, screenRun, hasRunScreen);
    wiring.Partial(HR, "6", EcsSystemType::Run, screenRun, hasRunScreen);
    wiring.Partial(R, "66", EcsSystemType::Run, screenRun, hasRunScreen);
    wiring.Partial(C, "9", EcsSystemType::Destroy, screenRun, hasRunScreen);
    wiring.Add(R, "38", std::make_shared<PowerUpDurationWidgetSystem>());
    // The track's tutorial prompts, over the run screen.
    wiring.Add(R, "61", std::make_shared<ScreenDelayedDespawnSystem>(Views::Default()));

    // The end of a run.
    const UIReferencesConfig* screens = references.UIReferences;
    // The fallback references below serve only the case of null UIReferences; when it is set, the
    // check at the top has already made sure that these three screens have valid keys. Revive and
    // pause receive the profile as a raw pointer, so the service must keep it alive for as long as
    // they use it.
    const auto runOver = std::make_shared<ScreenRunOverSystem>(
        context.Log, Views::Default(), screens ? screens->RunOverScreen : UIScreenReference<ScreenRunOver>());
    const auto revive = std::make_shared<ScreenReviveSystem>(
        Views::Default(), screens ? screens->ReviveScreen : UIScreenReference<ScreenRevive>(), references.ReviveConfig,
        context.Services.Profile.get());
    const auto pause = std::make_shared<ScreenPauseSystem>(
        Views::DefaultPlus1(), screens ? screens->PauseScreen : UIScreenReference<ScreenPause>(),
        context.Services.Profile.get());
    // Loading sits in R and destruction in C, so each of the three must keep its Load here paired
    // with its Destroy row below. Pause alone also takes Defocus.
    wiring.Partial(R, "67", EcsSystemType::Load | EcsSystemType::Run, runOver);
    wiring.Partial(R, "68", EcsSystemType::Load | EcsSystemType::Run, revive);
    wiring.Partial(R, "70", EcsSystemType::Load | EcsSystemType::Run | EcsSystemType::Defocus, pause);
    wiring.Partial(C, "9", EcsSystemType::Destroy, runOver);
    wiring.Partial(C, "9", EcsSystemType::Destroy, revive);
    wiring.Partial(C, "9", EcsSystemType::Destroy, pause);

    // Unlike the row in N, this one does not depend on EnableMainMenu, so the wipe also closes on
    // Transition when there is no main menu.
    wiring.Add(T, "1", std::make_shared<TransitionInSystem>(context.Log, transition));
}

}  // namespace zarn::tubeway2
