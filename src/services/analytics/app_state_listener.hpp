#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"

namespace zarn::analytics {

// Passes the engine's application notices to the analytics manager, from a hidden object kept
// across scene loads.
class AppStateListener final : public plat::Component {
public:
    static constexpr const char* ObjectName = "Analytics_AppStateCallback";

    // A new hidden, never saved object of that name, kept across scene loads, with the component.
    // Needs a running engine.
    static AppStateListener& Create();

    plat::EngineEvent<bool> OnAppPaused;  // true on pause, false on resume
    plat::EngineEvent<bool> OnAppFocus;   // true when focus is gained
    plat::EngineEvent<> OnAppQuit;
    // The engine is going: its end destroys the object even when the application never quit.
    plat::EngineEvent<> OnDestroyed;

protected:
    void on_app_pause(bool paused) override { OnAppPaused.invoke(paused); }
    void on_app_focus(bool focused) override { OnAppFocus.invoke(focused); }
    void on_app_quit() override { OnAppQuit.invoke(); }
    void on_destroy() override { OnDestroyed.invoke(); }
};

}  // namespace zarn::analytics
