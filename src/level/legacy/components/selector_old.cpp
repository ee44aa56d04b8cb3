/*
 * Chooses one child by weight among those whose cooldown and conditions allow it, and remembers it
 * so that Despawn can undo exactly that one. Spawn gathers candidates, filters them, weighs them
 * and draws, all without suspending; this matters because the scratch lists hold raw pointers.
 * Cooldowns live in the data container under each child's tag, so selectors using the same
 * container and tag share them.
 */
#include "level/legacy/components/selector_old.hpp"

#include <algorithm>
#include <ranges>

#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/data/data_container.hpp"
#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

void Selector_Old::DropIneligible(gamecore::DataContainer& data, float z) {
    for (const SelectorChildInfo& info : _selectorChildInfos) {
        const auto candidate =
            std::find(_tempLevelComponents.begin(), _tempLevelComponents.end(), info.Component.try_get());
        // Skips children not up for choice; erasing the end iterator would be undefined. A child
        // without an info entry is never filtered out.
        if (!info.Component || candidate == _tempLevelComponents.end()) continue;
        const auto& last = data.Get<SelectorChildData>(info.Tag.Id());
        // A negative last position means no cooldown applies. With a last spawn at 100 and a
        // cooldown of 50, the child is dropped at z 140 and allowed again at 150.
        if (last.LastSpawnPositionZ >= 0.0f && last.LastSpawnPositionZ + info.Cooldown > z) {
            _tempLevelComponents.erase(candidate);
            continue;
        }
        bool all = true;
        // The call stands left of the &&, so each condition is evaluated even after one has
        // failed.
        for (const plat::Handle<gamecore::Condition>& condition : info.Conditions)
            all = condition->Evaluate(data) && all;
        if (!all) _tempLevelComponents.erase(candidate);
    }
}

plat::async::Task<> Selector_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                                        gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) {
    const plat::Handle<Selector_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    owner().set_active(true);
    // With _noRepeat this list shrinks by one per spawn and refills only when empty. If those left
    // are all ineligible, the spawn ends with the error below rather than a refill.
    if (_levelComponentsToSpawn.empty()) _levelComponentsToSpawn = _childComponents;

    _tempLevelComponents.clear();
    for (const plat::Handle<BaseLevelComponent_Old>& entry : _levelComponentsToSpawn) {
        BaseLevelComponent_Old* candidate = entry.try_get();
        if (!candidate) continue;
        // Hides each candidate; the chosen one is left to its own Spawn to activate.
        candidate->owner().set_active(false);
        _tempLevelComponents.push_back(candidate);
    }
    const float z = transform().position().z + offset.z;
    DropIneligible(data, z);
    if (_tempLevelComponents.empty()) {
        plat::ConsoleSink::instance().write(plat::LogSeverity::Error, "Selector_Old", "No tempLevelComponents");
        co_return;
    }

    _tempWeights.clear();
    for (BaseLevelComponent_Old* candidate : _tempLevelComponents) {
        // A candidate without an entry weighs 1, while an entry of 0 is kept as 0.
        const auto weight = std::find_if(_weights.begin(), _weights.end(),
                                         [candidate](const ChildWeight& w) { return w._child.try_get() == candidate; });
        ChildWeight& added = _tempWeights.emplace_back();
        added._child = plat::Handle<BaseLevelComponent_Old>(candidate);
        added._weight = weight != _weights.end() ? weight->_weight : 1.0f;
    }
    // The pointers refer into _tempWeights, so it must not grow between here and the copy into
    // _spawned.
    const auto pointers = _tempWeights | std::views::transform([](const ChildWeight& w) { return &w; });
    const ChildWeight* chosen = random.GetWeightedRandom(GetKey(), pointers);
    if (!chosen)
        throw LevelDesignException("the selector " + owner().name() + " has no candidate with a weight above 0");
    _spawned = chosen->_child;
    BaseLevelComponent_Old* child = _spawned.try_get();

    co_await child->Spawn(data, theme, offset, random, limiter);
    if (!self) co_return;

    for (const SelectorChildInfo& info : _selectorChildInfos) {
        if (info.Component == _spawned) {
            // Written only after the child has finished spawning, with the z computed before it;
            // the first matching entry takes it.
            data.Get<SelectorChildData>(info.Tag.Id()).LastSpawnPositionZ = z;
            break;
        }
    }
    if (_noRepeat) std::erase(_levelComponentsToSpawn, _spawned);
}

// Despawns the chosen child only and does not run the base walk. With nothing spawned it just
// waits.
plat::async::Task<> Selector_Old::Despawn(TimeLimiter& limiter) {
    const plat::Handle<Selector_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    if (BaseLevelComponent_Old* spawned = _spawned.try_get()) {
        // A local copy of the handle, because this selector and its member may be gone after the
        // await. Child and selector are then tested separately, since either can be destroyed
        // without the other.
        const plat::Handle<BaseLevelComponent_Old> child = _spawned;
        co_await spawned->Despawn(limiter);
        if (child) spawned->owner().set_active(false);
        if (self) _spawned.reset();
    }
}

void ChildWeight::reflect(plat::TypeBuilder<ChildWeight>& t) {
    t.field("_child", &ChildWeight::_child).field("_weight", &ChildWeight::_weight);
}

void SelectorChildInfo::reflect(plat::TypeBuilder<SelectorChildInfo>& t) {
    t.field("Tag", &SelectorChildInfo::Tag)
        .field("Component", &SelectorChildInfo::Component)
        .field("Cooldown", &SelectorChildInfo::Cooldown)
        .field("Conditions", &SelectorChildInfo::Conditions);
}

// The remaining pool, the scratch lists and the spawned child are run-time state and are not
// registered.
void Selector_Old::reflect(plat::TypeBuilder<Selector_Old>& t) {
    t.field("_weights", &Selector_Old::_weights)
        .field("_previewIndex", &Selector_Old::_previewIndex)
        .field("_noRepeat", &Selector_Old::_noRepeat)
        .field("_selectorChildInfos", &Selector_Old::_selectorChildInfos);
}

}  // namespace zarn::runner
