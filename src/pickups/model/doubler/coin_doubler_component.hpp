/*
 * Defines an empty tag component and its provider; reflect lists nothing because the tag holds no
 * data.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"

namespace zarn::tubeway2 {

// Marks a coin-doubler pickup.
struct CoinDoublerComponent {
    static void reflect(plat::TypeBuilder<CoinDoublerComponent>&) {}
};

class CoinDoublerComponentProvider final : public MonoProvider<CoinDoublerComponent> {};

}  // namespace zarn::tubeway2
