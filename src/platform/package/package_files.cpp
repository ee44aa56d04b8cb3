/*
 * Turns relative names into paths below a root folder and reads the files there. Every look-up
 * passes through resolve, which checks the text of the name without touching the disk; open and
 * read_all_text both build on read_all_bytes and so share its errors.
 */
#include "platform/package/package_files.hpp"

#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"

namespace plat {

PackageFiles::PackageFiles(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path PackageFiles::resolve(std::string_view relative) const {
    if (relative.empty()) throw ArgumentException("A package path must not be empty.", "relative");
    if (relative.find('\0') != std::string_view::npos)
        throw ArgumentException("A package path must not contain NUL.", "relative");
    const std::filesystem::path rel{std::string(relative)};
    // The explicit slash tests cover platforms where a path such as "/x" is not absolute for lack
    // of a drive, yet joining it would still replace the root's folders.
    if (rel.is_absolute() || relative.front() == '/' || relative.front() == '\\')
        throw ArgumentException("Package path '" + std::string(relative) + "' must be relative.", "relative");
    for (const auto& part : rel) {
        // Compares whole path components, so "a..b" is accepted while "a/../b" is refused,
        // although it would end up inside.
        if (part == "..")
            throw ArgumentException("Package path '" + std::string(relative) + "' leaves the package.", "relative");
    }
    return root_ / rel;
}

PackageFiles PackageFiles::scoped(std::string_view folder) const { return PackageFiles(resolve(folder)); }

bool PackageFiles::exists(std::string_view relative) const {
    const auto path = resolve(relative);
    return sys::fs::exists(path) && !sys::fs::is_directory(path);
}

std::unique_ptr<Stream> PackageFiles::open(std::string_view relative) const {
    return std::make_unique<MemoryStream>(read_all_bytes(relative), false);
}

Bytes PackageFiles::read_all_bytes(std::string_view relative) const {
    const auto path = resolve(relative);
    if (!sys::fs::exists(path) || sys::fs::is_directory(path)) throw FileNotFoundException(std::string(relative));
    return sys::fs::read_all_bytes(path);
}

std::string PackageFiles::read_all_text(std::string_view relative) const {
    const Bytes bytes = read_all_bytes(relative);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace plat
