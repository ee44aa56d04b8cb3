/*
 * Exercises the registry of log channels together with the settings that can override a channel's
 * level. A level asked for in code applies when a name is first registered, unless the shipped or
 * persistent settings file lists that name; the persistent entry beats the shipped one. Registry
 * and settings are static state, so the fixture resets both around each of its tests.
 */
#include "core/log/log_channels.hpp"

#include <gtest/gtest.h>

#include "core/log/log.hpp"
#include "core/log/log_channel_console.hpp"
#include "core/log/log_channel_settings.hpp"
#include "core/settings/settings.hpp"
#include "platform/base/console.hpp"
#include "platform/sys/fs.hpp"
#include "support/temp_folder.hpp"

namespace zarn::common {
namespace {

class LogChannelsTest : public ::testing::Test {
protected:
    // Settings are pointed at the temporary folders before the registry is emptied, so channels
    // created by a test take their levels from that test's files.
    LogChannelsTest() {
        plat::sys::fs::create_directories(package / "settings");
        Settings::Configure(data.path(), plat::PackageFiles(package.path()));
        LogChannels::Reset();
    }
    // Runs before the members are destroyed, so the static state lets go of the folders while they
    // still exist.
    ~LogChannelsTest() override {
        LogChannels::Reset();
        Settings::Reset();
    }

    zarn::testing::TempFolder data;
    zarn::testing::TempFolder package;
    plat::ConsoleCapture console;
};

TEST_F(LogChannelsTest, ShippedAndPersistentLevelsMergeByChannel) {
    plat::sys::fs::write_all_atomic(package / "settings" / "zarn.logging.channels.json",
                                    R"({"Levels": {"level_generation": 0, "http": 1}})");
    plat::sys::fs::create_directories(data / "settings");
    plat::sys::fs::write_all_atomic(data / "settings" / "zarn.logging.channels.json", R"({"Levels": {"http": 15}})");

    // Code asks for 7, but the shipped file says 0 for this channel, so the error below must not
    // reach the console.
    Log levelGeneration(LogChannels::Console("level_generation", static_cast<LogLevel>(7)));
    levelGeneration.Error("not even errors");
    EXPECT_TRUE(console.lines().empty()) << "the shipped file silences the channel";
    EXPECT_EQ(LogChannels::Console("http", LogLevel::Error)->Level(), static_cast<LogLevel>(15))
        << "the persistent file replaces the shipped level of the same channel";
    LogLevel registered;
    ASSERT_TRUE(LogChannels::TryGetRegisteredLevel("level_generation", registered));
    // The registered level is the one given in code, 7, and not the 0 in effect from the file.
    EXPECT_EQ(registered, static_cast<LogLevel>(7));
}

TEST_F(LogChannelsTest, ANameIsRegisteredOnce) {
    auto first = LogChannels::Console("game", LogLevel::Error);
    EXPECT_EQ(LogChannels::Console("game", LogLevel::All), first) << "the level argument is then ignored";
    EXPECT_EQ(first->Level(), LogLevel::Error);
    // Built directly, so the registry does not know this object although its name is taken.
    auto second = std::make_shared<LogChannelConsole>("game", LogLevel::All);
    EXPECT_EQ(LogChannels::Register(second), second) << "returned unchanged";
    EXPECT_EQ(LogChannels::Console("game", LogLevel::None), first) << "and not registered";
}

TEST(LogChannelSettings, MergeAndLookup) {
    LogChannelSettings base;
    LogLevel level;
    // Default settings have no level for a name, and the lookup reports that by returning false.
    EXPECT_FALSE(base.TryGetLevel("x", level));
    LogChannelSettings file;
    file.Levels = std::map<std::string, LogLevel>{{"x", LogLevel::Warning}};
    base.MergeSettings(file);
    ASSERT_TRUE(base.TryGetLevel("x", level));
    EXPECT_EQ(level, LogLevel::Warning);
    EXPECT_FALSE(base.TryGetLevel("y", level));
}

}  // namespace
}  // namespace zarn::common
