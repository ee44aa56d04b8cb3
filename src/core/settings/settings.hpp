#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/settings/settings_manager.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::common {

// The process-wide settings: defaults, then the shipped "settings" folder, then the persistent
// "settings" folder. Until the application's folders are configured the manager knows no files
// and every class reads as its defaults.
class Settings {
public:
    // The persistent data folder and the shipped-data folder of the package; the "settings"
    // folders are inside them. Replaces the manager.
    static void Configure(const std::filesystem::path& persistentDataPath, const plat::PackageFiles& shipped);
    // Forgets the configuration and the manager (tests).
    static void Reset();

    static SettingsManager& Manager();

    template <SettingsClassType T>
    static std::shared_ptr<T> Fetch(bool force = false) {
        return Manager().Fetch<T>(force);
    }

    // The persistent-folder reader (index 0) and the shipped reader (index 1), sharing one
    // serializer.
    static std::vector<std::shared_ptr<ISettingsReader>> GetReadersForEnvironment();
    static std::shared_ptr<SettingsWriterFiles> GetWriterForEnvironment();

    static std::optional<std::filesystem::path> PersistentSettingsFolder();
};

}  // namespace zarn::common
