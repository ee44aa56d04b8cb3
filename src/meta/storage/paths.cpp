/*
 * Turns storage keys and folder parts into names and paths by replacing characters one for one,
 * then trimming slashes. The platform's character lists are fetched once and kept as static lookup
 * sets, built at first use. The Join overloads all end in the one over string views.
 */
#include "meta/storage/paths.hpp"

#include <algorithm>
#include <vector>

#include "platform/sys/fs.hpp"

namespace zarn::tubeway2 {

namespace {

// A set of characters to look each one up at once: the event log's recovery turns thousands of
// keys into file names.
struct CharacterSet {
    explicit CharacterSet(std::span<const char> chars) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        for (const char c : chars) contains[static_cast<unsigned char>(c)] = true;
    }
    bool contains[256] = {};
};

void ReplaceAll(std::string& text, const CharacterSet& invalid, char with) {
    for (char& c : text)
        if (invalid.contains[static_cast<unsigned char>(c)]) c = with;
}

}  // namespace

std::span<const char> Paths::InvalidPathCharacters() {
    static const std::span<const char> chars = plat::sys::fs::invalid_path_chars();
    return chars;
}

std::span<const char> Paths::InvalidFileCharacters() {
    static const std::span<const char> chars = plat::sys::fs::invalid_file_chars();
    return chars;
}

std::string Paths::Filename(std::string_view name) {
    std::string out(name);
    static const CharacterSet invalid(InvalidFileCharacters());
    ReplaceAll(out, invalid, '_');
    return out;
}

std::string Paths::Join(std::span<const std::string_view> parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string part(parts[i]);
        static const CharacterSet invalid(InvalidPathCharacters());
        ReplaceAll(part, invalid, '_');
        // Done before the trimming, so that a trailing "\" goes as a trailing "/" does.
        std::replace(part.begin(), part.end(), '\\', '/');
        while (!part.empty() && part.back() == '/') part.pop_back();
        if (i > 0) {
            part.erase(0, std::min(part.find_first_not_of('/'), part.size()));
            // The separator is added even around an empty part: {"a", "", "b"} gives "a//b". A
            // first part "/" is trimmed to nothing, and this puts its slash back: {"/", "a"} gives
            // "/a".
            out.push_back('/');
        }
        out += part;
    }
    return out;
}

std::string Paths::Join(std::initializer_list<std::string_view> parts) {
    return Join(std::span<const std::string_view>(parts.begin(), parts.size()));
}

std::string Paths::Join(std::span<const std::string> parts) {
    const std::vector<std::string_view> views(parts.begin(), parts.end());
    return Join(std::span<const std::string_view>(views));
}

}  // namespace zarn::tubeway2
