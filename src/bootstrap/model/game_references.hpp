/*
 * Groups the configuration pointers and named-reference lists in one record, and wraps that record
 * in an asset that can be referred to by GUID. The pointers start null and the lists empty, so a
 * default-built record is valid but points at nothing. The record does not own what it points at:
 * copying it copies the pointers and the list entries, and destroying it frees no configuration
 * asset.
 */
#pragma once

#include <string>
#include <vector>

#include "core/configs/boards_config.hpp"
#include "core/configs/stats_config.hpp"
#include "debug/model/configs/debug_config.hpp"
#include "level/model/configs/pickup_spawn_config.hpp"
#include "level/model/level_scheduler_config_named_reference.hpp"
#include "meta/model/configs/character_data_config.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/configs/dasher_ladder_reward_config.hpp"
#include "pickups/model/configs/coin_doubler_config.hpp"
#include "pickups/model/configs/magnet_pickup_config.hpp"
#include "pickups/model/configs/perk_reference_config.hpp"
#include "pickups/model/configs/secret_star_pick_up_config.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/asset.hpp"
#include "player/model/configs/collision_config.hpp"
#include "player/model/configs/guard_follow_config.hpp"
#include "player/model/configs/input_config.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/configs/revive_config.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/configs/camera_reference_config.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/configs/player_animation_config.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/model/theme_config_named_reference.hpp"
#include "ui/model/configs/ui_references_config.hpp"

namespace zarn::tubeway2 {

// The configuration references handed from start-up to the systems. The assets they point at
// stay loaded for the rest of the process.
struct GameReferences {
    // The type is written with tubeway2:: because the member has the same name; unqualified, the
    // name would mean the type first and the member afterwards, which C++ does not allow within
    // one class. Members named differently from their type, such as UIReferences, need no
    // qualifier.
    tubeway2::CameraReferenceConfig* CameraReferenceConfig = nullptr;
    // This list and the next hold named references rather than one pointer, so there may be
    // several entries, or none.
    std::vector<LevelSchedulerConfigNamedReference> LevelSchedulerConfigs;
    std::vector<ThemeConfigNamedReference> ThemeConfigs;
    tubeway2::CharactersDataConfig* CharactersDataConfig = nullptr;
    UIReferencesConfig* UIReferences = nullptr;
    tubeway2::PlayerMovementConfig* PlayerMovementConfig = nullptr;
    InputConfig* PlayerInputConfig = nullptr;
    tubeway2::CollisionConfig* CollisionConfig = nullptr;
    tubeway2::PlayerAnimationConfig* PlayerAnimationConfig = nullptr;
    tubeway2::StatsConfig* StatsConfig = nullptr;
    tubeway2::DebugConfig* DebugConfig = nullptr;
    tubeway2::FxConfig* FxConfig = nullptr;
    tubeway2::PickupSpawnConfig* PickupSpawnConfig = nullptr;
    BoardsConfig* BoardConfig = nullptr;
    tubeway2::TimelineConfig* TimelineConfig = nullptr;
    // A single CharacterDataConfig, unlike CharactersDataConfig above, which is a different type.
    // The spelling of this member is repeated in reflect, both as string and as identifier.
    CharacterDataConfig* GuarDataConfig = nullptr;
    tubeway2::GuardFollowConfig* GuardFollowConfig = nullptr;
    tubeway2::AudioConfig* AudioConfig = nullptr;
    tubeway2::MagnetPickupConfig* MagnetPickupConfig = nullptr;
    tubeway2::PerkReferenceConfig* PerkReferenceConfig = nullptr;
    tubeway2::CoinDoublerConfig* CoinDoublerConfig = nullptr;
    tubeway2::CurrencyConfig* CurrencyConfig = nullptr;
    tubeway2::DasherLadderRewardConfig* DasherLadderRewardConfig = nullptr;
    tubeway2::SecretStarPickUpConfig* SecretStarPickUpConfig = nullptr;
    // TimelineRequestStandInSystem takes a pointer of this type and declines every offer when it
    // is null.
    tubeway2::ReviveConfig* ReviveConfig = nullptr;

    // Has to list a new member as well, or the type description will lack it.
    static void reflect(plat::TypeBuilder<GameReferences>& t);
};

// The configuration asset holding the game references.
class GameReferencesConfig final : public plat::Asset {
public:
    // Held by value, so a pointer to this record is valid only as long as the asset itself.
    GameReferences References;

    static void reflect(plat::TypeBuilder<GameReferencesConfig>& t);
};

// A reference to the game-references asset, made from its GUID.
using GameReferencesConfigReference = plat::AssetReference<GameReferencesConfig>;

}  // namespace zarn::tubeway2
