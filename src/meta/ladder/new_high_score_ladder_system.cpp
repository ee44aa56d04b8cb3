/*
 * Checks whether the run's score reached a ladder step beyond its previous maximum and, if so,
 * pushes a screen event to the entities of the UI filter. All the work happens in init, which
 * leaves without effect when the run or the profile is absent, the score did not rise, or no step
 * lies in between.
 */
#include "meta/ladder/new_high_score_ladder_system.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/tags/data_tags.hpp"
#include "meta/model/gamedata/ladder_helpers.hpp"
#include "meta/model/player_profile.hpp"
#include "pickups/model/run_data.hpp"
#include "ui/model/events/ladder_context.hpp"

namespace zarn::tubeway2 {

NewHighScoreLadderSystem::NewHighScoreLadderSystem(Gamedata::LadderCollection ladderCollection)
    : _ladderCollection(std::move(ladderCollection)) {}

void NewHighScoreLadderSystem::init(plat::ecs::Systems&) {
    SharedData& shared = *_shared;
    if (!shared.Run || !shared.Profile) return;
    const std::int32_t old = shared.Run->LastMaxScore;
    const std::int32_t score = shared.Run->Score;
    // An equal or lower score leaves no range for a step to lie in, so the ladder is not even
    // looked up.
    if (old >= score) return;
    PlayerProfile& profile = *shared.Profile;
    const Gamedata::DasherLadder& ladder =
        Gamedata::LadderCollectionHelper::GetLadderOrDefault(_ladderCollection, profile.Character());
    const auto& steps = ladder.DasherLadderSteps;
    // However many steps the run passed, the ladder opens once.
    if (std::none_of(steps.begin(), steps.end(),
                     [&](const Gamedata::DasherLadderStep& step) { return step.Score > old && step.Score <= score; }))
        return;
    auto context = std::make_shared<LadderContext>();
    context->CoinsInitAmount = profile.Coins();
    context->ScoreInitAmount = profile.CurrentCharacterHighscore();
    const UIScreenEvent event{common::DataTags::Screens::ScoreLadder, std::move(context), true};
    // If no entity matches the filter, the event reaches nobody and the ladder stays closed.
    for (const plat::ecs::Entity e : *_uiFilter) _uiEventPool->get(e).Push(event);
}

}  // namespace zarn::tubeway2
