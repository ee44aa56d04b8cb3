/*
 * Builds the game's systems and the default bootstrap sequence from placeholder configuration,
 * then checks which configurations are refused and in what order things are put together.
 * References() supplies a complete set of references, and each refusal test spoils one part of it.
 * The test that initializes the systems also needs real assets, which AddReferencedAssets stores
 * under the ids that References() names. The sequence test looks only at the structure of the
 * stages and runs none of the items.
 */
#include "bootstrap/game_systems_builder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/bootstrapping.hpp"
#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/framework/bootstrap_sequence.hpp"
#include "bootstrap/framework/bootstrap_stage.hpp"
#include "bootstrap/framework/game_systems_runner.hpp"
#include "core/register_types.hpp"
#include "level/model/register_types.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "presentation/model/register_types.hpp"

namespace zarn::tubeway2 {
namespace {

GameReferences References() {
    GameReferences r;
    // The entries carry only asset ids. Building the systems works without the assets behind them,
    // as the time scale test shows by adding none to its harness.
    r.LevelSchedulerConfigs.push_back(
        {"Placeholder", plat::AssetReference<LevelSchedulerConfig>("0123456789abcdef0123456789abcdef")});
    r.ThemeConfigs.push_back({"Placeholder", plat::AssetReference<ThemeConfig>("fedcba9876543210fedcba9876543210")});
    // Static because the result holds plain pointers to both configs, which must outlive this
    // call. All callers share the two objects, so a test that needs other values points to a
    // config of its own instead of changing these.
    static PlayerMovementConfig movement;
    static AudioConfig audio;
    r.PlayerMovementConfig = &movement;
    r.AudioConfig = &audio;
    return r;
}

TEST(GameSystemsBuilder, EmptySchedulerOrThemeListsAreConfigurationErrors) {
    plat::testing::EngineHarness harness;
    Services services;
    GameReferences noSchedulers = References();
    // Only one list is emptied at a time, so each expected exception belongs to that list alone.
    noSchedulers.LevelSchedulerConfigs.clear();
    EXPECT_THROW(GameSystemsBuilder().Build(services, noSchedulers), plat::InvalidOperationException);
    GameReferences noThemes = References();
    noThemes.ThemeConfigs.clear();
    EXPECT_THROW(GameSystemsBuilder().Build(services, noThemes), plat::InvalidOperationException);
}

TEST(GameSystemsBuilder, TheMovementNeedsAUsableConfiguration) {
    plat::testing::EngineHarness harness;
    Services services;
    GameReferences none = References();
    none.PlayerMovementConfig = nullptr;
    EXPECT_THROW(GameSystemsBuilder().Build(services, none), plat::InvalidOperationException);
    PlayerMovementConfig noGravity;
    // All other fields keep their defaults, and a default config is accepted by the tests below,
    // so the zero gravity alone accounts for the refusal.
    noGravity._gravity = 0.0f;
    GameReferences unusable = References();
    unusable.PlayerMovementConfig = &noGravity;
    EXPECT_THROW(GameSystemsBuilder().Build(services, unusable), plat::InvalidOperationException)
        << "every jump would be NaN";
}

TEST(GameSystemsBuilder, TheTimeScaleIsHandedToTheEngineLastInTheEarlyGroup) {
    // Declared first and so destroyed last: the systems go before the services, and the engine
    // after both.
    plat::testing::EngineHarness harness;
    Services services;
    auto systems = GameSystemsBuilder().Build(services, References());
    const auto early = systems->Early().Run->all_systems();
    // Calling back() on an empty vector is undefined, so the test stops here if the group has no
    // systems.
    ASSERT_FALSE(early.empty());
    EXPECT_EQ(early.back()->system_name(), "TimeScaleSystem");
}

// An engine whose catalog holds the scheduler and theme that References() names, as the states
// load them.
plat::testing::HarnessOptions WithReferencedAssets() {
    plat::testing::HarnessOptions options;
    // The harness takes its options at construction, so the types are registered this way before
    // AddReferencedAssets names them as text, such as "ThemeConfig".
    options.register_types = [](plat::TypeRegistry& r) {
        plat::register_render_types(r);
        common::register_types(r);
        level_model::register_types(r);
        presentation_model::register_types(r);
    };
    return options;
}

void AddReferencedAssets(plat::testing::EngineHarness& harness) {
    // Asks References() again instead of repeating the ids, so the stored assets and the
    // references given to the builder cannot drift apart.
    const GameReferences references = References();
    plat::testing::ContentBuilder content(harness.catalog());
    content.asset("LevelSchedulerConfig", "Placeholder", "{}",
                  references.LevelSchedulerConfigs.front().Reference.guid());
    // The least a theme needs to be put in place: a light and base shader values.
    const std::string light = content.template_asset(
        plat::testing::ObjectNode("Light").child(plat::testing::ObjectNode("Sun").component("Light")));
    const std::string base = content.asset("GlobalShaderConfig", "Base");
    // The light and the base config have to be created first, because their ids are spliced into
    // this JSON. Each raw string piece ends or begins at the quote around an id.
    content.asset("ThemeConfig", "Placeholder",
                  R"({"_lightPrefab": {"asset": ")" + light +
                      R"("}, "_globalShaderConfigs": [{"Tag": 0, "Config": {"asset": ")" + base + R"("}}]})",
                  references.ThemeConfigs.front().Reference.guid());
}

