// The shipped game with its main menu: the active theme's banks are loaded and its background
// music plays at home, on the middleware's music bus.
#include <gtest/gtest.h>

#include "platform/audio/audio_middleware.hpp"
#include "platform/testing/engine_harness.hpp"
#include "shipped_content_options.hpp"
#include "shipped_game.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(HomeMusic, TheThemesBanksLoadAndItsBackgroundMusicPlaysAtHome) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    Services services;
    auto systems = StartShippedGame(harness, services);
    ASSERT_NE(systems, nullptr);
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::Home; }, 300));
    harness.frames(2);
    plat::audio::AudioMiddleware& audio = plat::audio::AudioMiddleware::of(harness.engine());
    // The harbour theme's banks (content/catalog/game/themes/theme_harbour.json).
    EXPECT_TRUE(audio.bank_loaded("Harbour_Music"));
    EXPECT_TRUE(audio.bank_loaded("Harbour_Ambience"));
    EXPECT_TRUE(audio.bank_loaded("Master"));
    const plat::audio::Guid home = *plat::audio::parse_guid("a3c1e2d4b5f60718293a4b5c6d7e8f01");
    int playing = 0;
    for (const auto& instance : audio.instances())
        playing += instance.event == home && instance.state == plat::audio::PlaybackState::Playing;
    EXPECT_EQ(playing, 1) << "the background music";
    EXPECT_TRUE(audio.bus("bus:/music")->audible());
}

}  // namespace
}  // namespace zarn::tubeway2
