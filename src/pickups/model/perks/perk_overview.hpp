#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2::Perks {

// How one perk is shown: its icon, for the perk with that id.
class PerkOverview : public plat::Asset {
public:
    plat::Sprite* Icon = nullptr;
    common::DataTag DataTag{};

    static void reflect(plat::TypeBuilder<PerkOverview>& t);
};

}  // namespace zarn::tubeway2::Perks
