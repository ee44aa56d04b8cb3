/*
 * Schedules behaviour sets for actors in one list per update phase, held in a single static state.
 * Registering appends an entry and marks the phase for sorting; the next pass over that phase
 * sorts it and runs the sets on their actors' data. Overrides silence an actor from a given phase
 * on, and RunLateFrame lifts them, so it has to be the last pass of a frame.
 */
#include "level/legacy/behaviours/behaviour_set_controller.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/behaviours/base_behaviour_set.hpp"
#include "level/legacy/behaviours/composite_behaviour_set.hpp"
#include "level/legacy/behaviours/controller_owner.hpp"
#include "level/legacy/data/wrapping_add.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::gamecore {

namespace {

constexpr const char* kTag = "BehaviourSetController";
constexpr std::int32_t kOverridePriority = static_cast<std::int32_t>(BehaviourUpdatePriority::Override);

void LogError(const std::string& message) {
    plat::ConsoleSink::instance().write(plat::LogSeverity::Error, kTag, message);
}

}  // namespace

struct BehaviourSetController::State {
    bool created = false;
    std::map<std::int32_t, std::vector<UpdateBehaviourSet>> byUpdateFrame;
    // Few actors are silenced in a frame: a flat list, reused from frame to frame.
    std::vector<std::pair<std::int32_t, BehaviourUpdateFrame>> overridingFrameByActor;
    std::vector<std::int32_t> toSort;  // phases whose list gained an entry since it was sorted
    plat::Handle<ControllerOwner> owner;

    // The pointer stays valid while sets register in new phases, because std::map does not move
    // its elements.
    std::vector<UpdateBehaviourSet>* List(BehaviourUpdateFrame phase) {
        const auto found = byUpdateFrame.find(static_cast<std::int32_t>(phase));
        return found == byUpdateFrame.end() ? nullptr : &found->second;
    }
    // Keeps at most one entry per actor, which HasOverride relies on when it stops at the first
    // match. A later call replaces the earlier phase.
    void SetOverride(std::int32_t actorId, BehaviourUpdateFrame frame) {
        for (auto& [id, from] : overridingFrameByActor)
            if (id == actorId) {
                from = frame;
                return;
            }
        overridingFrameByActor.emplace_back(actorId, frame);
    }
};

// Gives the state without creating the owner object, which Reset needs.
BehaviourSetController::State& BehaviourSetController::Raw() {
    static State state;
    return state;
}

BehaviourSetController::State& BehaviourSetController::Get() {
    State& state = Raw();
    if (!state.created) {
        // Set before the owner is created, so a nested call to Get during creation does not create
        // a second one. Outside play mode it is set too, and there is no owner until Reset.
        state.created = true;
        plat::Engine* engine = plat::Engine::try_current();
        if (engine && engine->application().is_playing()) {
            plat::SceneObject& object = engine->create_object("ControllerOwner");
            engine->scenes().dont_destroy_on_load(object);
            state.owner = object.add_component<ControllerOwner>();
        }
    }
    return state;
}

// Duplicates are not checked: a set registered twice for an actor has two entries and runs twice
// per pass.
void BehaviourSetController::RegisterSet(BaseBehaviourSet* set, const std::shared_ptr<Actor>& actor,
                                         BehaviourUpdateFrame phase) {
    if (!actor) {
        LogError("Actor is null for set " + (set ? set->owner().name() : std::string()));
        return;
    }
    if (!set) {
        LogError(plat::format("Behaviour set is null for actor {0}", actor->Id()));
        return;
    }
    State& state = Get();
    const auto key = static_cast<std::int32_t>(phase);
    // The priority sum is fixed at registration; changing either part later does not move the
    // entry.
    state.byUpdateFrame[key].push_back(
        UpdateBehaviourSet{set, actor, WrappingAdd(actor->Priority, static_cast<std::int32_t>(set->_priority))});
    if (std::find(state.toSort.begin(), state.toSort.end(), key) == state.toSort.end()) state.toSort.push_back(key);
}

// Removes the first matching entry, or all of them with removeAll. The set is also taken out of
// the actor's composite sets met on the way, which without removeAll are those up to the first
// match.
void BehaviourSetController::UnregisterSet(const BaseBehaviourSet* set, const std::shared_ptr<Actor>& actor,
                                           BehaviourUpdateFrame phase, bool removeAll) {
    std::vector<UpdateBehaviourSet>* list = Get().List(phase);
    if (!list || !set) return;
    const plat::Handle<const BaseBehaviourSet> removed(set);
    std::vector<std::size_t> matches;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const UpdateBehaviourSet& entry = (*list)[i];
        if (entry.Actor != actor) continue;
        if (auto* composite = dynamic_cast<CompositeBehaviourSet*>(entry.Set.try_get())) composite->RemoveSet(*set);
        if (entry.Set == removed) {
            matches.push_back(i);
            if (!removeAll) break;
        }
    }
    // Erasing from the back keeps the remaining noted indexes valid. A composite is told before
    // its entry goes.
    for (auto index = matches.rbegin(); index != matches.rend(); ++index) {
        const auto at = list->begin() + static_cast<std::ptrdiff_t>(*index);
        if (auto* composite = dynamic_cast<CompositeBehaviourSet*>(at->Set.try_get())) composite->OnSetRemoved();
        list->erase(at);
    }
}

// Looks at direct entries only; a set held inside a composite is not found.
bool BehaviourSetController::IsAttached(const BaseBehaviourSet* set, const std::shared_ptr<Actor>& actor,
                                        BehaviourUpdateFrame phase) {
    const std::vector<UpdateBehaviourSet>* list = Get().List(phase);
    if (!list || !set) return false;
    const plat::Handle<const BaseBehaviourSet> wanted(set);
    return std::any_of(list->begin(), list->end(),
                       [&](const UpdateBehaviourSet& entry) { return entry.Set == wanted && entry.Actor == actor; });
}

