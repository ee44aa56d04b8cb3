#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Authored content with an id that objects sharing it share their run tables by.
class IIdable {
public:
    virtual ~IIdable() = default;
    virtual std::int32_t Id() const = 0;
    // Authoring: a fresh id from the engine's general random source.
    virtual void GenerateId() = 0;
};

}  // namespace zarn::tubeway2
