/*
 * Turns a relative path into a file path and refuses it when it would lead out of its root folder.
 * Checks on the text come first; then the links of the root and of the candidate are followed and
 * the two are compared part by part. A refusal comes back as an empty path with error set.
 */
#include "platform/assets/safe_path.hpp"

#include <algorithm>
#include <system_error>

namespace plat::detail {

namespace fs = std::filesystem;

fs::path canonical_folder(const fs::path& p) {
    std::error_code ec;
    fs::path out = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec) out = fs::absolute(p, ec).lexically_normal();
    // A trailing slash leaves an empty last part, which would match no part of a file below the
    // folder.
    if (out.filename().empty()) out = out.parent_path();
    return out;
}

fs::path resolve_inside(const fs::path& root, const fs::path& base_dir, std::string_view relative, std::string& error) {
    return resolve_inside_folder(canonical_folder(root), base_dir, relative, error);
}

fs::path resolve_inside_folder(const fs::path& inside, const fs::path& base_dir, std::string_view relative,
                               std::string& error) {
    std::string shown = "'";
    shown.append(relative).push_back('\'');
    if (relative.empty()) {
        error = "an empty path";
        return {};
    }
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) {
        error = "the path " + shown + " has a NUL or a backslash";
        return {};
    }
    const fs::path rel{std::string(relative)};
    if (rel.is_absolute() || relative.front() == '/') {
        error = "the path " + shown + " must be relative";
        return {};
    }
    for (const auto& part : rel)
        if (part == "..") {
            error = "the path " + shown + " may not use '..'";
            return {};
        }
    const fs::path full = base_dir / rel;
    const fs::path target = canonical_folder(full);
    // Whole parts are compared, not characters: with inside /data/res, the target /data/res2/x
    // stops at res against res2 and is refused, while /data/res/x uses up every part of inside.
    const auto [r, t] = std::mismatch(inside.begin(), inside.end(), target.begin(), target.end());
    if (r != inside.end()) {
        error = "the path " + shown + " leads out of its folder";
        return {};
    }
    return full;
}

}  // namespace plat::detail
