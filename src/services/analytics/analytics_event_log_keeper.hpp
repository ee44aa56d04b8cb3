#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/base/bytes.hpp"

namespace zarn::analytics {

// The rules of the buffer format: entries of an event's JSON followed by the marker (U+00AC,
// "¬", as its two UTF-8 bytes), every entry after the first led by a comma. The analytics JSON
// writes "¬" as \u00ac, so the two bytes only ever mark the end of an entry.
class AnalyticsEventLogKeeper {
public:
    static constexpr char16_t Marker = u'\u00AC';
    static constexpr std::uint8_t MarkerByte = 0xAC;
    static constexpr std::array<std::uint8_t, 2> MarkerBytesEncoded = {0xC2, 0xAC};

    // The bytes that add the event to a buffer ("," first unless it is the buffer's first).
    static plat::Bytes Entry(plat::ByteSpan event, bool first);
    // Crash repair: how much of the content to keep, up to the end of its last complete marker
    // (all of an empty content, none of one without a marker).
    static std::size_t RepairedLength(plat::ByteSpan content);
    // Removes every marker, keeping every other byte in order.
    static void RemoveMarkers(plat::Bytes& content);
};

}  // namespace zarn::analytics
