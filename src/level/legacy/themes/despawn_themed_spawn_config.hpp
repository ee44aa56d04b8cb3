#pragma once

#include <vector>

#include "level/legacy/data/data_tag_old.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::runner {

// Which themed spawns a range removal leaves in place, by reference tag.
class DespawnThemedSpawnConfig : public plat::Asset {
public:
    std::vector<gamecore::DataTag_Old> ThemedSpawnsToIgnore;

    bool Ignores(const gamecore::DataTag_Old& tag) const;

    static void reflect(plat::TypeBuilder<DespawnThemedSpawnConfig>& t);
};

}  // namespace zarn::runner
