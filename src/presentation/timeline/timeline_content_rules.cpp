/*
 * Checks timelines and the timeline configuration and appends one readable sentence to the
 * problems for each broken rule, changing nothing it inspects. One entry point looks at a single
 * timeline's loop markers, the other at a whole configuration. The latter finds the signal
 * receiver in the events template, and the helpers join the timelines' signal emitters with that
 * receiver's reactions into a time-ordered list of calls. The rules are then questions about which
 * call comes first and when. Without a receiver those rules are skipped and only the missing
 * timelines and the StartRun problem are reported.
 */
#include "presentation/timeline/timeline_content_rules.hpp"

#include <algorithm>
#include <optional>

#include "core/tags/data_tags.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/format.hpp"
#include "platform/timeline/signal_receiver.hpp"
#include "platform/timeline/timeline_asset.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/timeline/game_state_wrapper.hpp"
#include "presentation/timeline/timeline_loops.hpp"
#include "presentation/timeline/tubeway_timeline_loop_end_marker.hpp"
#include "presentation/timeline/tubeway_timeline_loop_start_marker.hpp"
#include "ui/model/timelines/ui_screen_wrapper.hpp"

namespace zarn::tubeway2 {

// Objects that are not timelines pass without a problem. Before means earlier in the marker list;
// times are not compared. An id stays in the started list after its end marker, so the markers
// start A, end A, end B give one problem, for B.
void CheckTimelineLoops(const plat::Object& instance, std::vector<std::string>& problems, std::vector<std::string>&) {
    const auto* timeline = dynamic_cast<const plat::TimelineAsset*>(&instance);
    if (!timeline) return;
    std::vector<common::DataTag> started;
    for (const auto& marker : timeline->markers) {
        if (const auto* start = dynamic_cast<const TubewayTimelineLoopStartMarker*>(marker.get()))
            started.push_back(start->LoopId);
        else if (const auto* end = dynamic_cast<const TubewayTimelineLoopEndMarker*>(marker.get());
                 end && std::find(started.begin(), started.end(), end->LoopId) == started.end())
            problems.push_back(plat::format("its loop end marker of {0} at {1} s has no start marker before it",
                                            end->LoopId.ToString(), end->time));
    }
}

namespace {

// Whether a reaction of the receiver to this signal calls ChangeState with the Run state.
bool AsksForTheRun(const plat::SignalReceiver& receiver, const plat::SignalAsset* signal) {
    // One matching listener in one matching reaction is enough. A listener whose argument is not a
    // GameStateWrapper leaves the cast null and is passed over.
    for (const plat::SignalReaction& r : receiver.reactions) {
        if (r.signal.get() != signal) continue;
        for (const plat::PersistentListener& l : r.reaction.persistent_listeners()) {
            const auto* wrapper = dynamic_cast<const GameStateWrapper*>(l.arg.as_object());
            if (l.method == "ChangeState" && wrapper && wrapper->State == GameState::Run) return true;
        }
    }
    return false;
}

// One listener call a signal of a timeline makes through the receiver.
struct SignalCall {
    double Time = 0.0;
    std::string Method;
    // Not owned, and null is allowed: the matchers cast it dynamically, so a null or an object of
    // another type simply does not match.
    const plat::Object* Arg = nullptr;
};

// Joins emitters and reactions by the identity of the signal asset. Each emitter gives one call
// per listener of each matching reaction: an emitter at 1.5 s whose signal has two reactions, with
// one and two listeners, gives three calls at 1.5 s.
std::vector<SignalCall> CallsOf(const plat::TimelineAsset& timeline, const plat::SignalReceiver& receiver) {
    std::vector<SignalCall> calls;
    for (const auto& track : timeline.tracks) {
        // Emitters are read from signal tracks only, whereas the loop markers are read from the
        // timeline's own marker list.
        if (!dynamic_cast<const plat::SignalTrack*>(track.get())) continue;
        for (const auto& marker : track->markers) {
            const auto* emitter = dynamic_cast<const plat::SignalEmitter*>(marker.get());
            if (!emitter) continue;
            for (const plat::SignalReaction& r : receiver.reactions)
                if (r.signal.get() == emitter->asset.get())
                    for (const plat::PersistentListener& l : r.reaction.persistent_listeners())
                        calls.push_back({emitter->time, l.method, l.arg.as_object()});
        }
    }
    // FirstCall depends on this order. The stable sort leaves calls of equal time in the order
    // they were collected: by track, marker, reaction and listener.
    std::stable_sort(calls.begin(), calls.end(),
                     [](const SignalCall& a, const SignalCall& b) { return a.Time < b.Time; });
    return calls;
}

// The time of the first call that matches.
template <class Match>
std::optional<double> FirstCall(const std::vector<SignalCall>& calls, Match match) {
    // The first match is the earliest only because CallsOf sorted the list.
    for (const SignalCall& c : calls)
        if (match(c)) return c.Time;
    return std::nullopt;
}

bool IsRunOver(const SignalCall& c) {
    const auto* wrapper = dynamic_cast<const GameStateWrapper*>(c.Arg);
    return c.Method == "ChangeState" && wrapper && wrapper->State == GameState::RunOver;
}
bool IsPlacement(const SignalCall& c) { return c.Method == "PositionPlayerGuardEvent"; }
// A call that shows the revive screen, or one that hides another screen, does not count.
bool HidesRevive(const SignalCall& c) {
    const auto* wrapper = dynamic_cast<const UIScreenWrapper*>(c.Arg);
    return c.Method == "SendScreenEvent" && wrapper && wrapper->ScreenTag == common::DataTags::Screens::Revive &&
           !wrapper->Activate;
}

// Without an id the start marker of any loop will do. Only start markers are looked at.
bool HasLoop(const plat::TimelineAsset& timeline, std::optional<common::DataTag> id) {
    for (const auto& marker : timeline.markers)
        if (const auto* start = dynamic_cast<const TubewayTimelineLoopStartMarker*>(marker.get());
            start && (!id || start->LoopId == *id))
            return true;
    return false;
}

// The run-ending timelines that the configuration has: the placement for the guard's catch runs
// only in Run, so RunOver comes at least 0.1 s after it; a terminated run ends at once and
// places nothing; both answers to a revive offer hide the revive screen, the revive no later
// than it revives (its timeline is ended right after).
void CheckEndOfRunTimelines(const TimelineConfig& config, const plat::SignalReceiver& receiver,
                            std::vector<std::string>& problems) {
    using Timelines = common::DataTags::Timelines;
    auto named = [](const char* tag, const plat::TimelineAsset& t) {
        return std::string("its ") + tag + " timeline '" + t.name() + "' ";
    };
    for (const auto& [tag, label] :
         {std::pair{Timelines::EndRun, "EndRun"}, {Timelines::ReviveToEndRun, "ReviveToEndRun"}}) {
        const std::shared_ptr<plat::TimelineAsset> timeline = config.GetTimeline(tag);
        // Absence is not reported here, because CheckTimelineConfig has already reported it by
        // tag.
        if (!timeline) continue;
        const std::vector<SignalCall> calls = CallsOf(*timeline, receiver);
        const std::optional<double> placed = FirstCall(calls, IsPlacement);
        const std::optional<double> over = FirstCall(calls, IsRunOver);
        if (!placed) problems.push_back(named(label, *timeline) + "fires no PositionPlayerGuardEvent");
        if (!over) problems.push_back(named(label, *timeline) + "requests no ChangeState(RunOver)");
        // The gap is tested only when both calls exist, as a missing one has its own problem. The
        // 1e-6 absorbs rounding: with the placement at 1.0 s, RunOver at 1.1 s passes and at 1.05
        // s is reported. A RunOver before the placement is reported too.
        if (placed && over && *over < *placed + 0.1 - 1e-6)
            problems.push_back(named(label, *timeline) +
                               plat::format("requests ChangeState(RunOver) at {0} s, less than 0.1 s after its "
                                            "PositionPlayerGuardEvent at {1} s",
                                            *over, *placed));
    }
    if (const auto timeline = config.GetTimeline(Timelines::EndRun);
        timeline && !HasLoop(*timeline, Timelines::EndRun_Loop))
        problems.push_back(named("EndRun", *timeline) + "holds no EndRun_Loop loop");
    if (const auto timeline = config.GetTimeline(Timelines::RevivePrompt);
        timeline && !HasLoop(*timeline, std::nullopt))
        problems.push_back(named("RevivePrompt", *timeline) + "holds no loop: the offer would end by itself");
    if (const auto timeline = config.GetTimeline(Timelines::RunTerminated)) {
        const std::vector<SignalCall> calls = CallsOf(*timeline, receiver);
        const std::optional<double> over = FirstCall(calls, IsRunOver);
        // At once means time zero: a request at 0 s passes, one at 0.1 s is reported.
        if (!over || *over > 0.0)
            problems.push_back(named("RunTerminated", *timeline) + "does not request ChangeState(RunOver) at once");
        if (FirstCall(calls, IsPlacement))
            problems.push_back(named("RunTerminated", *timeline) + "places player and guard");
    }
    // Here the hiding call may come at any time, unlike in ReviveToRun below.
    if (const auto timeline = config.GetTimeline(Timelines::ReviveToEndRun);
        timeline && !FirstCall(CallsOf(*timeline, receiver), HidesRevive))
        problems.push_back(named("ReviveToEndRun", *timeline) + "does not close the revive screen");
    if (const auto timeline = config.GetTimeline(Timelines::ReviveToRun)) {
        const std::vector<SignalCall> calls = CallsOf(*timeline, receiver);
        const std::optional<double> hidden = FirstCall(calls, HidesRevive);
        const std::optional<double> revived =
            FirstCall(calls, [](const SignalCall& c) { return c.Method == "OnRevived"; });
        // Equal times pass: hiding at 0.5 s with OnRevived at 0.5 s is accepted, hiding at 0.6 s
        // is not. Without an OnRevived call, hiding the screen at all is enough.
        if (!hidden || (revived && *hidden > *revived))
            problems.push_back(named("ReviveToRun", *timeline) + "does not close the revive screen by its OnRevived");
    }
}

// A state change asked for inside a loop is asked for again on every pass, and a pass that
// meets the switch under way fails it.
void CheckStateChangesInLoops(const TimelineConfig& config, const plat::SignalReceiver& receiver,
                              std::vector<std::string>& problems) {
    // Walks the configuration's entries directly instead of asking by tag, so timelines that no
    // rule above names are covered as well.
    for (const ThemedTimeline& entry : config._timelines) {
        if (!entry.Timeline) continue;
        const std::vector<TimelineLoop> loops = BuildLoops(entry.Timeline.get(), common::Log::Null());
        for (const SignalCall& call : CallsOf(*entry.Timeline, receiver)) {
            const auto* wrapper = dynamic_cast<const GameStateWrapper*>(call.Arg);
            // The wrapper is needed for the message, which prints its state; a request for any
            // state counts, not just Run or RunOver.
            if (call.Method != "ChangeState" || !wrapper) continue;
            // The end is exclusive: for a loop from 2 s to 5 s, a call at 2 s or 4.9 s is reported
            // and one at 5 s is not. Loops of no length are skipped, and a call inside two
            // overlapping loops gives two problems.
            for (const TimelineLoop& loop : loops)
                if (loop.EndTime > loop.StartTime && call.Time >= loop.StartTime && call.Time < loop.EndTime)
                    problems.push_back(plat::format(
                        "its timeline '{0}' requests ChangeState({1}) at {2} s, inside its loop {3} from {4} s to "
                        "{5} s: every pass of the loop requests it again",
                        entry.Timeline->name(), wrapper->State, call.Time, common::DataTag(loop.Id).ToString(),
                        loop.StartTime, loop.EndTime));
        }
    }
}

}  // namespace

void CheckTimelineConfig(const plat::Object& instance, std::vector<std::string>& problems, std::vector<std::string>&) {
    const auto* config = dynamic_cast<const TimelineConfig*>(&instance);
    if (!config) return;
    // The flow timelines the game requests by their tag alone, with no director of its own.
    using Timelines = common::DataTags::Timelines;
    // Each missing timeline adds its own problem and the checks go on, so one pass can list
    // several.
    for (const auto& [tag, label] : {std::pair{Timelines::EndRun, "EndRun"},
                                     {Timelines::RunTerminated, "RunTerminated"},
                                     {Timelines::RevivePrompt, "RevivePrompt"},
                                     {Timelines::ReviveToRun, "ReviveToRun"},
                                     {Timelines::ReviveToEndRun, "ReviveToEndRun"}})
        if (!config->GetTimeline(tag))
            problems.push_back(std::string("it has no ") + label + " timeline, which the game requests by its tag");
    const std::shared_ptr<plat::TimelineAsset> startRun = config->GetTimeline(Timelines::StartRun);
    if (!startRun) {
        problems.push_back("it has no StartRun timeline, which leads from HomeToRun into the run");
        // The checks below read the tracks of StartRun, so they end here without it, and the
        // receiver rules are not run either.
        return;
    }
    // A configuration without an events template, or a template without a receiver, leaves the
    // receiver null; the control then falls through to the StartRun problem at the end.
    const plat::SceneObject* events = config->EventsPrefab ? config->EventsPrefab->root() : nullptr;
    const auto* receiver = events ? events->get_component_in_children<plat::SignalReceiver>(true) : nullptr;
    if (receiver) CheckEndOfRunTimelines(*config, *receiver, problems);
    if (receiver) CheckStateChangesInLoops(*config, *receiver, problems);
    // This search has to stay last: the first emitter that asks for Run returns from the whole
    // function, so a check placed after it would be skipped for every good StartRun.
    if (receiver)
        for (const auto& track : startRun->tracks)
            if (dynamic_cast<const plat::SignalTrack*>(track.get()))
                for (const auto& marker : track->markers)
                    if (const auto* emitter = dynamic_cast<const plat::SignalEmitter*>(marker.get());
                        emitter && AsksForTheRun(*receiver, emitter->asset.get()))
                        return;
    // Reached when no emitter on a signal track of StartRun leads to Run, and also when there is
    // no receiver to lead through.
    problems.push_back("its StartRun timeline '" + startRun->name() +
                       "' sends no ChangeState(Run) through the events template's signal receiver");
}

}  // namespace zarn::tubeway2
