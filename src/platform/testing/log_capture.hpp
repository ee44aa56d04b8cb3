#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/console.hpp"

namespace plat::testing {

// Console lines written while alive, with the look-ups tests ask for.
class LogCapture : public ConsoleCapture {
public:
    using ConsoleCapture::ConsoleCapture;

    // Lines of exactly that severity.
    std::size_t count(LogSeverity severity) const {
        std::size_t n = 0;
        for (const ConsoleLine& l : lines()) n += l.severity == severity ? 1 : 0;
        return n;
    }
    // Some line's text contains the fragment.
    bool contains(std::string_view fragment) const {
        for (const ConsoleLine& l : lines())
            if (l.text.find(fragment) != std::string::npos) return true;
        return false;
    }
};

}  // namespace plat::testing
