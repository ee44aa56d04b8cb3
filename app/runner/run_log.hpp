#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/framework/game_systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/testing/ui_driver.hpp"

namespace zarn::app {

// The log of a headless run, taken by the game systems' frame recorder from each frame's whole
// bus: the states entered, the screens shown and hidden, the flow timelines started, the player
// found, the guard following or stopped, the run's first coins credited, deaths, revives, pauses and pickups, then the final
// run record and the profile. The canonical log keeps the flow facts in order
// and the pickups as counts and sums per kind and state visit, without frame numbers or times,
// so that the same run at another frame rate gives the same text.
class RunLog {
public:
    explicit RunLog(plat::Engine& engine) : _engine(engine), _driver(engine) {}
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
    ~RunLog();

    // Records the frames of systems from the next one on.
    void Attach(const std::shared_ptr<tubeway2::GameSystems>& systems);
    // Adds the final run record and the profile's fields a run changes.
    void Finish();

    // Every line, with its frame.
    const std::vector<std::string>& Full() const { return _full; }
    std::string Canonical() const;
    // A line of the canonical log equal to fact, from the visit-th "state <state>" line on (from
    // the start for "start").
    bool Logged(const std::string& fact, const std::string& state, int visit) const;
    // SHA-1 of Canonical, lower-case hex.
    std::string CanonicalHash() const;

private:
    void Record(const tubeway2::SharedData& shared);
    void Fact(const std::string& fact);
    void RecordScreens();
    void RecordTimelines(plat::ecs::World& world);
    void RecordPlayerAndGuard(plat::ecs::World& world);
    void RunTotals(const std::string& what, const tubeway2::RunData& run);
    void Pickup(const std::string& kind, std::int32_t amount);
    void FlushPickups();

    plat::Engine& _engine;
    plat::testing::UiDriver _driver;
    std::weak_ptr<tubeway2::GameSystems> _systems;
    // The attached systems' filters, looked up once at Attach: the world lives as long as the
    // systems, and they are locked before each use.
    plat::ecs::Filter* _timelineFilter = nullptr;
    plat::ecs::Filter* _playerFilter = nullptr;
    plat::ecs::Filter* _guardFilter = nullptr;
    std::vector<std::string> _full;
    std::vector<std::string> _canonical;
    std::vector<std::string> _screens;
    std::optional<tubeway2::GameState> _state;
    // Playing, with their tags, sorted; and the list being built for this frame.
    std::vector<std::pair<plat::ecs::Entity, std::int32_t>> _timelines, _timelinesNow;
    bool _player = false;
    bool _guardFollowing = false;
    bool _coinsCredited = false;
    // Per kind: how many pickups and their sum, since the last state change.
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> _pickups;
};

}  // namespace zarn::app
