#pragma once

#include <cstddef>
#include <vector>

#include "level/legacy/affectors/affector.hpp"
#include "platform/async/task.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {
class DataContainer;
}

namespace zarn::runner {

class TimeLimiter;

// Marks the object that groups despawn affectors which go together.
class DespawnAffectorRoot : public plat::Component {};

// Marks a level object that the despawn sweep removes: the level component on _root is
// despawned (or processed, when its despawn handler processes) and _root returns to its pool.
class DespawnAffector : public Affector {
public:
    plat::Handle<plat::SceneObject> _root;
    const plat::Handle<plat::SceneObject>& Root() const { return _root; }

    void Spawn() override;
    void Despawn() override;
    void UpdateAffector() override {}

    // Starts, without waiting, a sweep of the active affectors within 9 sideways of positionX
    // and at or behind positionZ, each with its group under a DespawnAffectorRoot. The container
    // and the limiter must outlive the sweep; errors are logged and end the pass.
    static void Despawn(gamecore::DataContainer& data, float positionX, float positionZ, TimeLimiter& limiter);
    static plat::async::Task<> Sweep(gamecore::DataContainer& data, float positionX, float positionZ,
                                     TimeLimiter& limiter);
    // The live active affectors, in the order they were spawned.
    static std::vector<DespawnAffector*> Active();

    static constexpr float SweepHalfWidth = 9.0f;

    static void reflect(plat::TypeBuilder<DespawnAffector>& t);

private:
    static plat::async::Task<> Remove(gamecore::DataContainer& data, TimeLimiter& limiter, std::size_t index,
                                      plat::Handle<DespawnAffector> affector);

    static inline std::vector<plat::Handle<DespawnAffector>> _activeDespawnAffectors;
};

}  // namespace zarn::runner
