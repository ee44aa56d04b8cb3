/*
 * Checks the movement settings from two sides: the speeds and starting velocities computed from
 * them, and the detection of values that cannot work. Problems returns one text per bad value,
 * ThrowIfInvalid joins them into a single exception, and the content check reports them for assets
 * read from JSON. The tests start from the default values and write the fields directly, changing
 * only what they are about.
 */
#include "player/model/configs/player_movement_config.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/assets/content_check.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "player/model/jump_utils.hpp"
#include "player/model/register_types.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

// The actual speed is the clamped unmapped speed.
void MakeLinear(PlayerMovementConfig& config) {
    config._speedCurve = plat::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
}

TEST(PlayerMovementConfig, TheRemapClampsToTheOverriddenRangeAndShapesByTheCurve) {
    PlayerMovementConfig config;
    MakeLinear(config);
    // The default range is 18 to 36. 27 is halfway, the straight curve returns 0.5, and 18 + 18 *
    // 0.5 is 27 again; 40 is first clamped to 36.
    EXPECT_FLOAT_EQ(config.RemapVelocityOnCurve(27.0f), 27.0f);
    EXPECT_FLOAT_EQ(config.RemapVelocityOnCurve(40.0f), 36.0f);

    config._speedCurve = plat::AnimationCurve::linear(0.0f, 0.25f, 1.0f, 1.0f);
    // 5 is clamped to 18, the start of the range, where this curve gives 0.25 instead of 0, so the
    // result is 22.5.
    EXPECT_FLOAT_EQ(config.RemapVelocityOnCurve(5.0f), 18.0f + 18.0f * 0.25f) << "below the start: curve(0)";

    // Equal ends leave a range of zero width, which cannot be divided by; inputs below and above
    // must both still give 20.
    config.SetSpeedOverrides(20.0f, 20.0f);
    EXPECT_FLOAT_EQ(config.RemapVelocityOnCurve(5.0f), 20.0f) << "equal ends evaluate the curve at 1";
    EXPECT_FLOAT_EQ(config.RemapVelocityOnCurve(99.0f), 20.0f);

    // -1 stands for no override, so only the start changes and the range becomes 0 to 36. 9 is
    // then a quarter of the way and maps to itself, whereas after the reset it is clamped up to
    // 18.
    config.SetSpeedOverrides(0.0f, -1.0f);
    MakeLinear(config);
    EXPECT_FLOAT_EQ(config.RemapVelocityOnCurve(9.0f), 9.0f) << "0 is an override like any other";
    config.ResetSpeedOverrides();
    EXPECT_EQ(config.StartSpeedOverride(), -1.0f);
    EXPECT_FLOAT_EQ(config.RemapVelocityOnCurve(9.0f), 18.0f);
    EXPECT_FLOAT_EQ(config.NormalizedSpeed(27.0f), 0.5f);
    // (27 - 18) / 18 is 0.5 on the authored range; 27 would lie below the start of the overridden
    // one.
    config.SetSpeedOverrides(30.0f, 31.0f);
    EXPECT_FLOAT_EQ(config.NormalizedSpeed(27.0f), 0.5f) << "the normalised speed ignores the overrides";
}

TEST(PlayerMovementConfig, InitialVelocitiesTakeTheSignOfTheirHeight) {
    PlayerMovementConfig config;
    // The speeds follow v = sqrt(2 * 30 * height) with gravity -30: 13.4164 squared is 180, a
    // height of 3; 21.9089 squared is 480, a height of 8; 7.7460 squared is 60, a height of 1.
    EXPECT_NEAR(config.InitialJumpVelocity(), 13.4164f, 1e-4f);
    EXPECT_NEAR(config.InitialBounceVelocity(), 21.9089f, 1e-4f);
    EXPECT_NEAR(config.InitialLowStumbleVelocity(), 7.7460f, 1e-4f);
    EXPECT_EQ(config.InitialDiveVelocity(), 0.0f) << "no dive height authored";
    // The field is used as a height despite its name. The root is taken of the positive height 2
    // and the sign applied afterwards, giving about -10.95.
    config._diveVelocity = -2.0f;
    EXPECT_NEAR(config.InitialDiveVelocity(), -JumpUtils::InitialJumpVelocity(2.0f, -30.0f), 1e-4f) << "negative: down";
}

