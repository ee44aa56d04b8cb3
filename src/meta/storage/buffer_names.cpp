#include "meta/storage/buffer_names.hpp"

#include "platform/sys/fs.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr std::size_t kTargetPart = 64;
constexpr std::string_view kSuffix = ".tmp";
// What plat::sys::fs::random_file_name gives: 8 + "." + 3 characters.
constexpr std::size_t kRandomPart = 12;

}  // namespace

std::string BufferNames::For(std::string_view targetName) {
    // Shortened so that a long key's buffer still fits the file system's name limit.
    return "." + std::string(targetName.substr(0, kTargetPart)) + "." + plat::sys::fs::random_file_name() +
           std::string(kSuffix);
}

bool BufferNames::IsBuffer(std::string_view name) noexcept {
    // "." + at least one character of the target + "." + the random part + ".tmp".
    if (name.size() < 2 + 1 + kRandomPart + kSuffix.size() ||
        name.size() > 2 + kTargetPart + kRandomPart + kSuffix.size())
        return false;
    if (name.front() != '.' || !name.ends_with(kSuffix)) return false;
    const std::string_view random = name.substr(name.size() - kSuffix.size() - kRandomPart, kRandomPart);
    return plat::sys::fs::is_random_file_name(random) && name[name.size() - kSuffix.size() - kRandomPart - 1] == '.';
}

}  // namespace zarn::tubeway2
