/*
 * Derives a settings file's name from the class's Id alone, so the readers and the writer agree on
 * it.
 */
#include "core/settings/settings_reader_helper.hpp"

#include "platform/base/format.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::common::SettingsReaderHelper {

std::string SafeFilename(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        for (char bad : plat::sys::fs::invalid_file_chars())
            if (c == bad) c = '_';
    }
    return out;
}

// Cleaned after the extension is added: the id "a/b" gives "a_b.json", one file name without a
// subfolder.
std::string GetFileName(const SettingsClass& settings) { return SafeFilename(plat::format("{0}.json", settings.Id)); }

std::filesystem::path GetFilePath(const SettingsClass& settings, const std::filesystem::path& folder) {
    return folder / GetFileName(settings);
}

}  // namespace zarn::common::SettingsReaderHelper
