/*
 * Holds the fixed order of the game's systems as data: one constant list per WiringTable value,
 * which WiringRows hands out and WiringTableName labels. Systems appear as class names only, so
 * nothing here creates or runs one; GameSystemsBuilder has the subsystems register theirs and then
 * builds a group set per table. A name may stand in several tables, as ThemeSystem does in five,
 * and a row may hold several names. The lists are filled while the program's globals are
 * initialized and stay unchanged afterwards.
 */
#include "bootstrap/framework/wiring_tables.hpp"

namespace zarn::tubeway2 {

namespace {

// The early group set: first in every frame, in every state.
const std::vector<WiringRow> kE{
    {"1", {"DebugPerformanceSystem"}},
    {"2", {"DebugConsoleSystem"}},
    {"3", {"DebugTimeScaleSystem"}},
    {"4", {"GestureInputSystem"}},
    {"5", {"GameSystem"}},
    {"6", {"UISystem"}},
    {"7", {"TimeSyncSystem"}},
    {"8", {"PushEventTriggerSystem"}},
    {"9", {"TriggerDestroySystem"}},
    {"10", {"TimeScaleSystem"}},
};

// The late group set: last in every frame.
const std::vector<WiringRow> kL{
    {"1", {"VfxPlayerSystem"}},       {"2", {"FxEventListenerSystem"}}, {"3", {"AnimatorSpeedSystem"}},
    {"4", {"AudioSystem"}},           {"5", {"CameraManagerSystem"}},   {"6", {"FireStateRetireSystem"}},
    {"7", {"DebugFrameDelaySystem"}}, {"8", {"DebugPauseSystem"}},      {"9", {"DebugStatsSystem"}},
    {"10", {"DebugGestureSystem"}},   {"11", {"DebugMenuSystem"}},      {"12", {"TestingStatsSystem"}},
};

// None.
const std::vector<WiringRow> kN{
    {"1", {"TransitionInSystem"}},
    {"2", {"ChangeStateOnRunSystem"}},
    {"3", {"ThemeSystem"}},
    {"4", {"ScreenScoreLadderSystem"}},
    {"5", {"ScreenRewardSystem"}},
    {"6", {"ScreenMysteryBoxRewardSystem"}},
    {"7", {"ScreenDasherUnlockSystem"}},
    {"8", {"ScreenMysteryBoxContentsSystem"}},
};

// Home.
const std::vector<WiringRow> kH{
    {"1", {"TimelineSystem"}},
    {"2", {"TransitionOutWhenReadyForPlay"}},
    {"3", {"PlayerCharacterCreateSystem"}},
    {"4a", {"CameraTriggerTransitionSystem"}},
    {"4b", {"ScreenMainSystem"}},
    {"4c", {"ChangeStateOnRunSystem"}},
    {"5", {"PlayerTriggersStep"}},
    {"6", {"ConfigureBendSystem"}},
    {"7", {"LevelSchedulerSystem"}},
    {"8", {"LevelGenerationSystem"}},
    {"9", {"ScreenDasherSelectionSystem"}},
    {"10", {"ScreenDasherDetailsSystem"}},
    {"11", {"ScreenShopSystem"}},
    {"12", {"ThemeSystem"}},
    {"13", {"ThemeSystem"}},
    {"14", {"CleanupLevelGenerationSystem"}},
    {"15", {"ScreenRunSystem"}},
    {"16", {"ScreenSettingsSystem"}},
    {"17", {"UIAnalyticsSystem"}},
    {"18", {"PersistProfileSystem"}},
};

// HomeToRun.
const std::vector<WiringRow> kHR{
    {"1", {"GuardCharacterCreateSystem"}},
    {"2", {"TimelineEventSystem"}},
    {"3", {"PlayerBoardConfigInitSystem"}},
    {"4", {"PlayerPreparePerksSystem"}},
    {"5", {"PlayerBoardRideSystem"}},
    {"6", {"ScreenRunSystem"}},
    {"7", {"ThemeSystem"}},
    {"8", {"TimelineSystem"}},
};

// Run.
const std::vector<WiringRow> kR{
    {"1", {"DebugSpawnSystem"}},
    {"2", {"ConfigureCollisionSystem"}},
    {"3", {"PlayerPerksRunSystem"}},
    {"4", {"CameraTriggerTransitionSystem"}},
    {"5", {"CameraTriggerTransitionSystem"}},
    {"6", {"MagnetConfigInitSystem"}},
    {"7", {"FPSSamplerSystem"}},
    {"8", {"PlayerMovementInitializationSystem"}},
    {"9", {"PlayerInputSystem"}},
    {"10", {"PlayerFixedTimestepSystem"}},
    {"11", {"PlayerDeathSystem"}},
    {"12", {"ReviveSystem"}},
    {"13", {"PlayerMovementAnimationValuesSystem"}},
    {"14", {"PlayerMovementPositionChangedSystem"}},
    {"15", {"MagnetPickupProcessSystem"}},
    {"16", {"CoinsPickupSystem"}},
    {"17", {"KeyPickupSystem"}},
    {"18", {"CoinSackPickupSystem"}},
    {"19", {"ExplosionCoinSystem"}},
    {"20", {"CoinDoublerSystem"}},
    {"21", {"CoinDoublerPickUpSystem"}},
    {"22", {"BoardChargePickupSystem"}},
    {"23", {"BuriedItemSystem"}},
    {"24", {"SecretStarPickupSystem"}},
    {"25", {"TutorialStepSystem"}},
    {"26", {"BouncedTimesSystem"}},
    {"27", {"TutorialTimeScaleInteractSystem"}},
    {"28", {"StompedSystem"}},
    {"29", {"MotionSystem"}},
    {"30", {"BuriedRevealedItemsUpdate"}},
    {"31", {"TriggeredAnimationSystem"}},
    {"32", {"TriggeredParticleSystem"}},
    {"33", {"TriggeredPlayerVFXSystem"}},
    {"34", {"MagnetOnBoardPerkSystem"}},
    {"35", {"BoardChargeForCoinsSystem"}},
    {"36", {"BoardIncreaseMultiplierPerkSystem"}},
    {"37", {"BoardChargeWithPowerupPerkSystem"}},
    {"38", {"PowerUpDurationWidgetSystem"}},
    {"39", {"MagnetProcessSystem"}},
    {"40", {"PickUpTrackingSystem"}},
    {"41", {"RandomPowerUpPerkSystem"}},
    {"42", {"GainBoardEnergyPerkSystem"}},
    {"43", {"PlayerBoardChargeSystem"}},
    {"44", {"PlayerBoardRideSystem"}},
    {"45", {"PlayerFeedbackSystem"}},
    {"46", {"TutorialGestureTimeScaleSystem"}},
    {"47", {"CoinSystem"}},
    {"48", {"KeySystem"}},
    {"49", {"ScoreSystem"}},
    {"50", {"RunDataSystem"}},
    {"51", {"RunOverSystem"}},
    {"52", {"RevivePromptSystem"}},
    {"53", {"ThemeSystem"}},
    {"54", {"LevelGenerationSystem"}},
    {"55", {"SetLevelGeneratorVariablesSystem"}},
    {"56", {"PhasedRotatorSystem"}},
    {"57", {"RelativeGraphicsColliderPositionUpdateSystem"}},
    {"58", {"RelativePositionActionSpeedBasedUpdateSystem"}},
    {"59", {"ConditionBasedUpdateSystem"}},
    {"60", {"DespawnAfterHitSystem"}},
    {"61", {"ScreenDelayedDespawnSystem"}},
    {"62", {"PlayerCameraSystem"}},
    {"63", {"PlayerAttachedItemsSystem"}},
    {"64", {"PlayerAnimationSystem"}},
    {"65", {"CameraSetValuesFromPlayerSystem"}},
    {"66", {"ScreenRunSystem"}},
    {"67", {"ScreenRunOverSystem"}},
    {"68", {"ScreenReviveSystem"}},
    {"69", {"TimelineSystem"}},
    {"70", {"ScreenPauseSystem"}},
    {"71", {"AnimatedSystem"}},
    {"72", {"GuardFollowInitializationSystem"}},
    {"73", {"PlayerGuardRevivePositionSystem"}},
    {"74", {"GuardFollowSystem"}},
    {"75", {"ReviveClearSystem"}},
    {"76", {"InRunAnalyticsSystem"}},
    {"77", {"ChangeStateAfterTimeSystem"}},
    {"78", {"ChangeStateOnCancelSystem"}},
    {"79", {"ScreenMainSystem"}},
};

// RunOver.
const std::vector<WiringRow> kRO{
    {"1", {"TimelineSystem"}},
    {"2", {"PlayerBoardRideSystem"}},
    {"3", {"RunDataUpdateAndPersistProfileSystem"}},
};

// Transition.
const std::vector<WiringRow> kT{
    {"1", {"TransitionInSystem"}},
    {"2", {"NewHighScoreLadderSystem"}},
    {"3", {"ChangeStateOnRunSystem"}},
};

// Cleanup.
const std::vector<WiringRow> kC{
    {"1", {"ConfigureBendSystem"}},
    {"2", {"GuardCharacterDestroySystem"}},
    {"3", {"PlayerCharacterDestroySystem"}},
    {"4", {"CleanupTimelineSystem"}},
    {"5", {"CleanupAffectorSystem"}},
    {"6", {"CameraCleanupSystem"}},
    {"7", {"CleanupComponentSystem"}},
    {"8", {"PlayerPreparePerksSystem"}},
    {"9",
     {"ThemeSystem", "ScreenRunSystem", "ScreenRunOverSystem", "ScreenReviveSystem", "ScreenPauseSystem",
      "CleanupLevelGenerationSystem"}},
    {"10", {"ChangeStateOnRunSystem"}},
};
}  // namespace

// Gives the enumerator's own spelling, so the HomeToRun table reads "HR". The views point at
// string literals and stay valid for the whole program.
std::string_view WiringTableName(WiringTable table) {
    // With no default case, a compiler that checks enum switches can point out an enumerator
    // without a case. A new table also needs an entry in kWiringTables, a case in WiringRows and a
    // build call in GameSystemsBuilder::Build, which names each table itself.
    switch (table) {
        case WiringTable::E: return "E";
        case WiringTable::L: return "L";
        case WiringTable::N: return "N";
        case WiringTable::H: return "H";
        case WiringTable::HR: return "HR";
        case WiringTable::R: return "R";
        case WiringTable::RO: return "RO";
        case WiringTable::T: return "T";
        case WiringTable::C: return "C";
    }
    // Reached only by a value outside the enumerators, such as static_cast<WiringTable>(9), since
    // the nine run from 0 to 8.
    return "?";
}

// Returns a view of the list without copying it, valid until the program's globals are destroyed.
// The order in which globals of different files are initialized is not fixed, so a global
// elsewhere must not call this from its own initializer.
std::span<const WiringRow> WiringRows(WiringTable table) {
    switch (table) {
        case WiringTable::E: return kE;
        case WiringTable::L: return kL;
        case WiringTable::N: return kN;
        // A position in the span is not a row number: 4a, 4b and 4c shift the later rows, so Id
        // "5" sits at index 6 and the list has 20 rows. A class name does not identify a row
        // either, as ThemeSystem fills both 12 and 13.
        case WiringTable::H: return kH;
        case WiringTable::HR: return kHR;
        // No lettered rows here, so Id "10" is at index 9. CameraTriggerTransitionSystem holds
        // rows 4 and 5, which are two separate registrations.
        case WiringTable::R: return kR;
        case WiringTable::RO: return kRO;
        case WiringTable::T: return kT;
        // Row 9 names six systems, so this table has 10 rows but 15 systems.
        case WiringTable::C: return kC;
    }
    // Each of the nine tables has rows, so an empty span means an unknown value, not an empty
    // table.
    return {};
}

}  // namespace zarn::tubeway2
