#pragma once

#include <cstdint>
#include <vector>

#include "level/legacy/random/weighted_utilities.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {
class Condition;
class DataContainer;
class Effect;
class ZarnRandomInstance;
}  // namespace zarn::gamecore

namespace zarn::runner {

class LevelChunk_Old;

// A stretch of track a legacy scheduler may pick: eligible while all its conditions hold,
// picked by weight, applying its effects once picked. Concrete sections say which chunk
// templates they yield.
class BaseLevelSection : public plat::Component, public gamecore::IWeighted {
public:
    float _weight = 1.0f;
    std::vector<plat::Handle<gamecore::Condition>> _conditions;
    std::vector<plat::Handle<gamecore::Effect>> _effects;
    std::int32_t _preloadCount = 2;

    float Weight() const override { return _weight; }
    // Every condition is evaluated, with no short cut; true for none.
    virtual bool Evaluate(gamecore::DataContainer& data);
    // Every effect in order; one that fails is logged and the others still run.
    virtual void Process(gamecore::DataContainer& data, float deltaTime);
    virtual void Prepool(gamecore::DataContainer& data) = 0;
    // Appends the templates of the section's next stretch of track.
    virtual plat::async::Task<> GetChunks(std::vector<LevelChunk_Old*>& chunks,
                                          gamecore::ZarnRandomInstance& random) = 0;
    virtual std::vector<LevelChunk_Old*> GetAllChunks() const = 0;

    // Rebuilds the lists from the section's own object, less the nested ones.
    void Validate();

    static void reflect(plat::TypeBuilder<BaseLevelSection>& t);
};

}  // namespace zarn::runner
