#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/transform.hpp"

namespace zarn::tubeway2 {

// A rewind checkpoint: its transform's position is where a rewind returns to.
struct CheckpointComponent {
    plat::Handle<plat::Transform> Transform;

    static void reflect(plat::TypeBuilder<CheckpointComponent>& t);
};

// Switches the player's rewinding on (Add) or off.
struct RewindMechanicsComponent {
    bool Add = false;

    static void reflect(plat::TypeBuilder<RewindMechanicsComponent>& t);
};

class CheckpointComponentProvider final : public MonoProvider<CheckpointComponent> {};
class RewindMechanicsComponentProvider final : public MonoProvider<RewindMechanicsComponent> {};

}  // namespace zarn::tubeway2
