#pragma once

#include <memory>

#include "platform/assets/builtin_assets.hpp"

namespace zarn::tubeway2 {

// A sprite that something else keeps loaded (a configuration, a load handle), for an image that
// only shows it.
inline std::shared_ptr<plat::Sprite> UnownedSprite(plat::Sprite* sprite) {
    return std::shared_ptr<plat::Sprite>(std::shared_ptr<plat::Sprite>(), sprite);
}

}  // namespace zarn::tubeway2
