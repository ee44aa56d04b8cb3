#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "core/utils/load_component.hpp"
#include "meta/model/configs/character_data_config.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

class CharactersDataConfig;

// Makes the player: one entity with every component the movement, collision, pickup, board,
// camera, effect and audio systems expect, and the scene object "Player" with the character
// built into it. At home it loads the profile's character and creates the player; a character
// change rebuilds the player once the new character has loaded.
class PlayerCharacterCreateSystem final : public common::EcsSystem<PlayerCharacterCreateSystem>,
                                          public common::IEcsLoadSystem,
                                          public plat::ecs::IInit,
                                          public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerCharacterCreateSystem";
    using CharacterLoad = LoadComponent<CharacterDataConfig>;

    // initialTrigger: the animator trigger fired on every new player. ArgumentNullException
    // without a roster.
    PlayerCharacterCreateSystem(common::Log log, const CharactersDataConfig* roster, std::string initialTrigger);

    // Releases what earlier visits loaded, then loads the profile's character (the roster's
    // default for a tag it does not list). Fails with the load's own error.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    // Creates the player from the character loaded by Load.
    void init(plat::ecs::Systems& systems) override;
    // Starts a load for the frame's last character change, and replaces the player with each
    // character whose load has finished.
    void run(plat::ecs::Systems& systems) override;

    // The new player entity. On a throw nothing of the half-made player is left.
    plat::ecs::Entity CreatePlayer(plat::ecs::World& world, const CharacterDataConfig& asset);
    void DestroyPlayer(plat::ecs::World& world);
    void ClearCharacterDataConfig(plat::ecs::World& world);

private:
    plat::LoadHandle<CharacterDataConfig> StartLoad(common::DataTag requested);
    void ReplacePlayer(plat::ecs::World& world, const CharacterLoad& load);

    common::Log _log;
    const CharactersDataConfig* _roster;
    std::string _initialTrigger;
    // Every load started, released when the next visit home begins.
    std::vector<plat::LoadHandle<CharacterDataConfig>> _loaded;

    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CharacterLoad>> _loads{this};
};

}  // namespace zarn::tubeway2