TEST(PlayerMovementConfig, UnusableValuesAreNamedOneByOne) {
    struct Case {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(PlayerMovementConfig&);
        const char* field;
    };
    const Case cases[] = {
        {[](PlayerMovementConfig& c) { c._gravity = 0.0f; }, "Gravity"},
        {[](PlayerMovementConfig& c) { c._gravity = 9.8f; }, "Gravity"},
        {[](PlayerMovementConfig& c) { c._lowStumbleJumpHeight = -1.0f; }, "LowStumbleJumpHeight"},
        {[](PlayerMovementConfig& c) { c._rewindSpeed = 0.0f; }, "RewindSpeed"},
        {[](PlayerMovementConfig& c) { c._speedEnd = c._speedStart; }, "SpeedEnd"},
        {[](PlayerMovementConfig& c) { c._laneChangeDistance = 0.0f; }, "LaneChangeDistance"},
        {[](PlayerMovementConfig& c) { c._laneChangeReturnDistance = -4.5f; }, "LaneChangeReturnDistance"},
        {[](PlayerMovementConfig& c) { c._rollingHeight = 0.0f; }, "RollingHeight"},
    };
    // The baseline for the loop: with no problem in the defaults, the single problem found in each
    // case must come from the one value that was spoiled.
    EXPECT_TRUE(PlayerMovementConfig().Problems().empty()) << "the defaults are usable";
    for (const Case& c : cases) {
        PlayerMovementConfig config;
        c.spoil(config);
        const auto problems = config.Problems();
        ASSERT_EQ(problems.size(), 1u) << c.field;
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the field's name.
        EXPECT_EQ(problems[0].rfind(c.field, 0), 0u) << problems[0];
    }
    PlayerMovementConfig zeroLowHop;
    // The limit itself: 0 passes, while -1 in the table above does not.
    zeroLowHop._lowStumbleJumpHeight = 0.0f;
    EXPECT_TRUE(zeroLowHop.Problems().empty()) << "a hop of 0 is allowed";
}

TEST(PlayerMovementConfig, ThrowIfInvalidNamesTheAssetAndEveryProblem) {
    PlayerMovementConfig config;
    config.set_name("Movement");
    EXPECT_NO_THROW(config.ThrowIfInvalid());
    // Two bad values together show that checking does not stop at the first; both must appear in
    // the one message.
    config._gravity = 0.0f;
    config._rewindSpeed = 0.0f;
    try {
        config.ThrowIfInvalid();
        // Reached only if nothing was thrown, so a silent acceptance fails the test instead of
        // passing unnoticed.
        FAIL() << "an unusable config was accepted";
    } catch (const plat::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("PlayerMovementConfig 'Movement'"), std::string::npos) << message;
        EXPECT_NE(message.find("Gravity must be below 0 (is 0)"), std::string::npos) << message;
        EXPECT_NE(message.find("RewindSpeed must be above 0"), std::string::npos) << message;
    }
}

TEST(PlayerMovementConfig, TheContentCheckReportsUnusableAssets) {
    zarn::testing::TempFolder content;
    // An output file stream does not create missing folders, so the folder must exist before the
    // file is opened.
    std::filesystem::create_directories(content / "catalog");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the content check reads it. Good and Bad both set a dive of -2, which leaves gravity
    // as Bad's only fault and NoDive as the only source of the warning.
    std::ofstream(content / "catalog/movement.json") << R"([
        {"guid": "00000000000000000000000000000001", "type": "PlayerMovementConfig", "name": "Good",
         "data": {"_diveVelocity": -2}},
        {"guid": "00000000000000000000000000000002", "type": "PlayerMovementConfig", "name": "Bad",
         "data": {"_gravity": 5, "_diveVelocity": -2}},
        {"guid": "00000000000000000000000000000003", "type": "PlayerMovementConfig", "name": "NoDive", "data": {}}
    ])";
    plat::Engine engine;
    // The type must be registered before the check, which has to match the type name in the JSON
    // to the config class.
    player_model::register_types(engine.type_registry());
    std::vector<std::string> problems, warnings;
    for (const plat::ContentProblem& p : plat::check_content(engine, content.path())) {
        // Findings about other files are left out, so the counts below concern this asset file
        // alone.
        if (p.file != "catalog/movement.json") continue;
        (p.warning ? warnings : problems).push_back(p.problem);
    }
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Gravity must be below 0 (is 5): every jump would be NaN");
    ASSERT_EQ(warnings.size(), 1u) << "a dive that does not move down only looks wrong";
    EXPECT_NE(warnings[0].find("DiveVelocity is 0"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace zarn::tubeway2
