#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localization/model/i_localization_system.hpp"
#include "localization/model/localization_listener_handle.hpp"
#include "localization/model/translations.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/culture.hpp"

namespace zarn::localization {

// Every translated text of the game comes through here. Until start-up installs the real
// system, a stand-by NullLocalizationSystem answers "null" and refuses to load. Process-wide and
// main-thread only, like the listeners it tells after each load.
class Localization {
public:
    static bool IsInitialized();
    // Installs the system for good, capturing the main thread's dispatcher for the notices after
    // asynchronous loads. Throws when it has been installed already, or off the main thread.
    static void Initialize(std::shared_ptr<ILocalizationSystem> system);

    // The loads tell the listeners when they have finished. After Initialize the asynchronous
    // forms complete once the listeners have been told, on the main thread, whether or not the
    // load succeeded (the loaders log its failure); before it their task is the system's own.
    static plat::async::Task<> LoadAsync(plat::async::CancellationToken token = {});
    static void Load();
    static plat::async::Task<> LoadAsync(const plat::Culture* culture, plat::async::CancellationToken token = {});
    static void Load(const plat::Culture* culture);
    // Why the last asynchronous load after Initialize failed, as its error says it; empty when it
    // did not fail.
    static std::string LastLoadFailure();
    // Takes the cultures' fonts out; listeners are not told.
    static void Unload();

    static bool IsRightToLeftText();
    // The loaded table, kept alive for as long as it is held.
    static std::shared_ptr<const zarn::localization::Translations> Translations();
    static std::optional<plat::Culture> CurrentCulture();
    static std::optional<std::vector<plat::Culture>> AvailableCultures();
    static bool HasString(const std::string& key);
    static std::string GetString(const std::string& key);
    static std::string GetPlural(const std::string& key, std::int32_t number);

    // A listener may stand in the list twice; unregistering takes out its first entry.
    static void RegisterListener(LocalizationListenerHandle listener);
    static void UnregisterListener(const LocalizationListenerHandle& listener);

private:
    friend struct LocalizationTestAccess;

    static void NotifyListeners();
    static plat::async::Task<> AfterLoad(plat::async::Task<> load);
    static plat::async::Task<> NotifyAfter(plat::async::Task<> load, plat::async::detail::ContextRef scheduler);
    // A fresh facade for the next test.
    static void ResetForTests();
};

}  // namespace zarn::localization
