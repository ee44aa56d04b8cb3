/*
 * Pairs field-name strings with member pointers for the configuration record and for the asset
 * that wraps it. The two functions mirror the nesting of the types: one describes the record's own
 * members, the other describes the single field through which the asset holds that record. The
 * builder is the only thing they touch, so they need no instance of either type.
 */
#include "bootstrap/model/game_references.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

// Names all 25 members in declaration order. A member added to the struct is not described until
// it gets an entry here too.
void GameReferences::reflect(plat::TypeBuilder<GameReferences>& t) {
    // The strings are independent of the C++ identifiers: renaming a member leaves its string
    // unchanged, so the two have to be kept in step by hand.
    t.field("CameraReferenceConfig", &GameReferences::CameraReferenceConfig)
        .field("LevelSchedulerConfigs", &GameReferences::LevelSchedulerConfigs)
        .field("ThemeConfigs", &GameReferences::ThemeConfigs)
        .field("CharactersDataConfig", &GameReferences::CharactersDataConfig)
        .field("UIReferences", &GameReferences::UIReferences)
        .field("PlayerMovementConfig", &GameReferences::PlayerMovementConfig)
        .field("PlayerInputConfig", &GameReferences::PlayerInputConfig)
        .field("CollisionConfig", &GameReferences::CollisionConfig)
        .field("PlayerAnimationConfig", &GameReferences::PlayerAnimationConfig)
        .field("StatsConfig", &GameReferences::StatsConfig)
        .field("DebugConfig", &GameReferences::DebugConfig)
        .field("FxConfig", &GameReferences::FxConfig)
        .field("PickupSpawnConfig", &GameReferences::PickupSpawnConfig)
        .field("BoardConfig", &GameReferences::BoardConfig)
        .field("TimelineConfig", &GameReferences::TimelineConfig)
        .field("GuarDataConfig", &GameReferences::GuarDataConfig)
        .field("GuardFollowConfig", &GameReferences::GuardFollowConfig)
        .field("AudioConfig", &GameReferences::AudioConfig)
        .field("MagnetPickupConfig", &GameReferences::MagnetPickupConfig)
        .field("PerkReferenceConfig", &GameReferences::PerkReferenceConfig)
        .field("CoinDoublerConfig", &GameReferences::CoinDoublerConfig)
        .field("CurrencyConfig", &GameReferences::CurrencyConfig)
        .field("DasherLadderRewardConfig", &GameReferences::DasherLadderRewardConfig)
        .field("SecretStarPickUpConfig", &GameReferences::SecretStarPickUpConfig)
        .field("ReviveConfig", &GameReferences::ReviveConfig);
}

// The one field is the whole record, whose members GameReferences::reflect describes.
void GameReferencesConfig::reflect(plat::TypeBuilder<GameReferencesConfig>& t) {
    t.field("References", &GameReferencesConfig::References);
}

}  // namespace zarn::tubeway2
