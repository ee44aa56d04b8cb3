/*
 * Judges texts by plain byte comparisons, independent of the locale. KeyFromAnswer strips the
 * white space and leaves the verdict to IsKey; ThrowIfNotFileName returns nothing, so a refused
 * name shows only as an exception.
 */
#include "backend/model/citadel/citadel_names.hpp"

#include <algorithm>

#include "backend/model/citadel/citadel_exception.hpp"
#include "platform/base/excerpt.hpp"

namespace zarn::citadel::CitadelNames {

namespace {

constexpr std::size_t kKeyLength = 40;

bool IsAsciiWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

bool IsKey(std::string_view text) {
    if (text.size() != kKeyLength) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::optional<std::string> KeyFromAnswer(std::string_view answer) {
    while (!answer.empty() && IsAsciiWhiteSpace(answer.front())) answer.remove_prefix(1);
    while (!answer.empty() && IsAsciiWhiteSpace(answer.back())) answer.remove_suffix(1);
    if (!IsKey(answer)) return std::nullopt;
    return std::string(answer);
}

void ThrowIfNotFileName(std::string_view what, std::string_view name) {
    bool refused =
        name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos;
    // Takes the name one segment at a time. std::min turns npos into the end of the name; without
    // it, end + 1 would wrap to 0 and the loop would start over. For "a/..", the first pass sees
    // "a" and the next starts at 2 and refuses "..". Only whole segments count, so "a..b" passes.
    for (std::size_t start = 0; !refused && start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        refused = segment == "." || segment == "..";
        start = end + 1;
    }
    if (refused) throw ValidationException(std::string(what) + " cannot name a file: \"" + plat::excerpt(name) + "\"");
}

}  // namespace zarn::citadel::CitadelNames
