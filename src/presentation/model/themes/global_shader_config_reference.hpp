#pragma once

#include "core/tags/data_tag.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class GlobalShaderConfig;

// A theme's shader value set under its tag; tag 0 is the theme's base set.
struct GlobalShaderConfigReference {
    common::DataTag Tag;
    GlobalShaderConfig* Config = nullptr;

    static void reflect(plat::TypeBuilder<GlobalShaderConfigReference>& t);
};

}  // namespace zarn::tubeway2
