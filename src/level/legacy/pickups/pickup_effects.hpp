#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/runner/collision_utility.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::runner {

// Scatters a burst of bonus pickups ahead of the player (or of what it hit), which fly out for
// _spawnDuration seconds and are then pulled by the magnet of the actor under _magnetTag to the
// container's object; each one that arrives active goes to the container's pickups to process.
class BonusFeverSpawnEffect : public gamecore::Effect {
public:
    gamecore::DataTag_Old _themeActorTag, _spawnTag, _worldOffsetXTag;
    std::int32_t _spawnCount = 10;
    float _minSpawnDistance = 10.0f;
    float _maxSpawnDistance = 30.0f;
    float _maxSpawnHeight = 3.0f;
    gamecore::DataTag_Old _magnetTag;
    float _spawnDuration = 1.0f;
    float _magnetSpeed = 50.0f;

    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
    static void reflect(plat::TypeBuilder<BonusFeverSpawnEffect>& t);

private:
    // Scratch, within one Apply.
    static inline std::vector<HitData> _hits;
};

// Keeps one stack of objects per tag, shared by every instance for the life of the program,
// and publishes each stack's top in the container's object entry under the tag. Entries whose
// object is gone are dropped.
class TagStackedObjectEffect : public gamecore::Effect {
public:
    plat::Handle<plat::SceneObject> _sceneObject;
    gamecore::DataTag_Old _dataTag;
    bool _add = true;

    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
    static void reflect(plat::TypeBuilder<TagStackedObjectEffect>& t);

    static const std::vector<plat::Handle<plat::SceneObject>>* Stack(const gamecore::DataTag_Old& tag);
    // Forgets every stack (tests).
    static void ResetStacks() { _gameObjects.clear(); }

private:
    static inline std::unordered_map<gamecore::DataTag_Old, std::vector<plat::Handle<plat::SceneObject>>> _gameObjects;
};

}  // namespace zarn::runner
