#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hashing/deterministic_randomizer.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "shipped_content_options.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Scenery that cannot fill a stretch leaves it bare; the shipped district must never do that.
TEST(ShippedTheme, EverySubDistrictFillsAnyLevelChunkExactly) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    plat::LoadHandle<ThemeConfig> handle = harness.catalog().load<ThemeConfig>(plat::AssetKey("theme_harbour"));
    ThemeConfig* theme = handle.wait_for_completion();
    ASSERT_NE(theme, nullptr) << handle.error();
    ASSERT_NE(theme->Skyline(), nullptr);
    EnvironmentDistrict* district = theme->EnvironmentDistrict();
    ASSERT_NE(district, nullptr);
    ASSERT_GE(district->SubDistrictCount(), 2);

    plat::testing::LogCapture log;
    LevelGenerationComponent level;
    level.Randomizer =
        std::make_shared<common::DeterministicRandomizer>(std::make_shared<std::vector<std::int32_t>>(4, 0), 3);
    for (std::int32_t units = 1; units <= 8; ++units) {
        auto chunk = plat::SceneObject::create_detached("Chunk");
        auto& data = chunk->add_component<LevelChunkData>();
        plat::SceneObject& anchor = chunk->create_child("End");
        anchor.transform().set_local_position({0.0f, 0.0f, 30.0f * static_cast<float>(units)});
        data._endAnchor = &anchor.transform();
        level.LastSpawned = plat::Handle<LevelChunkData>(data);
        for (const plat::Handle<EnvironmentSubDistrict>& sub : district->_subDistricts) {
            std::vector<EnvironmentChunk> scenery;
            sub->GetChunks(level, scenery);
            std::int32_t laid = 0;
            for (const EnvironmentChunk& piece : scenery) {
                EXPECT_TRUE(piece.HasChunkData()) << sub->owner().name() << " leaves a gap in " << units << " units";
                laid += piece.ChunkUnits;
            }
            EXPECT_EQ(laid, units) << sub->owner().name();
        }
    }
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 0u);
    harness.catalog().release(handle);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
