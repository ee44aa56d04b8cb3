#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/settings/settings_class.hpp"

namespace zarn::common::SettingsReaderHelper {

// Every character not allowed in file names ('/' and NUL) becomes "_".
std::string SafeFilename(std::string_view name);
// The id followed by ".json", made safe.
std::string GetFileName(const SettingsClass& settings);
std::filesystem::path GetFilePath(const SettingsClass& settings, const std::filesystem::path& folder);

template <SettingsClassType T>
std::string GetFileName() {
    return GetFileName(SettingsClassOf<T>());
}

}  // namespace zarn::common::SettingsReaderHelper