TEST(GameSystemsBuilder, WithoutTheMainMenuHomeMovesOnAtOnce) {
    plat::testing::EngineHarness harness(WithReferencedAssets());
    AddReferencedAssets(harness);
    Services services;
    // The callback receives the builder so that it can switch the main menu off for this build
    // only.
    auto systems =
        GameSystemsBuilder::Build(services, References(), [](GameSystemsBuilder& b) { b.EnableMainMenu = false; });
    auto init = systems->Initialize(GameState::None);
    // Completing is not the same as succeeding: a failed task is complete as well. The second
    // check therefore looks at the result and prints the message of the exception.
    ASSERT_TRUE(harness.complete(init));
    ASSERT_TRUE(init.is_succeeded()) << plat::message_of(init.exception());
    GameSystemsRunner::Run(systems);
    EXPECT_TRUE(harness.until([&] { return systems->States().Current() == GameState::HomeToRun; }, 30))
        << "None, then Home, which hands over to HomeToRun on its first frame";
}

// Without a set seed the track comes from the clock it is given, so that the virtual clock of a
// headless run gives the same track each time.
TEST(GameSystemsBuilder, TheClockSeedIsTheMillisecondPartOfTheGivenClock) {
    plat::ManualClock clock;
    EXPECT_EQ(ClockMilliseconds(clock), 0) << "the manual clock starts on a whole second";
    // 61,234 ms are 61 whole seconds and 234 ms, and only the 234 remains.
    clock.advance(std::chrono::milliseconds(61'234));
    EXPECT_EQ(ClockMilliseconds(clock), 234);
    // The clock now stands 61,234.999 ms after its start. Rounding would give 235; cutting off
    // gives 234.
    clock.advance(std::chrono::microseconds(999));
    EXPECT_EQ(ClockMilliseconds(clock), 234) << "whole milliseconds only";
}

TEST(Bootstrapping, TheDefaultSequenceStartsWithInitializeAndEndsWithThePreloads) {
    plat::testing::EngineHarness harness;
    const auto sequence = Bootstrapping::MakeDefaultSequence(std::make_shared<Services>(), References(), false);
    ASSERT_EQ(sequence->ID(), "ROOT");
    const auto& stages = sequence->Stages();
    // Six stages are enough for the indexed reads up to stages[5]. The exact count of eight is
    // checked further down, before stages[6] is read.
    ASSERT_GE(stages.size(), 6u);
    EXPECT_EQ(stages.front()->ID(), "initialize");
    // The error dialogue loads beside the other first items, after the texts it shows.
    const auto* initialize = dynamic_cast<const BootstrapStage*>(stages.front().get());
    // The casts check the kind of node as well as its presence, as dynamic_cast gives null for
    // another type. It matters whether a node is a BootstrapStage or a BootstrapSequence, since
    // only the latter stands for items that follow one another.
    ASSERT_NE(initialize, nullptr);
    std::vector<std::string> first;
    for (const auto& item : initialize->Stages()) first.push_back(item->ID());
    const auto localization = std::find(first.begin(), first.end(), "localization");
    const auto errorpopup = std::find(first.begin(), first.end(), "errorpopup");
    ASSERT_NE(errorpopup, first.end()) << "\"errorpopup\" is in \"initialize\"";
    // Also fails when "localization" is missing: find then returns end(), which does not lie
    // before the position of "errorpopup".
    EXPECT_LT(localization, errorpopup);
    EXPECT_EQ(stages[1]->ID(), "preload-begin");
    // The gamedata update runs before everything that waits for it.
    const auto* update = dynamic_cast<const BootstrapStage*>(stages[2].get());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->ID(), "update");
    // Exactly one item, which also makes the front() below valid.
    ASSERT_EQ(update->Stages().size(), 1u);
    EXPECT_EQ(update->Stages().front()->ID(), "citadel");
    // The environment and the gamedata load beside each other, before the player's items.
    const auto* servicesStage = dynamic_cast<const BootstrapStage*>(stages[3].get());
    ASSERT_NE(servicesStage, nullptr);
    EXPECT_EQ(servicesStage->ID(), "services");
    // Both children are sequences: "meta" and "gamedata" may overlap, while the items inside each
    // keep their order.
    ASSERT_EQ(servicesStage->Stages().size(), 2u);
    const auto* meta = dynamic_cast<const BootstrapSequence*>(servicesStage->Stages().front().get());
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->ID(), "meta");
    std::vector<std::string> metaItems;
    for (const auto& item : meta->Stages()) metaItems.push_back(item->ID());
    EXPECT_EQ(metaItems, (std::vector<std::string>{"environment", "auth"}))
        << "the account belongs to the environment picked before it";
    const auto* gamedata = dynamic_cast<const BootstrapSequence*>(servicesStage->Stages()[1].get());
    ASSERT_NE(gamedata, nullptr);
    EXPECT_EQ(gamedata->ID(), "gamedata");
    ASSERT_EQ(gamedata->Stages().size(), 1u);
    EXPECT_EQ(gamedata->Stages().front()->ID(), "load");
    const auto* player = dynamic_cast<const BootstrapSequence*>(stages[4].get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->ID(), "player");
    ASSERT_FALSE(player->Stages().empty());
    EXPECT_EQ(player->Stages().front()->ID(), "profile") << "the profile is loaded first in the player sequence";
    // The consent answers go into the loaded profile, one question after another.
    ASSERT_EQ(player->Stages().size(), 2u);
    const auto* consent = dynamic_cast<const BootstrapSequence*>(player->Stages()[1].get());
    ASSERT_NE(consent, nullptr) << "\"consent\" is a sequence after \"profile\"";
    EXPECT_EQ(consent->ID(), "consent");
    std::vector<std::string> questions;
    for (const auto& node : consent->Stages()) {
        questions.push_back(node->ID());
        const auto* item = dynamic_cast<const BootstrapItem*>(node.get());
        // A nested stage or sequence among the questions would give null here, so each one has to
        // be a plain item.
        ASSERT_NE(item, nullptr) << node->ID();
        EXPECT_TRUE(item->WaitForUserInput()) << node->ID() << " waits for the player";
        EXPECT_EQ(item->Contribution(), 1u) << node->ID();
    }
    EXPECT_EQ(questions, (std::vector<std::string>{"age", "data", "ads"}));
    // With eight stages, back() is stages[7], directly after "user-attribution". Together with the
    // checks above, this fixes the position of every top-level stage.
    ASSERT_EQ(stages.size(), 8u);
    EXPECT_EQ(stages[5]->ID(), "analytics");
    EXPECT_EQ(stages[6]->ID(), "user-attribution") << "attribution starts with the account and consent known";
    EXPECT_EQ(stages.back()->ID(), "preload-end");
}

}  // namespace
}  // namespace zarn::tubeway2
