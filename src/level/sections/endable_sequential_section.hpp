#pragma once

#include <limits>
#include <vector>

#include "level/model/sections/effect.hpp"
#include "level/sections/sequential_section.hpp"

namespace zarn::tubeway2 {

// A sequence that fires its run-through effects once the player has passed the end of the
// chunks of its first request. Asked again while it runs, it yields the list again without
// moving its finish point.
class EndableSequentialSection : public SequentialSection {
public:
    static constexpr float NotRunning = std::numeric_limits<float>::max();

    // The track z the player must pass; NotRunning while idle.
    float _finishZ = NotRunning;
    std::vector<plat::Handle<Effect>> _ranThroughEffects;

    void GetChunks(LevelGenerationComponent& level, std::vector<plat::Handle<LevelChunkData>>& chunks) override;
    void UpdateSection(LevelGenerationComponent& level, SharedData& shared) override;

    bool IsRunning() const;

    static void reflect(plat::TypeBuilder<EndableSequentialSection>& t);
};

}  // namespace zarn::tubeway2
