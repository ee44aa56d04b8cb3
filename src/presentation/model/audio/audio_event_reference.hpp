#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zarn::tubeway2 {

// Names one event of the audio middleware by its 16-byte GUID; all zeros is no event.
struct AudioEventReference {
    std::array<std::uint8_t, 16> Guid{};

    bool IsNull() const;
    // 32 lower-case hex digits.
    std::string ToString() const;
    // From 32 hex digits (dashes allowed); an empty text is the null reference.
    // FormatException for anything else.
    static AudioEventReference Parse(const std::string& text);

    friend bool operator==(const AudioEventReference&, const AudioEventReference&) = default;
};

}  // namespace zarn::tubeway2
