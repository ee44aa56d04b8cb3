#pragma once

#include <vector>

#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {
class DataContainer;
}

namespace zarn::runner {

class BaseLevelSection;

// The legacy library's scheduler: picks a section among those whose conditions hold, by weight,
// from the engine's global random source.
class LevelScheduler : public plat::Component {
public:
    std::vector<plat::Handle<BaseLevelSection>> _sections;

    const std::vector<plat::Handle<BaseLevelSection>>& Sections() const { return _sections; }

    // Null when no section qualifies.
    virtual BaseLevelSection* GetSection(gamecore::DataContainer& data);
    void Prepool(gamecore::DataContainer& data);

    static void reflect(plat::TypeBuilder<LevelScheduler>& t);

private:
    static inline std::vector<BaseLevelSection*> _tempSections;
};

}  // namespace zarn::runner
