#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
class Template;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// The magnet power-up.
class MagnetPickupConfig : public plat::Asset {
public:
    // The model the player holds while the magnet runs.
    plat::Template* InHandMagnet = nullptr;
    common::DataTag AttachPoint{};
    float Duration = 0.0f;  // seconds
    float Radius = 0.0f;    // pull radius, world units

    static void reflect(plat::TypeBuilder<MagnetPickupConfig>& t);
};

}  // namespace zarn::tubeway2