// Walks backwards so that an erase does not shift entries still to be checked.
void BehaviourSetController::UnregisterActor(std::int32_t id) {
    for (auto& [phase, list] : Get().byUpdateFrame)
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i].Actor->Id() == id) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

// Passing None lifts an existing override, since HasOverride treats it as not silenced.
void BehaviourSetController::Override(const DataTag_Old& tag, BehaviourUpdateFrame frame) {
    if (tag.IsPresent()) Get().SetOverride(tag.Id(), frame);
}

// Silences the starting phase and those with a higher enum value.
bool BehaviourSetController::HasOverride(BehaviourUpdateFrame phase, const Actor& actor) {
    for (const auto& [id, from] : Get().overridingFrameByActor)
        if (id == actor.Id())
            return from != BehaviourUpdateFrame::None &&
                   static_cast<std::int32_t>(phase) >= static_cast<std::int32_t>(from);
    return false;
}

// Unlike Reset, keeps the owner object and the sort marks.
void BehaviourSetController::TearDown() {
    State& state = Get();
    // The lists stay (empty): a pass that runs now goes on over one of them.
    for (auto& [phase, list] : state.byUpdateFrame) list.clear();
    state.overridingFrameByActor.clear();
}

void BehaviourSetController::InternalUpdate(BehaviourUpdateFrame phase, float deltaTime) {
    State& state = Get();
    std::vector<UpdateBehaviourSet>* list = state.List(phase);
    if (!list) return;
    const auto key = static_cast<std::int32_t>(phase);
    if (const auto marked = std::find(state.toSort.begin(), state.toSort.end(), key); marked != state.toSort.end()) {
        // The mark is removed before the sets run, so a registration during the pass marks the
        // phase again and is sorted in the next pass.
        state.toSort.erase(marked);
        // Descending order, read from the back. Priorities 5, 0, 5 become 5, 5, 0: the 0 runs
        // first, then the later registered 5, then the earlier one.
        std::stable_sort(list->begin(), list->end(), [](const UpdateBehaviourSet& a, const UpdateBehaviourSet& b) {
            return a.Priority > b.Priority;
        });
    }
    // From the end, so the lowest value runs first. Sets may register and unregister while
    // they run: the next index follows the change of the list's length.
    std::ptrdiff_t index = static_cast<std::ptrdiff_t>(list->size()) - 1;
    while (index >= 0) {
        if (index >= static_cast<std::ptrdiff_t>(list->size())) index = static_cast<std::ptrdiff_t>(list->size()) - 1;
        if (index < 0) break;
        const std::ptrdiff_t noted = static_cast<std::ptrdiff_t>(list->size());
        // A copy, because Process may change the list and invalidate a reference into it; the copy
        // also keeps the actor alive.
        const UpdateBehaviourSet entry = (*list)[static_cast<std::size_t>(index)];
        if (BaseBehaviourSet* set = entry.Set.try_get()) {
            if (!HasOverride(phase, *entry.Actor)) {
                // A failing set is logged and the pass goes on with the others.
                try {
                    set->Process(entry.Actor->Data(), deltaTime);
                } catch (...) {
                    LogError(plat::format("The behaviour set {0} failed for {1}: {2}", set->owner().name(),
                                          entry.Actor->ToString(), plat::message_of(std::current_exception())));
                }
            }
            // Decided by the set's own priority, not the sum with the actor's. It runs after
            // Process, so the set itself is not silenced by it, but the actor's remaining sets in
            // this pass are. It applies even if the set failed or was skipped.
            if (static_cast<std::int32_t>(set->_priority) <= kOverridePriority)
                state.SetOverride(entry.Actor->Id(), phase);
        }
        index = index - 1 + (static_cast<std::ptrdiff_t>(list->size()) - noted);
    }
}

void BehaviourSetController::RunFrame(float deltaTime) { InternalUpdate(BehaviourUpdateFrame::Frame, deltaTime); }

void BehaviourSetController::RunFixedStep(float deltaTime) {
    InternalUpdate(BehaviourUpdateFrame::FixedStep, deltaTime);
}

// Overrides are cleared after the pass, so they still hold for the late phase itself.
void BehaviourSetController::RunLateFrame(float deltaTime) {
    InternalUpdate(BehaviourUpdateFrame::LateFrame, deltaTime);
    Get().overridingFrameByActor.clear();
}

// Returns the live list, which changes with later registrations, or a shared empty one for a phase
// that has had none.
const std::vector<BehaviourSetController::UpdateBehaviourSet>& BehaviourSetController::Registrations(
    BehaviourUpdateFrame phase) {
    static const std::vector<UpdateBehaviourSet> none;
    const std::vector<UpdateBehaviourSet>* list = Get().List(phase);
    return list ? *list : none;
}

ControllerOwner* BehaviourSetController::Owner() { return Get().owner.try_get(); }

// Goes through Raw, since Get could create an owner merely to destroy it. With created false
// again, the next Get starts afresh.
void BehaviourSetController::Reset() {
    State& state = Raw();
    if (ControllerOwner* owner = state.owner.try_get(); owner && !owner->owner().is_destroy_pending())
        owner->owner().destroy();
    for (auto& [phase, list] : state.byUpdateFrame) list.clear();
    state.overridingFrameByActor.clear();
    state.toSort.clear();
    state.owner.reset();
    state.created = false;
}

}  // namespace zarn::gamecore
