#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/object.hpp"

namespace zarn::tubeway2 {

// Asks the run screen to show a perk that took effect, with its icon, near the player. The
// icon is empty for a perk whose overview gave none.
struct ShowPerkTriggerOnUIEvent {
    common::DataTag PerkDataTag{};
    plat::Handle<plat::Sprite> Icon;
};

}  // namespace zarn::tubeway2
