#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/settings/settings_class.hpp"
#include "core/settings/settings_io.hpp"

namespace zarn::common {

// Builds each settings class from its defaults, then every reader from the last to the first
// (so the first reader wins), and caches one shared instance per class.
class SettingsManager {
public:
    // writer may be null: such a manager is read-only.
    SettingsManager(std::shared_ptr<ISettingsReadWriter> writer, std::vector<std::shared_ptr<ISettingsReader>> readers);

    template <SettingsClassType T>
    std::shared_ptr<T> Fetch(bool force = false) {
        return std::static_pointer_cast<T>(Fetch(SettingsClassOf<T>(), force));
    }

    // Writes through the writer and drops the class from the cache, so the next Fetch reads the
    // files again. Throws "Saving requires a writer" without one.
    template <SettingsClassType T>
    void Save(const T& instance) {
        Save(SettingsClassOf<T>(), &instance);
    }

    std::shared_ptr<void> Fetch(const SettingsClass& settings, bool force);
    void Save(const SettingsClass& settings, const void* instance);

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _cache;
    std::vector<std::shared_ptr<ISettingsReader>> _readers;
    std::shared_ptr<ISettingsReadWriter> _writer;
};

}  // namespace zarn::common
