/*
 * Feeds hand-built board configurations to the content check and pins the exact wording and order
 * of the problems it reports. A default configuration is given broken charge values, then repaired
 * step by step until the list comes back empty. A last case checks that the throwing form puts the
 * asset's name and the same problem text into its exception.
 */
#include "core/configs/boards_config.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator_override_controller.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

// Callers get the problems alone; a warning fails the test from in here without stopping it.
std::vector<std::string> ContentProblems(const BoardsConfig& config) {
    std::vector<std::string> problems, warnings;
    BoardsConfig::CheckContent(config, problems, warnings);
    EXPECT_TRUE(warnings.empty());
    return problems;
}

TEST(BoardsConfigContent, NamesEveryValueTheBoardCannotWorkWith) {
    BoardsConfig config;
    config.ChargeEnergyRequired = 0.0f;
    config.ChargeEnergyDrainPerSecond = -2.0f;
    EXPECT_EQ(ContentProblems(config),
              (std::vector<std::string>{"ChargeEnergyRequired must be a finite number above 0 (is 0)",
                                        "ChargeEnergyDrainPerSecond must be a finite number of 0 or more (is -2)",
                                        "Boards lists no board: the board ride cannot be made"}));

    config.ChargeEnergyRequired = 100.0f;
    config.ChargeEnergyDrainPerSecond = 10.0f;
    config.Boards.push_back(BoardData{});
    EXPECT_EQ(ContentProblems(config),
              (std::vector<std::string>{
                  "Boards[0].Board names no board model",
                  "Boards[0].OverrideController is not set: the character would ride with its running clips"}));

    // The same key fails to load in the ride system's tests, so the check asks whether a model is
    // named, not whether it exists.
    config.Boards[0].Board = plat::AssetReference<plat::Template>("0123456789abcdef0123456789abcdef");
    config.Boards[0].OverrideController = std::make_shared<plat::AnimatorOverrideController>();
    config.ChargeEnergyScale = 0.0f;  // a scale not above 0 stands for the built-in charge
    EXPECT_TRUE(ContentProblems(config).empty());
}

TEST(BoardsConfigContent, AnUnusableChargeIsRefusedWithTheAssetsName) {
    // Boards is empty here too, yet the expected message holds just the charge problem:
    // ThrowIfInvalid does not refuse a configuration for having no board.
    BoardsConfig config;
    config.set_name("Boards");
    config.ChargeEnergyRequired = -1.0f;
    try {
        config.ThrowIfInvalid();
        FAIL() << "a board charge of -1 would be full at once";
    } catch (const plat::InvalidOperationException& e) {
        EXPECT_STREQ(
            e.what(),
            "BoardsConfig 'Boards' is not usable: ChargeEnergyRequired must be a finite number above 0 (is -1)");
    }
}

}  // namespace
}  // namespace zarn::tubeway2
