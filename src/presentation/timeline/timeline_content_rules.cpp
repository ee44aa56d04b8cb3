#include "presentation/timeline/timeline_content_rules.hpp"

#include <algorithm>

#include "core/tags/data_tags.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/format.hpp"
#include "platform/timeline/signal_receiver.hpp"
#include "platform/timeline/timeline_asset.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/timeline/game_state_wrapper.hpp"
#include "presentation/timeline/tubeway_timeline_loop_end_marker.hpp"
#include "presentation/timeline/tubeway_timeline_loop_start_marker.hpp"

namespace zarn::tubeway2 {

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
    for (const plat::SignalReaction& r : receiver.reactions) {
        if (r.signal.get() != signal) continue;
        for (const plat::PersistentListener& l : r.reaction.persistent_listeners()) {
            const auto* wrapper = dynamic_cast<const GameStateWrapper*>(l.arg.as_object());
            if (l.method == "ChangeState" && wrapper && wrapper->State == GameState::Run) return true;
        }
    }
    return false;
}

}  // namespace

void CheckTimelineConfig(const plat::Object& instance, std::vector<std::string>& problems, std::vector<std::string>&) {
    const auto* config = dynamic_cast<const TimelineConfig*>(&instance);
    if (!config) return;
    const std::shared_ptr<plat::TimelineAsset> startRun = config->GetTimeline(common::DataTags::Timelines::StartRun);
    if (!startRun) {
        problems.push_back("it has no StartRun timeline, which leads from HomeToRun into the run");
        return;
    }
    const plat::SceneObject* events = config->EventsPrefab ? config->EventsPrefab->root() : nullptr;
    const auto* receiver = events ? events->get_component_in_children<plat::SignalReceiver>(true) : nullptr;
    if (receiver)
        for (const auto& track : startRun->tracks)
            if (dynamic_cast<const plat::SignalTrack*>(track.get()))
                for (const auto& marker : track->markers)
                    if (const auto* emitter = dynamic_cast<const plat::SignalEmitter*>(marker.get());
                        emitter && AsksForTheRun(*receiver, emitter->asset.get()))
                        return;
    problems.push_back("its StartRun timeline '" + startRun->name() +
                       "' sends no ChangeState(Run) through the events template's signal receiver");
}

}  // namespace zarn::tubeway2
