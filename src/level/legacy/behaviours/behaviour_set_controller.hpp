#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "level/legacy/behaviours/behaviour_update.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "platform/engine/object.hpp"

namespace zarn::gamecore {

class Actor;
class BaseBehaviourSet;
class ControllerOwner;

// The class-wide scheduler of behaviour sets: per phase, the registrations of sets for actors,
// run from the lowest priority value up. A set at Override priority or below silences the
// other sets of its actor, in its phase and the later ones, for the rest of the frame.
//
// Its state is made on first use, with a persistent "ControllerOwner" object in the current
// engine's scene whose callbacks drive the phases; once that object is gone the phases stop.
// Sets are held weakly; one that is gone is skipped, one that throws is logged. Main thread only.
//
// Sets may register and unregister while a pass runs: after each entry the pass moves to the
// index below plus the change of the list's length. So an entry removed further down lets the
// pass go on with the one due next, an entry appended makes the current one run once more (the
// new one waits for the next pass, sorted), and an entry that removes itself or one that
// already ran makes the pass skip the one due next.
class BehaviourSetController {
public:
    BehaviourSetController() = delete;

    struct UpdateBehaviourSet {
        plat::Handle<BaseBehaviourSet> Set;
        std::shared_ptr<gamecore::Actor> Actor;
        std::int32_t Priority = 0;  // the actor's plus the set's, fixed at registration
    };

    // A set may be registered several times for one actor; each registration runs. A missing
    // set or actor logs an error and registers nothing.
    static void RegisterSet(BaseBehaviourSet* set, const std::shared_ptr<Actor>& actor, BehaviourUpdateFrame phase);
    // The first matching registration, or every one; the set also leaves the actor's
    // composite sets of that phase.
    static void UnregisterSet(const BaseBehaviourSet* set, const std::shared_ptr<Actor>& actor,
                              BehaviourUpdateFrame phase, bool removeAll);
    static bool IsAttached(const BaseBehaviourSet* set, const std::shared_ptr<Actor>& actor,
                           BehaviourUpdateFrame phase);
    // Every registration of the actor with that id, in every phase.
    static void UnregisterActor(std::int32_t id);
    // Silences the actor with the tag's id from that phase on for the rest of the frame.
    static void Override(const DataTag_Old& tag, BehaviourUpdateFrame frame);
    static bool HasOverride(BehaviourUpdateFrame phase, const Actor& actor);
    // Clears every registration and override; the lists marked for sorting stay marked.
    static void TearDown();

    // The phases, as the owner's callbacks call them.
    static void RunFrame(float deltaTime);
    static void RunFixedStep(float deltaTime);
    // Then every override ends.
    static void RunLateFrame(float deltaTime);

    // The registrations of a phase, in their current order; empty when there are none.
    static const std::vector<UpdateBehaviourSet>& Registrations(BehaviourUpdateFrame phase);
    // The component that drives the phases (made with the state); null once it is gone.
    static ControllerOwner* Owner();
    // Forgets everything, the owner too (destroying it if it is still there): the next use
    // starts afresh in the current engine. For tests, between engines.
    static void Reset();

private:
    struct State;
    static State& Raw();
    // Made on first use.
    static State& Get();
    static void InternalUpdate(BehaviourUpdateFrame phase, float deltaTime);
};

}  // namespace zarn::gamecore
