#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarn::gamecore {

struct BoolEntry {
    std::int32_t DataTag = 0;
    bool Value = false;
};
struct IntEntry {
    std::int32_t DataTag = 0;
    std::int32_t Value = 0;
};
struct FloatEntry {
    std::int32_t DataTag = 0;
    float Value = 0.0f;
};
struct StringEntry {
    std::int32_t DataTag = 0;
    std::optional<std::string> Value;  // null in JSON
};

// The JSON form of a data container's bool, int, float and string records.
struct SerializableDataContainer {
    std::vector<BoolEntry> BoolEntries;
    std::vector<IntEntry> IntEntries;
    std::vector<FloatEntry> FloatEntries;
    std::vector<StringEntry> StringEntries;

    // Compact, keys in declaration order.
    std::string ToJson() const;
    // Keys in any order; unknown keys are skipped with their values; null stands for an empty
    // record or list (a null entry is dropped); a missing key leaves its default. Malformed text
    // throws the reader's JsonSyntaxError.
    static SerializableDataContainer FromJson(std::string_view text);
};

}  // namespace zarn::gamecore
