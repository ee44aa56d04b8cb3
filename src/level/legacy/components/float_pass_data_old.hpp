#pragma once

#include <unordered_map>

#include "level/legacy/data/base_data.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::runner {

// A (tag, value) pair a component hands to the content it spawns.
struct FloatPassData_Old {
    gamecore::DataTag_Old DatTag;
    float Value = 0.0f;

    static void reflect(plat::TypeBuilder<FloatPassData_Old>& t);
};

// Floats by tag, made empty.
class FloatByTagData : public gamecore::BaseDataOf<std::unordered_map<gamecore::DataTag_Old, float>> {};

}  // namespace zarn::runner
