#pragma once

#include <vector>

#include "level/legacy/random/determinism_key.hpp"
#include "platform/async/task.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {
class DataContainer;
class ZarnRandomInstance;
}  // namespace zarn::gamecore

namespace zarn::runner {

class DespawnThemedSpawnConfig;
class ThemeConfig_Old;
class TimeLimiter;

// A node of a legacy chunk's content tree. Spawning walks the tree from the chunk root, each
// kind deciding which children spawn, how often and at which offset; despawning walks it again.
// Every step awaits the limiter, so a tree may be built over several frames. The data container,
// random instance and limiter must outlive the walk.
class BaseLevelComponent_Old : public plat::Component {
public:
    std::vector<plat::Handle<BaseLevelComponent_Old>> _childComponents;
    plat::Handle<BaseLevelComponent_Old> _despawnHandler;

    const plat::Handle<BaseLevelComponent_Old>& DespawnHandler() const { return _despawnHandler; }

    // The component's name and its place in its chunk (the root of its hierarchy).
    virtual gamecore::DeterminismKey GetKey();
    // The same, placed at the given vector instead.
    gamecore::DeterminismKey GetKey(const plat::Vec3& overrideLocalPosition);

    virtual plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                                      gamecore::ZarnRandomInstance& random, TimeLimiter& limiter);
    virtual plat::async::Task<> Despawn(TimeLimiter& limiter);
    // The range despawn: passes the walk on below current; themed spawns remove their content.
    virtual plat::async::Task<> Despawn(plat::Vec3 from, float maxDistanceZ, const DespawnThemedSpawnConfig* config,
                                        BaseLevelComponent_Old* current, TimeLimiter& limiter);

    // A child added at run time: part of the tree until the next base despawn.
    void AddDynamicChildComponent(BaseLevelComponent_Old& component);
    const std::vector<plat::Handle<BaseLevelComponent_Old>>& DynamicChildComponents() const {
        return _dynamicChildComponents;
    }

    static void reflect(plat::TypeBuilder<BaseLevelComponent_Old>& t);

protected:
    // The children in order, each spawned with the same arguments; an empty entry is reported.
    plat::async::Task<> SpawnChildren(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                                      gamecore::ZarnRandomInstance& random, TimeLimiter& limiter);
    // "Missing child component in <name>".
    void ReportMissingChild() const;

private:
    gamecore::DeterminismKey& Key();

    gamecore::DeterminismKey _determinismKey;
    std::vector<plat::Handle<BaseLevelComponent_Old>> _dynamicChildComponents;
};

}  // namespace zarn::runner
