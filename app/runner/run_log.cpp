#include "run_log.hpp"

#include <algorithm>
#include <utility>

#include "core/tags/data_tags.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/format.hpp"
#include "platform/sys/crypto.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/events/death_event.hpp"
#include "player/model/events/gesture_event.hpp"
#include "player/model/guard/guard_follow_component.hpp"
#include "presentation/model/timeline/timeline_component.hpp"
#include "ui/model/events/game_paused_event.hpp"
#include "ui/model/events/game_unpaused_event.hpp"
#include "ui/model/events/revive_event.hpp"
#include "ui/model/events/reward_claimed.hpp"

namespace zarn::app {

using namespace tubeway2;

namespace {

// The run's totals. The distance is left out of the canonical log: it is the rounding of the
// forward movement summed frame by frame up to the frame a fatal hit is found in, and at 30 fps
// that frame ends up to 1/30 s away from where it ends at 60, enough to round to the next metre.
std::string RunFacts(const RunData& run) {
    return plat::format("coins {0} keys {1} score {2} deaths {3} revives {4}", run.Coins, run.Keys, run.Score,
                        run.DeathCount, run.RevivedTimes);
}

}  // namespace

RunLog::~RunLog() {
    if (const auto systems = _systems.lock()) systems->SetFrameRecorder(nullptr);
}

void RunLog::Attach(const std::shared_ptr<GameSystems>& systems) {
    _systems = systems;
    plat::ecs::World& world = systems->World();
    _timelineFilter = &world.filter(plat::ecs::Mask().inc<TimelineComponent>());
    _playerFilter = &world.filter(plat::ecs::Mask().inc<PlayerReferencesComponent>());
    _guardFilter = &world.filter(plat::ecs::Mask().inc<GuardFollowComponent>());
    systems->SetFrameRecorder([this](const SharedData& shared) { Record(shared); });
}

void RunLog::Fact(const std::string& fact) {
    _full.push_back(plat::format("{0} {1}", _engine.time().frame_count, fact));
    _canonical.push_back(fact);
}

void RunLog::RunTotals(const std::string& what, const RunData& run) {
    Fact(what + ": " + RunFacts(run));
    _full.push_back(plat::format("{0} {1}: distance {2}", _engine.time().frame_count, what, run.DistanceRan));
}

void RunLog::Pickup(const std::string& kind, std::int32_t amount) {
    _full.push_back(plat::format("{0} {1} +{2}", _engine.time().frame_count, kind, amount));
    auto& [count, sum] = _pickups[kind];
    ++count;
    sum += amount;
}

void RunLog::FlushPickups() {
    for (const auto& [kind, totals] : _pickups)
        _canonical.push_back(plat::format("{0}: {1} pickups, {2} in all", kind, totals.first, totals.second));
    _pickups.clear();
}

void RunLog::Record(const SharedData& shared) {
    const auto systems = _systems.lock();
    if (!systems) return;
    // None reads while a state loads; only the first None is a visit.
    const GameState now = systems->States().Current();
    if (!_state || (now != GameState::None && now != *_state)) {
        FlushPickups();
        if (_state == GameState::Run && shared.Run) RunTotals("run ended", *shared.Run);
        _state = now;
        Fact(plat::format("state {0}", plat::enum_name(now)));
    }
    RecordScreens();

    RecordTimelines(systems->World());
    RecordPlayerAndGuard(systems->World());
    // The run's first coins reaching its record, once a run.
    const bool credited = now == GameState::Run && shared.Run && shared.Run->Coins > 0;
    if (credited && !_coinsCredited) Fact("coins credited");
    if (now != GameState::Run) _coinsCredited = false;
    else _coinsCredited = _coinsCredited || credited;

    const common::event::Events& events = shared.Events;
    for (const DeathEvent& e : events.All<DeathEvent>())
        Fact(plat::format("death can-revive {0} terminated {1}", e.CanRevive, e.Terminated));
    for (const ReviveEvent& e : events.All<ReviveEvent>())
        Fact(plat::format("revive revived {0} price {1}", e.Revived, e.Price));
    for ([[maybe_unused]] const GamePausedEvent& e : events.All<GamePausedEvent>()) Fact("paused");
    for ([[maybe_unused]] const GameUnpausedEvent& e : events.All<GameUnpausedEvent>()) Fact("resumed");
    for ([[maybe_unused]] const RewardClaimed& e : events.All<RewardClaimed>()) Fact("reward claimed");
    // Gestures go to the full log only: a swipe is recognised in another frame at another rate.
    for (const GestureEvent& e : events.All<GestureEvent>())
        _full.push_back(plat::format("{0} gesture {1}", _engine.time().frame_count, plat::enum_name(e.Gesture)));
    for (const CoinPickedUp& e : events.All<CoinPickedUp>()) Pickup("coins", e.Amount);
    for (const KeyPickedUp& e : events.All<KeyPickedUp>()) Pickup("keys", e.Amount);
}

// Most frames show the screens of the frame before: those are compared in place, and only a
// change builds the new list.
void RunLog::RecordScreens() {
    std::size_t same = 0;
    bool changed = false;
    _driver.visit_active_screens([&](const plat::SceneObject& screen) {
        if (!changed && same < _screens.size() && _screens[same] == screen.name()) ++same;
        else changed = true;
    });
    if (!changed && same == _screens.size()) return;
    std::vector<std::string> screens = _driver.active_screens();
    for (const std::string& s : _screens)
        if (std::find(screens.begin(), screens.end(), s) == screens.end()) Fact("hidden " + s);
    for (const std::string& s : screens)
        if (std::find(_screens.begin(), _screens.end(), s) == _screens.end()) Fact("shown " + s);
    _screens = std::move(screens);
}

// The flow timelines that began playing this frame, by the entities playing them.
void RunLog::RecordTimelines(plat::ecs::World& world) {
    using Timelines = common::DataTags::Timelines;
    static constexpr std::pair<common::DataTag, const char*> kFlow[] = {
        {Timelines::StartRun, "StartRun"},       {Timelines::RevivePrompt, "RevivePrompt"},
        {Timelines::ReviveToRun, "ReviveToRun"}, {Timelines::ReviveToEndRun, "ReviveToEndRun"},
        {Timelines::EndRun, "EndRun"},           {Timelines::RunTerminated, "RunTerminated"}};
    // Sorted and without repeats; the two lists swap so that their storage is reused.
    std::vector<std::pair<plat::ecs::Entity, std::int32_t>>& playing = _timelinesNow;
    playing.clear();
    auto& pool = world.pool<TimelineComponent>();
    for (const plat::ecs::Entity e : *_timelineFilter) playing.emplace_back(e, pool.get(e).Tag);
    std::sort(playing.begin(), playing.end());
    playing.erase(std::unique(playing.begin(), playing.end()), playing.end());
    for (const auto& item : playing) {
        if (std::binary_search(_timelines.begin(), _timelines.end(), item)) continue;
        for (const auto& [flow, name] : kFlow)
            if (flow == item.second) Fact(std::string("timeline ") + name);
    }
    std::swap(_timelines, playing);
}

// The player's entity appearing, and the guard's chase starting and stopping.
void RunLog::RecordPlayerAndGuard(plat::ecs::World& world) {
    const bool player = _playerFilter->first() != plat::ecs::kNoEntity;
    if (player && !_player) Fact("player found");
    _player = player;
    bool following = false;
    auto& follow = world.pool<GuardFollowComponent>();
    for (const plat::ecs::Entity e : *_guardFilter) following = following || !follow.get(e).StopFollow;
    if (following != _guardFollowing) Fact(following ? "guard following" : "guard stopped");
    _guardFollowing = following;
}

void RunLog::Finish() {
    FlushPickups();
    const auto systems = _systems.lock();
    if (!systems) return;
    SharedData& shared = systems->Shared();
    if (shared.Run) RunTotals("final run", *shared.Run);
    if (shared.Profile)
        Fact(plat::format("profile: coins {0} keys {1} runs {2} high score {3}", shared.Profile->Coins(),
                          shared.Profile->Keys(), shared.Profile->Runs(), shared.Profile->CurrentCharacterHighscore()));
}

std::string RunLog::Canonical() const {
    std::string text;
    for (const std::string& line : _canonical) text += line + "\n";
    return text;
}

bool RunLog::Logged(const std::string& fact, const std::string& state, int visit) const {
    auto line = _canonical.begin();
    if (state != "start") {
        const std::string entered = "state " + state;
        for (int seen = 0; line != _canonical.end(); ++line)
            if (*line == entered && ++seen == visit) break;
    }
    return std::find(line, _canonical.end(), fact) != _canonical.end();
}

std::string RunLog::CanonicalHash() const {
    const std::string text = Canonical();
    const plat::sys::Sha1Digest digest =
        plat::sys::sha1(plat::ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return plat::sys::hex_lower(plat::ByteSpan(digest.data(), digest.size()));
}

}  // namespace zarn::app
