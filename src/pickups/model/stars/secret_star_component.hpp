/*
 * Defines a component without data, whose presence on an entity is the whole message, and its
 * provider.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"

namespace zarn::tubeway2 {

// Marks a secret-star pickup.
struct SecretStarComponent {
    // Empty because there are no fields to register.
    static void reflect(plat::TypeBuilder<SecretStarComponent>&) {}
};

class SecretStarComponentProvider final : public MonoProvider<SecretStarComponent> {};

}  // namespace zarn::tubeway2
