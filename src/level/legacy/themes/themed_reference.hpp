#pragma once

#include <cstdint>

#include "level/legacy/data/data_tag_old.hpp"

namespace plat {
class Template;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::runner {

// The template that stands for a reference tag in a legacy theme; a PreloadCount of 0 takes the
// count from an ancestor theme.
struct ThemedReference {
    gamecore::DataTag_Old ReferenceTag;
    plat::Template* Prefab = nullptr;
    std::int32_t PreloadCount = 20;

    static void reflect(plat::TypeBuilder<ThemedReference>& t);
};

}  // namespace zarn::runner
