/*
 * Locates font files on disk, trying the name as a path before searching folders recursively in
 * the order given.
 */
#include "platform/frontend/sdl2/font_files.hpp"

#include <cstdlib>
#include <system_error>

namespace plat::sdl2 {

std::vector<std::filesystem::path> system_font_folders() {
    std::vector<std::filesystem::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    // Without a HOME value only the system folders are returned.
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        folders.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    return folders;
}

std::optional<std::filesystem::path> find_font_file(const std::string& name,
                                                    const std::vector<std::filesystem::path>& folders) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    const std::filesystem::path given(name);
    if (std::filesystem::is_regular_file(given, ec)) return given;
    // Directories in the name are dropped here: "fonts/A.ttf" is searched for as "A.ttf".
    const std::filesystem::path file_name = given.filename();
    for (const std::filesystem::path& folder : folders) {
        // Unreadable folders and broken links are skipped rather than ending the search.
        std::filesystem::recursive_directory_iterator it(
            folder, std::filesystem::directory_options::skip_permission_denied, ec);
        // A broken link may set ec, but increment resets it before the loop tests it again. An
        // error from increment itself ends this folder only.
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == file_name && it->is_regular_file(ec)) return it->path();
        ec.clear();
    }
    return std::nullopt;
}

}  // namespace plat::sdl2
