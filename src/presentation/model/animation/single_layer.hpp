#pragma once

#include <cstdint>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// One physics or render layer, by index.
struct SingleLayer {
    int _layerIndex = 0;

    int LayerIndex() const { return _layerIndex; }
    std::int32_t Mask() const { return static_cast<std::int32_t>(1u << (static_cast<unsigned>(_layerIndex) & 31u)); }

    static void reflect(plat::TypeBuilder<SingleLayer>& t);
};

}  // namespace zarn::tubeway2
