#pragma once

#include <cstdint>
#include <vector>

#include "level/legacy/generator/base_level_section.hpp"

namespace plat {
class Template;
}

namespace zarn::runner::testing {

// A concrete section for the sample content: each stretch is _count templates drawn from the
// authored list with the keyed random instance; it prepools _preloadCount copies of each.
class SampleSection : public BaseLevelSection {
public:
    std::vector<plat::Template*> _chunks;
    std::int32_t _count = 1;

    void Prepool(gamecore::DataContainer& data) override;
    plat::async::Task<> GetChunks(std::vector<LevelChunk_Old*>& chunks, gamecore::ZarnRandomInstance& random) override;
    std::vector<LevelChunk_Old*> GetAllChunks() const override;

    static void reflect(plat::TypeBuilder<SampleSection>& t);
};

}  // namespace zarn::runner::testing
