/*
 * Checks that a StatsConfig has no problems only once its seven score values are filled in with
 * finite numbers of 0 or more. One test calls Problems() on configs that start complete and have a
 * single value spoiled. The other writes a catalog into a temporary folder and runs the content
 * check on it, so a field left out of the JSON is followed all the way to the reported problem.
 */
#include "core/configs/stats_config.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/register_types.hpp"
#include "pickups/score/score_run.hpp"
#include "platform/assets/content_check.hpp"
#include "platform/engine/engine.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(StatsConfig, EveryScoreValueMustBeAuthoredFiniteAndNotNegative) {
    struct Case {
        // Lambdas without captures convert to this plain function pointer. Each one spoils a
        // single field, so exactly one problem is expected per row.
        void (*spoil)(StatsConfig&);
        const char* problem;
    };
    const Case cases[] = {
        {[](StatsConfig& s) { s.ScoreRunMultiplier = StatsConfig::NotAuthored; },
         "ScoreRunMultiplier is not authored: the score has no value of its own for it"},
        {[](StatsConfig& s) { s.ScorePerCoin = -1.0f; }, "ScorePerCoin must be a finite number of 0 or more (is -1)"},
        {[](StatsConfig& s) { s.ScorePerCoinSack = std::numeric_limits<float>::infinity(); },
         "ScorePerCoinSack must be"},
        {[](StatsConfig& s) { s.ScorePerBoardCharge = StatsConfig::NotAuthored; },
         "ScorePerBoardCharge is not authored"},
        {[](StatsConfig& s) { s.ScorePerBuriedItem = StatsConfig::NotAuthored; }, "ScorePerBuriedItem is not authored"},
        {[](StatsConfig& s) { s.ScorePerMagnet = -0.5f; }, "ScorePerMagnet must be"},
        {[](StatsConfig& s) { s.ScorePerCoinDoubler = StatsConfig::NotAuthored; },
         "ScorePerCoinDoubler is not authored"},
    };
    StatsConfig authored;
    testing::ScoreRun::Author(authored);
    EXPECT_TRUE(authored.Problems().empty());
    authored.ScorePerCoin = 0.0f;
    EXPECT_TRUE(authored.Problems().empty()) << "a pickup may be authored to score nothing";
    for (const Case& c : cases) {
        StatsConfig config;
        testing::ScoreRun::Author(config);
        c.spoil(config);
        const std::vector<std::string> problems = config.Problems();
        // Stops the test here when the count is off, since the next line would read past the end
        // of an empty list.
        ASSERT_EQ(problems.size(), 1u) << c.problem;
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // "ScorePerMagnet must be" accepts whatever text follows it.
        EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    }
    EXPECT_EQ(StatsConfig().Problems().size(), 7u) << "nothing is usable until authored";
}

TEST(StatsConfig, TheContentCheckReportsMissingScoreValues) {
    zarn::testing::TempFolder content;
    std::filesystem::create_directories(content / "catalog");
    // The stream is a temporary that is destroyed at the end of this statement, which closes the
    // file before the content check reads it.
    std::ofstream(content / "catalog/stats.json") << R"([
        {"guid": "00000000000000000000000000000001", "type": "StatsConfig", "name": "Full",
         "data": {"ScoreRunMultiplier": 1, "ScorePerCoin": 10, "ScorePerCoinSack": 250, "ScorePerBoardCharge": 5,
                  "ScorePerBuriedItem": 100, "ScorePerMagnet": 50, "ScorePerCoinDoubler": 50}},
        {"guid": "00000000000000000000000000000002", "type": "StatsConfig", "name": "NoMagnet",
         "data": {"ScoreRunMultiplier": 1, "ScorePerCoin": 10, "ScorePerCoinSack": 250, "ScorePerBoardCharge": 5,
                  "ScorePerBuriedItem": 100, "ScorePerCoinDoubler": 50}}
    ])";
    plat::Engine engine;
    common::register_types(engine.type_registry());
    std::vector<std::string> problems;
    for (const plat::ContentProblem& p : plat::check_content(engine, content.path()))
        if (p.file == "catalog/stats.json" && !p.warning) problems.push_back(p.problem);
    // "Full" has all seven values and adds nothing; the one problem comes from "NoMagnet", which
    // leaves out ScorePerMagnet.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "ScorePerMagnet is not authored: the score has no value of its own for it");
}

}  // namespace
}  // namespace zarn::tubeway2
