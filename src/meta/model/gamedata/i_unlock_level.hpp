#pragma once

#include <cstdint>

#include "core/json/json_formatter.hpp"

namespace zarn::tubeway2::Gamedata {

// An entry that applies from a dasher level on.
class IUnlockLevel {
public:
    virtual ~IUnlockLevel() = default;
    virtual std::int32_t UnlockLevel() const = 0;

protected:
    IUnlockLevel() = default;
    IUnlockLevel(const IUnlockLevel&) = default;
    IUnlockLevel& operator=(const IUnlockLevel&) = default;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

// The interface alone can be written, never read: what it would be read into is unknown.
template <>
struct JsonFormatter<const tubeway2::Gamedata::IUnlockLevel*> {
    static void Serialize(plat::sys::JsonWriter& writer, const tubeway2::Gamedata::IUnlockLevel* value);
    // Null reads as null; anything else is refused.
    static const tubeway2::Gamedata::IUnlockLevel* Deserialize(plat::sys::JsonReader& reader);
};

}  // namespace zarn::common
