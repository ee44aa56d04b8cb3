#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zarn::tubeway2 {

// Safe file names and paths from storage keys and folder parts.
class Paths {
public:
    // The platform's characters that may not appear in a path (NUL) and in a file name (NUL, "/").
    static std::span<const char> InvalidPathCharacters();
    static std::span<const char> InvalidFileCharacters();

    // Every invalid file-name character becomes "_"; nothing else changes.
    static std::string Filename(std::string_view name);

    // Joins the parts with "/": invalid characters become "_", "\" becomes "/", trailing "/" go,
    // and leading "/" go from every part but the first.
    static std::string Join(std::span<const std::string_view> parts);
    static std::string Join(std::initializer_list<std::string_view> parts);
    static std::string Join(std::span<const std::string> parts);
};

}  // namespace zarn::tubeway2
