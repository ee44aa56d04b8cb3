#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/bytes.hpp"
#include "platform/base/stream.hpp"

namespace plat {

// Read-only access to the files shipped inside the application package, scoped to a folder.
// Relative paths only: absolute paths, ".." steps and NUL characters are refused, so data can
// never name a file outside the package. Names are case-sensitive. Safe from any thread.
class PackageFiles {
public:
    explicit PackageFiles(std::filesystem::path root);

    // A reader of the sub-folder, with the same rules.
    PackageFiles scoped(std::string_view folder) const;

    bool exists(std::string_view relative) const;
    // FileNotFoundException (with the relative path) when missing; ArgumentException for a path
    // that leaves the package.
    std::unique_ptr<Stream> open(std::string_view relative) const;
    Bytes read_all_bytes(std::string_view relative) const;
    std::string read_all_text(std::string_view relative) const;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path resolve(std::string_view relative) const;

    std::filesystem::path root_;
};

}  // namespace plat
