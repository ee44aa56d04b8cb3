#pragma once

#include "platform/engine/asset.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// A texture as data: its size in pixels. No pixels.
class Texture final : public Asset {
public:
    int width = 0;
    int height = 0;

    static void reflect(TypeBuilder<Texture>& t);
};

}  // namespace plat
