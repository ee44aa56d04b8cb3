#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"

namespace zarn::network::connection {

// Passes the engine's application notices to the connectivity listener, from a hidden object
// kept across scene loads.
class AppStateCallback final : public plat::Component {
public:
    static constexpr const char* ObjectName = "NC_AppStateCallback";

    // A new hidden object of that name, kept across scene loads, with the component. Needs a
    // running engine.
    static AppStateCallback& Create();

    plat::EngineEvent<bool> OnAppPaused;  // true on pause, false on resume
    plat::EngineEvent<> OnAppQuit;
    // The engine is going: its end destroys the object even when the application never quit.
    plat::EngineEvent<> OnDestroyed;

protected:
    void on_app_pause(bool paused) override { OnAppPaused.invoke(paused); }
    void on_app_quit() override { OnAppQuit.invoke(); }
    void on_destroy() override { OnDestroyed.invoke(); }
};

}  // namespace zarn::network::connection
