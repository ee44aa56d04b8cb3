#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// The player picked another dasher.
struct CharacterChangeEvent {
    common::DataTag Tag{};
};

}  // namespace zarn::tubeway2
