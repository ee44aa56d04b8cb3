#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/module.hpp"

namespace plat {

class Canvas;
class EventSystem;

// The engine's UI: its active canvases and event systems. At the start of every frame it fits
// the canvases to the screen; in the input phase, right after the touches are latched, the
// current event system turns them into pointer events.
class UiModule final : public EngineModule {
public:
    // The engine's UI module, added on first use (after the engine's Input, so that touches are
    // latched before they are dispatched).
    static UiModule& of(Engine& engine);

    UiModule() = default;
    ~UiModule() override;
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;

    // Active and enabled canvases in draw order: by sort order, then creation order.
    std::vector<Canvas*> canvases() const;
    // The same canvases in the same order until visit returns false, without canvases()'s copy
    // when they are in draw order already (the usual case). visit must not add or remove canvases.
    void visit_canvases(const std::function<bool(Canvas&)>& visit) const;
    // The first active and enabled event system in creation order; null when there is none.
    EventSystem* event_system() const noexcept;
    // Changes whenever a graphic starts or stops taking hits (enabled, disabled, its raycast
    // target switched), so that canvases know when their hit lists are out of date.
    std::uint64_t graphics_version() const noexcept { return graphics_version_; }
    void graphics_changed() noexcept { ++graphics_version_; }

    void on_phase(Phase phase, Engine& engine) override;
    // The canvases' quads and texts, in draw order (see fill_ui_snapshot).
    void fill_snapshot(FrameSnapshot& snapshot, Engine& engine) override;

private:
    friend class Canvas;
    friend class EventSystem;
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    void add(EventSystem& system);
    void remove(EventSystem& system);

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> fitting_;  // the canvases being fitted, reused from frame to frame
    std::vector<EventSystem*> event_systems_;
    std::uint64_t graphics_version_ = 1;
};

}  // namespace plat
