#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/anim/clip_curve_targets.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/engine/component.hpp"

namespace plat {

class Marker;
class PlayableBehaviour;
class TimelineAsset;
class TimelineModule;
class TrackAsset;

// The clock a director runs on. The audio clock runs as unscaled time headless.
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };
inline constexpr EnumEntry<DirectorUpdateMode> kDirectorUpdateModeEntries[] = {
    {DirectorUpdateMode::DSPClock, "DSPClock"},
    {DirectorUpdateMode::GameTime, "GameTime"},
    {DirectorUpdateMode::UnscaledGameTime, "UnscaledGameTime"},
    {DirectorUpdateMode::Manual, "Manual"},
};
constexpr std::span<const EnumEntry<DirectorUpdateMode>> enum_entries(DirectorUpdateMode) {
    return kDirectorUpdateModeEntries;
}

// What happens at the end of the asset: hold there playing, loop to the start, or stop there.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
inline constexpr EnumEntry<DirectorWrapMode> kDirectorWrapModeEntries[] = {
    {DirectorWrapMode::Hold, "Hold"},
    {DirectorWrapMode::Loop, "Loop"},
    {DirectorWrapMode::None, "None"},
};
constexpr std::span<const EnumEntry<DirectorWrapMode>> enum_entries(DirectorWrapMode) {
    return kDirectorWrapModeEntries;
}

enum class PlayState { Stopped, Paused, Playing };

// Plays a timeline asset. While playing (active and enabled) it moves on its clock in every
// frame's animation phase and evaluates; on the manual clock only set_time and evaluate move it.
//
// An evaluation writes the active clips of the bound animation tracks at the current time, and
// notifies once for every marker the play head passed since the last evaluation: the first
// evaluation after play or set_time includes the time it starts from, so a signal at 0 fires
// on the first evaluation after play (never inside play), and a jump back re-arms what lies
// after it. One large step passes every marker in it, in time order. An evaluation also
// processes the mixers of the clip tracks (see ClipTrack). With wrap mode none the director
// stops at the end, keeping its time and bindings and releasing its graph; with hold it stays
// there playing; with loop it goes round, passing the markers again. Releasing a graph (stop,
// that end, a rebuild, destruction) destroys its playables. A receiver or behaviour that throws
// is written to the console and the others go on.
class PlayableDirector final : public Component {
public:
    PlayableDirector();
    ~PlayableDirector() override;

    const std::shared_ptr<TimelineAsset>& playable_asset() const noexcept { return asset_; }
    // Rebuilds the graph when there is one.
    void set_playable_asset(std::shared_ptr<TimelineAsset> asset);

    DirectorUpdateMode time_update_mode() const noexcept { return update_mode_; }
    void set_time_update_mode(DirectorUpdateMode mode) noexcept { update_mode_ = mode; }
    DirectorWrapMode extrapolation_mode() const noexcept { return wrap_mode_; }
    void set_extrapolation_mode(DirectorWrapMode mode) noexcept { wrap_mode_ = mode; }

    double time() const noexcept { return time_; }
    // Seconds; the next evaluation starts there (including it).
    void set_time(double time);
    // The asset's length; 0 without one.
    double duration() const noexcept;
    PlayState state() const noexcept { return state_; }

    // Builds the graph if there is none. From a stop (or a stop at the end) it plays from the
    // start; from a pause it goes on where it was.
    void play();
    void pause();
    // Back to the start; the graph (and its playables) is released, the bindings stay.
    void stop();
    // Evaluates at the current time (building the graph if needed).
    void evaluate();

    // What a track drives: an animator for an animation track, the object whose receivers hear
    // a signal track. Rebinding an animation track resolves its clips again.
    void set_binding(const TrackAsset& track, Handle<Object> object);
    Object* binding(const TrackAsset& track) const;
    void clear_bindings() {
        bindings_.clear();
        invalidate();
    }

    // Builds the graph again from the asset: one output per root track, one more for the
    // marker track when it has markers, and the playables of the clip tracks.
    void rebuild_graph();
    int output_count() const noexcept { return graph_ ? outputs_ : 0; }

    // The module's frame step: dt is the frame's delta on this director's clock.
    void advance(double dt);

    static void reflect(TypeBuilder<PlayableDirector>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    struct ClipState {
        ClipCurveTargets targets;
        bool resolved = false;
    };
    struct TrackState {
        std::vector<ClipState> clips;
        // A clip track's: its mixer and one playable per clip (shared so that a behaviour
        // releasing the graph from inside its call outlives that call).
        std::shared_ptr<PlayableBehaviour> mixer;
        std::vector<std::shared_ptr<PlayableBehaviour>> inputs;
    };

    void invalidate();
    void release_graph();
    void evaluate_at(double from, bool inclusive, double to, double dt = 0.0);
    void process_mixers(double time, double dt);
    void notify(double from, bool inclusive, double to);
    void write_clips(double time);
    Object* receivers_object(const TrackAsset* track) const;

    std::shared_ptr<TimelineAsset> asset_;
    DirectorUpdateMode update_mode_ = DirectorUpdateMode::GameTime;
    DirectorWrapMode wrap_mode_ = DirectorWrapMode::Hold;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0.0;
    double from_ = 0.0;           // where the next evaluation's passage starts
    bool from_inclusive_ = true;  // whether a marker at from_ still fires
    bool graph_ = false;
    int outputs_ = 0;
    unsigned graph_generation_ = 0;  // counts graph releases, so a loop sees its graph go
    std::vector<TrackState> tracks_;
    std::vector<std::pair<const TrackAsset*, Handle<Object>>> bindings_;
    TimelineModule* module_ = nullptr;
};

}  // namespace plat
