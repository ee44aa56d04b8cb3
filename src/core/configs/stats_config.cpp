/*
 * Validates the score values of a config and registers its fields with the type builder.
 * Problems() holds the only rules: ThrowIfInvalid() turns its result into an exception, while
 * CheckContent() appends it to the caller's list, so both routes judge an asset alike.
 */
#include "core/configs/stats_config.hpp"

#include <cmath>
#include <utility>

#include "core/configs/config_problems.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

std::vector<std::string> StatsConfig::Problems() const {
    // A score field must be listed here as well as in reflect(), or its NaN would go unreported.
    const std::pair<const char*, float> values[] = {
        {"ScoreRunMultiplier", ScoreRunMultiplier},   {"ScorePerCoin", ScorePerCoin},
        {"ScorePerCoinSack", ScorePerCoinSack},       {"ScorePerBoardCharge", ScorePerBoardCharge},
        {"ScorePerBuriedItem", ScorePerBuriedItem},   {"ScorePerMagnet", ScorePerMagnet},
        {"ScorePerCoinDoubler", ScorePerCoinDoubler},
    };
    std::vector<std::string> problems;
    for (const auto& [field, value] : values) {
        // NaN is tested first because it also fails isfinite() and would otherwise be reported as
        // a bad number. 0 passes; -0.5 and infinity get the second message.
        if (std::isnan(value))
            problems.push_back(plat::format("{0} is not authored: the score has no value of its own for it", field));
        else if (!std::isfinite(value) || value < 0.0f)
            problems.push_back(plat::format("{0} must be a finite number of 0 or more (is {1})", field, value));
    }
    return problems;
}

void StatsConfig::ThrowIfInvalid() const { common::ThrowIfProblems("StatsConfig", *this, Problems()); }

void StatsConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                               std::vector<std::string>&) {
    const auto* config = dynamic_cast<const StatsConfig*>(&instance);
    // An object of another type adds no problem.
    if (!config) return;
    // The temporary list lives until the loop ends, so its strings can be moved out.
    for (std::string& problem : config->Problems()) problems.push_back(std::move(problem));
}

void StatsConfig::reflect(plat::TypeBuilder<StatsConfig>& t) {
    t.field("ScoreRunMultiplier", &StatsConfig::ScoreRunMultiplier)
        .field("ScorePerCoin", &StatsConfig::ScorePerCoin)
        .field("ScorePerCoinSack", &StatsConfig::ScorePerCoinSack)
        .field("ScorePerBoardCharge", &StatsConfig::ScorePerBoardCharge)
        .field("ScorePerBuriedItem", &StatsConfig::ScorePerBuriedItem)
        .field("ScorePerMagnet", &StatsConfig::ScorePerMagnet)
        .field("ScorePerCoinDoubler", &StatsConfig::ScorePerCoinDoubler)
        .field("MultiplierOnBoard", &StatsConfig::MultiplierOnBoard);
}

}  // namespace zarn::tubeway2
