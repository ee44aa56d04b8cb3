/*
 * Holds the Preferences in an engine module, which saves them when the engine reports a pause or a
 * quit. The accessor looks for the module first and adds it when there is none, which is also when
 * the file is loaded.
 */
#include "platform/prefs/stored_preferences.hpp"

#include <exception>
#include <memory>

#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/module.hpp"
#include "platform/prefs/preferences.hpp"

namespace plat {
namespace {

class StoredPreferences final : public EngineModule {
public:
    // An empty folder must give an empty path: joined with the file name it would become a
    // relative path in the working directory, not the memory-only case.
    explicit StoredPreferences(const std::filesystem::path& folder)
        : preferences_(folder.empty() ? std::filesystem::path() : folder / "prefs.json") {}

    Preferences& preferences() noexcept { return preferences_; }

    void on_app_pause(bool paused, Engine&) override {
        if (paused) save_now();
    }
    void on_app_quit(Engine&) override { save_now(); }

private:
    // A pause or a quit is no place to fail: the values stay in memory for the next try.
    void save_now() noexcept {
        // An exception that left this noexcept function would end the program, so a failed save is
        // only logged.
        try {
            preferences_.save();
        } catch (const std::exception& e) {
            ConsoleSink::instance().write(
                LogSeverity::Error, "Preferences",
                "Could not save the preferences to " + preferences_.file().string() + ": " + e.what());
        }
    }

    Preferences preferences_;
};

}  // namespace

Preferences& stored_preferences(Engine& engine) {
    if (StoredPreferences* installed = engine.module<StoredPreferences>()) return installed->preferences();
    return engine.add_module(std::make_unique<StoredPreferences>(engine.application().persistent_data_path()))
        .preferences();
}

Preferences& stored_preferences() { return stored_preferences(Engine::current()); }

}  // namespace plat
