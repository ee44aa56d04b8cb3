/*
 * Holds the process-wide settings environment and builds the settings manager from it on first
 * use. Configure sets the personal and shipped folders, from which Manager makes its writer and
 * readers. Configure and Reset both destroy the current manager, so a reference from an earlier
 * Manager call must not be kept across them.
 */
#include "core/settings/settings.hpp"

namespace zarn::common {

namespace {

struct Environment {
    std::optional<std::filesystem::path> persistent;
    std::optional<plat::PackageFiles> shipped;
    std::unique_ptr<SettingsManager> manager;
};

Environment& Env() {
    static Environment env;
    return env;
}

}  // namespace

void Settings::Configure(const std::filesystem::path& persistentDataPath, const plat::PackageFiles& shipped) {
    Environment& env = Env();
    env.persistent = persistentDataPath / "settings";
    env.shipped = shipped.scoped("settings");
    // Without this, a manager built earlier would keep the readers and writer made for the old
    // folders.
    env.manager.reset();
}

void Settings::Reset() {
    Environment& env = Env();
    env.persistent.reset();
    env.shipped.reset();
    env.manager.reset();
}

std::optional<std::filesystem::path> Settings::PersistentSettingsFolder() { return Env().persistent; }

std::vector<std::shared_ptr<ISettingsReader>> Settings::GetReadersForEnvironment() {
    Environment& env = Env();
    std::vector<std::shared_ptr<ISettingsReader>> readers;
    auto serializer = std::make_shared<SettingsSerializerJson>();
    // The personal folder's reader goes in before the shipped one; before Configure the list is
    // empty.
    if (env.persistent) readers.push_back(std::make_shared<SettingsReaderFiles>(serializer, *env.persistent));
    if (env.shipped) readers.push_back(std::make_shared<SettingsReaderStreamingAssets>(serializer, *env.shipped));
    return readers;
}

std::shared_ptr<SettingsWriterFiles> Settings::GetWriterForEnvironment() {
    const auto& persistent = Env().persistent;
    // The writer is null when no personal folder is set.
    return persistent ? SettingsWriterFiles::Personal(*persistent) : nullptr;
}

SettingsManager& Settings::Manager() {
    Environment& env = Env();
    // A manager built before Configure has no readers and a null writer, and stays in use until
    // Configure or Reset drops it.
    if (!env.manager)
        env.manager = std::make_unique<SettingsManager>(GetWriterForEnvironment(), GetReadersForEnvironment());
    return *env.manager;
}

}  // namespace zarn::common
