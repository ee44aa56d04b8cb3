/*
 * Layers what the readers return over a class's defaults and caches the result by C++ type; Save
 * drops that entry before it writes.
 */
#include "core/settings/settings_manager.hpp"

#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"

namespace zarn::common {

SettingsManager::SettingsManager(std::shared_ptr<ISettingsReadWriter> writer,
                                 std::vector<std::shared_ptr<ISettingsReader>> readers)
    : _readers(std::move(readers)), _writer(std::move(writer)) {}

std::shared_ptr<void> SettingsManager::Fetch(const SettingsClass& settings, bool force) {
    const std::type_index key(*settings.Type);
    // force skips the lookup but still replaces the entry below; holders of the earlier pointer
    // keep the old instance.
    if (!force) {
        if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    }
    std::shared_ptr<void> result = settings.MakeDefault();
    // With readers {persistent, shipped}, default 1, shipped 2 and persistent 3 give 3.
    for (auto it = _readers.rbegin(); it != _readers.rend(); ++it) {
        // Inside the loop, so a throwing reader loses its own layer and the others still count.
        try {
            ISettingsReader& reader = **it;
            if (!reader.HasContainer(settings)) continue;
            std::shared_ptr<void> value = reader.ReadSafe(settings);
            if (!value) continue;
            settings.Merge(result.get(), value.get());
        } catch (...) {
            plat::ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    _cache.insert_or_assign(key, result);
    return result;
}

void SettingsManager::Save(const SettingsClass& settings, const void* instance) {
    if (!_writer) throw plat::InvalidOperationException("Saving requires a writer");
    // Erased first, so even after a failed write the next Fetch rereads the files.
    _cache.erase(std::type_index(*settings.Type));
    _writer->Write(settings, instance);
}

}  // namespace zarn::common
