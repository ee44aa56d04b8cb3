#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/events/attach_item_event.hpp"

namespace zarn::tubeway2 {

// Attaches items from the player's pool to the rig's attach points on request and strips them
// all when the player dies.
class PlayerAttachedItemsSystem final : public common::EcsSystem<PlayerAttachedItemsSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerAttachedItemsSystem";

    void run(plat::ecs::Systems& systems) override;

    // Returns the item at the event's attach point to the pool; the point then holds nothing.
    static void DestroyAttached(PlayerReferencesComponent& references, const AttachItemEvent& event);
    // Returns every attached item to the pool and empties the map.
    static void DetachItems(PlayerReferencesComponent& references);

private:
    static void Attach(PlayerReferencesComponent& references, const AttachItemEvent& event);

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _references{this};
};

}  // namespace zarn::tubeway2
