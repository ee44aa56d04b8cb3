/*
 * Plays a small catalogue of two banks through AudioMiddleware and reads back instance states, bus
 * settings and the play log. Each test gets its own engine from Fixture. A bank has to be loaded
 * before instances of its events can be made, and an instance has to be started before it plays.
 * Time, fades, attached positions and the removal of ended instances move on only when the engine
 * is stepped, so many checks come in pairs, one before and one after a step.
 */
#include "platform/audio/audio_middleware.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/bank_catalog.hpp"
#include "platform/audio/bank_loader.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"

namespace plat::audio {
namespace {

constexpr const char* kCoin = "00000000000000000000000000000c01";
constexpr const char* kLoop = "00000000000000000000000000000c02";
constexpr const char* kMusic = "00000000000000000000000000000a01";

// Dereferences the parse result without a check, so the text must be a valid GUID, as the
// constants above are.
Guid guid(const char* text) { return *parse_guid(text); }

// The coin lasts 0.5 s and has no fade-out; the hover loop fades over 0.25 s. The frame counts in
// the playback state table depend on these numbers, so change them together.
void fill(AudioBankCatalog& c) {
    c.set_name("Test");
    c.buses = {"bus:/music", "bus:/sfx", "bus:/sfx/world-sfx"};
    c.banks = {
        {"Sfx",
         {{kCoin, "event:/coin", "bus:/sfx/world-sfx", 0.5f, false, 0.0f},
          {kLoop, "event:/hover", "bus:/sfx", 0.0f, true, 0.25f}}},
        {"Music", {{kMusic, "event:/music", "bus:/music", 0.0f, true, 1.0f}}},
    };
}

// Builds a fresh catalogue on each call, so a test can alter its own one without touching the
// shared one below.
std::unique_ptr<AudioBankCatalog> make_catalog() {
    auto c = std::make_unique<AudioBankCatalog>();
    fill(*c);
    return c;
}

// Built on the first call and kept until the program ends, so the reference given to each
// fixture's middleware outlives that fixture.
const AudioBankCatalog& catalog() {
    static const std::unique_ptr<AudioBankCatalog> c = make_catalog();
    return *c;
}

struct Fixture {
    Engine engine;
    // Must stay declared after engine: members are initialised in declaration order, and this
    // reference is obtained from the engine.
    AudioMiddleware& audio = AudioMiddleware::of(engine);
    Fixture() { audio.set_catalog(catalog()); }
};

TEST(AudioMiddleware, InstancesExistOnlyWhileTheirBankIsLoadedAndLoadsAreCounted) {
    Fixture f;
    EXPECT_FALSE(f.audio.create_instance(guid(kCoin)).valid()) << "bank not loaded";
    EXPECT_FALSE(f.audio.load_bank("Nope"));
    ASSERT_TRUE(f.audio.load_bank("Sfx"));
    // The second load raises the count to two, so one unload must leave the bank and its instances
    // in place.
    ASSERT_TRUE(f.audio.load_bank("Sfx"));
    EXPECT_FALSE(f.audio.create_instance(guid(kMusic)).valid()) << "its own bank is not loaded";
    EventInstance coin = f.audio.create_instance(guid(kCoin));
    ASSERT_TRUE(coin.valid());
    EXPECT_EQ(coin.event(), guid(kCoin));
    EXPECT_EQ(coin.playback_state(), PlaybackState::Stopped) << "made, not started";
    coin.start();

    EXPECT_TRUE(f.audio.unload_bank("Sfx"));
    EXPECT_TRUE(coin.valid()) << "one load is left";
    EXPECT_TRUE(f.audio.unload_bank("Sfx"));
    EXPECT_FALSE(f.audio.create_instance(guid(kCoin)).valid()) << "unloaded";
    EXPECT_TRUE(coin.valid()) << "until the audio phase";
    // A step of zero seconds still runs the audio phase, which is where instances of an unloaded
    // bank are ended.
    f.engine.step(0.0f);
    EXPECT_FALSE(coin.valid()) << "the last unload ends the bank's instances";
    EXPECT_EQ(coin.playback_state(), std::nullopt);
    EXPECT_TRUE(f.audio.instances().empty());
    EXPECT_FALSE(f.audio.unload_bank("Sfx")) << "not loaded";
    // The coin had been started, so ending it with its bank is logged as an immediate stop, not as
    // a fade-out.
    EXPECT_EQ(f.audio.play_log().back().kind, PlayLogEntry::Kind::Stop);
    EXPECT_TRUE(f.audio.play_log().back().immediate);

    f.audio.load_bank("Sfx");
    EventInstance again = f.audio.create_instance(guid(kCoin));
    again.start();
    f.audio.unload_bank("Sfx");
    // The bank is unloaded and loaded again before the next audio phase, so that phase finds it
    // loaded and leaves the instance alone.
    f.audio.load_bank("Sfx");
    f.engine.step(0.0f);
    EXPECT_TRUE(again.valid()) << "a reload within the frame keeps what plays";
}

TEST(AudioMiddleware, StartUpBanksAreLoadedWithTheCatalogue) {
    Fixture f;
    const std::unique_ptr<AudioBankCatalog> c = make_catalog();
    c->startup_banks = {"Music"};
    f.audio.set_catalog(*c);
    EXPECT_TRUE(f.audio.bank_loaded("Music"));
    EXPECT_FALSE(f.audio.bank_loaded("Sfx"));
}

// One row of the playback table. The 0.125 s frame is exact in binary, so four frames add up to
// exactly 0.5 s and two to exactly 0.25 s, with no rounding at the moment a sound ends.
struct StateCase {
    const char* name;
    const char* event;
    enum Action { None, FadeStop, HardStop } action;
    int frames_before;  // of 0.125 s, then the action, then the rest
    PlaybackState after_action;
    int frames_after;
    PlaybackState last;
};

TEST(AudioMiddleware, PlaybackStatesFollowLengthsAndFadeTimesInUnscaledTime) {
    // clang-format off
    const StateCase cases[] = {
        {"one-shot runs its length",        kCoin, StateCase::None,     3, PlaybackState::Playing,  1, PlaybackState::Stopped},
        {"one-shot stopped with fade-out",  kCoin, StateCase::FadeStop, 1, PlaybackState::Stopped,  0, PlaybackState::Stopped},
        {"loop plays on",                   kLoop, StateCase::None,     40, PlaybackState::Playing, 0, PlaybackState::Playing},
        {"loop fades out",                  kLoop, StateCase::FadeStop, 2, PlaybackState::Stopping, 1, PlaybackState::Stopping},
        {"loop fades out and ends",         kLoop, StateCase::FadeStop, 2, PlaybackState::Stopping, 2, PlaybackState::Stopped},
        {"loop stopped at once",            kLoop, StateCase::HardStop, 2, PlaybackState::Stopped,  0, PlaybackState::Stopped},
    };
    // clang-format on
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.audio.load_bank("Sfx");
        f.engine.set_time_scale(0.0f);  // game pause does not stop sound
        EventInstance i = f.audio.create_instance(guid(c.event));
        i.start();
        for (int n = 0; n < c.frames_before; ++n) f.engine.step(0.125f);
        if (c.action == StateCase::FadeStop) i.stop(StopMode::AllowFadeOut);
        if (c.action == StateCase::HardStop) i.stop(StopMode::Immediate);
        // Read with no step in between, so the stop itself has to change the state. The coin has
        // no fade-out and goes straight to Stopped, while the loop goes to Stopping.
        EXPECT_EQ(i.playback_state(), c.after_action);
        // The loop's 0.25 s fade takes two frames: after one it is still Stopping, after two it is
        // Stopped.
        for (int n = 0; n < c.frames_after; ++n) f.engine.step(0.125f);
        EXPECT_EQ(i.playback_state(), c.last);
    }
}

TEST(AudioMiddleware, AReleasedInstanceReadsInvalidAtOnceAndIsDestroyedOnceStopped) {
    Fixture f;
    f.audio.load_bank("Sfx");
    EventInstance loop = f.audio.create_instance(guid(kLoop));
    EventInstance copy = loop;
    loop.start();
    loop.release();
    EXPECT_FALSE(loop.valid());
    EXPECT_FALSE(copy.valid()) << "every handle of it";
    // A stop through a released handle must do nothing; the checks after the step find the loop
    // still Playing.
    loop.stop(StopMode::Immediate);
    f.engine.step(0.1f);
    ASSERT_EQ(f.audio.instances().size(), 1u) << "a released loop plays on";
    EXPECT_TRUE(f.audio.instances()[0].released);
    EXPECT_EQ(f.audio.instances()[0].state, PlaybackState::Playing);

    EventInstance coin = f.audio.create_instance(guid(kCoin));
    coin.start();
    coin.release();
    // This step covers the coin's whole 0.5 s, so the released coin ends and is removed, which
    // leaves the loop as the only instance.
    f.engine.step(0.5f);
    ASSERT_EQ(f.audio.instances().size(), 1u) << "the released one-shot ended and went";
    EXPECT_EQ(f.audio.instances()[0].event, guid(kLoop));

    EventInstance unstarted = f.audio.create_instance(guid(kCoin));
    unstarted.release();
    f.engine.step(0.0f);
    EXPECT_EQ(f.audio.instances().size(), 1u) << "a released instance never started goes too";
}

TEST(AudioMiddleware, BusesMuteAndTurnDownWhatIsBelowThemAndUnknownPathsAreNotFound) {
    Fixture f;
    EXPECT_FALSE(f.audio.bus("bus:/ambience").has_value());
    // Paths are matched in full, so a trailing slash makes a known bus unknown.
    EXPECT_FALSE(f.audio.bus("bus:/sfx/").has_value());
    Bus sfx = *f.audio.bus("bus:/sfx");
    Bus world = *f.audio.bus("bus:/sfx/world-sfx");
    Bus music = *f.audio.bus("bus:/music");
    // The master bus is found although the catalogue does not list it.
    ASSERT_TRUE(f.audio.bus("bus:/").has_value());

    sfx.set_mute(true);
    EXPECT_TRUE(sfx.muted());
    EXPECT_FALSE(world.muted()) << "its own setting";
    EXPECT_FALSE(world.audible()) << "silent through its parent";
    EXPECT_TRUE(music.audible());
    sfx.set_mute(false);
    sfx.set_volume(0.5f);
    world.set_volume(0.5f);
    // The effective volume multiplies the settings along the path: 0.5 for sfx times 0.5 for world
    // gives 0.25, while volume() still returns the bus's own 0.5.
    EXPECT_FLOAT_EQ(world.effective_volume(), 0.25f);
    EXPECT_FLOAT_EQ(world.volume(), 0.5f);
    f.audio.bus("bus:/")->set_mute(true);
    EXPECT_FALSE(music.audible()) << "the master silences all";
    // With the master and sfx both unmuted again, the mute set on world further down is the one
    // cause of the silent coin.
    f.audio.bus("bus:/")->set_mute(false);

    music.set_mute(true);
    f.audio.set_catalog(catalog());
    EXPECT_TRUE(f.audio.bus("bus:/music")->muted()) << "settings of buses that stay are kept";

    f.audio.load_bank("Sfx");
    EventInstance coin = f.audio.create_instance(guid(kCoin));
    // Muted before the start, because the log entry records whether the sound was audible when it
    // started.
    world.set_mute(true);
    coin.start();
    EXPECT_FALSE(f.audio.play_log().back().audible) << "the log says it started on a silent bus";
}

TEST(AudioMiddleware, ThePlayLogRecordsStartsPitchesAndStopsWithBusAndTimeAndAttachedSoundsFollow) {
    Fixture f;
    f.audio.load_bank("Sfx");
    SceneObject& player = f.engine.create_object("Player");
    EventInstance coin = f.audio.create_instance(guid(kCoin));
    coin.set_3d(Vec3(1, 2, 3));
    // Attaching does not move the sound at once: it keeps the position from set_3d until the next
    // audio phase copies the object's position.
    coin.attach(player.transform());
    coin.set_pitch(1.5f);
    coin.start();
    EXPECT_EQ(coin.position(), Vec3(1, 2, 3));
    player.transform().set_position(Vec3(0, 0, 10));
    // Half of the coin's 0.5 s, so it is still playing when it is stopped, and the stop is logged
    // at 0.25.
    f.engine.step(0.25f);
    EXPECT_EQ(coin.position(), Vec3(0, 0, 10)) << "follows from the audio phase";
    coin.stop(StopMode::AllowFadeOut);
    coin.stop(StopMode::AllowFadeOut);

    const auto& log = f.audio.play_log();
    // The three entries are the pitch, the start and the first stop. The pitch is logged although
    // the sound had not started, and neither placing nor attaching adds an entry.
    ASSERT_EQ(log.size(), 3u) << "a second stop of a stopped sound is not logged";
    EXPECT_EQ(log[0].kind, PlayLogEntry::Kind::Pitch);
    EXPECT_FLOAT_EQ(log[0].pitch, 1.5f);
    EXPECT_EQ(log[1].kind, PlayLogEntry::Kind::Start);
    EXPECT_EQ(log[1].bus, "bus:/sfx/world-sfx");
    EXPECT_EQ(log[1].event_name, "event:/coin");
    EXPECT_DOUBLE_EQ(log[1].time, 0.0);
    EXPECT_EQ(log[2].kind, PlayLogEntry::Kind::Stop);
    // The flag follows the requested stop mode: this stop allowed a fade-out, even though the coin
    // has none and ended at once.
    EXPECT_FALSE(log[2].immediate);
    EXPECT_DOUBLE_EQ(log[2].time, 0.25);
    EXPECT_EQ(log[2].instance, log[1].instance);
}

// Each row spoils one thing in an otherwise valid catalogue and names a piece of text that the
// error message must contain.
TEST(AudioMiddleware, ACatalogueWithProblemsIsRefusedNamingThemAndTheOldOneStays) {
    // clang-format off
    const struct { const char* name; void (*spoil)(AudioBankCatalog&); const char* problem; } cases[] = {
        {"bad GUID",       [](AudioBankCatalog& c) { c.banks[0].events[0].guid = "xyz"; },        "no valid GUID"},
        {"null GUID",      [](AudioBankCatalog& c) { c.banks[0].events[0].guid = std::string(32, '0'); }, "no valid GUID"},
        {"repeated GUID",  [](AudioBankCatalog& c) { c.banks[1].events[0].guid = kCoin; },        "repeats GUID"},
        {"unknown bus",    [](AudioBankCatalog& c) { c.banks[0].events[0].bus = "bus:/ui"; },    "unknown bus 'bus:/ui'"},
        {"bus not a path", [](AudioBankCatalog& c) { c.buses.push_back("sfx"); },                "not a path"},
        {"bank twice",     [](AudioBankCatalog& c) { c.banks[1].name = "Sfx"; },                  "listed twice"},
        {"negative fade",  [](AudioBankCatalog& c) { c.banks[0].events[1].fade_out = -1.0f; },    "negative fade-out"},
        {"unknown start",  [](AudioBankCatalog& c) { c.startup_banks = {"Master"}; },             "start-up bank 'Master'"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Loaded before the bad catalogue is offered, so the checks at the end can show that a
        // refusal leaves loaded banks and their events usable.
        f.audio.load_bank("Sfx");
        const std::unique_ptr<AudioBankCatalog> bad = make_catalog();
        c.spoil(*bad);
        try {
            f.audio.set_catalog(*bad);
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentException& e) {
            EXPECT_NE(e.message().find(c.problem), std::string::npos) << e.message();
        }
        EXPECT_TRUE(f.audio.bank_loaded("Sfx"));
        EXPECT_TRUE(f.audio.create_instance(guid(kCoin)).valid());
    }
}

TEST(BankLoader, LoadsAndUnloadsItsListTogetherAndUnloadsWhenDestroyed) {
    Fixture f;
    SceneObject& object = f.engine.create_object("BankLoader");
    BankLoader& loader = object.add_component<BankLoader>();
    // The unknown name stands in the middle on purpose: Music comes after it and must still be
    // loaded.
    loader.banks = {"Sfx", "Missing", "Music"};
    EXPECT_FALSE(loader.loaded());
    loader.load();
    EXPECT_TRUE(loader.loaded());
    EXPECT_TRUE(f.audio.bank_loaded("Sfx"));
    EXPECT_TRUE(f.audio.bank_loaded("Music"));
    loader.unload();
    EXPECT_FALSE(f.audio.bank_loaded("Music"));
    // A second unload with nothing loaded must be accepted and leave the loader unloaded.
    loader.unload();
    EXPECT_FALSE(loader.loaded());

    loader.banks = {"Music"};
    loader.load();
    // The loader still holds Music here, so destroying its object has to give the bank back; this
    // is checked after a step.
    f.engine.destroy(object);
    f.engine.step(0.0f);
    EXPECT_FALSE(f.audio.bank_loaded("Music"));
}

}  // namespace
}  // namespace plat::audio
