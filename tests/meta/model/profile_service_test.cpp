/*
 * Runs ProfileService against a scripted storage and a hand-driven clock, so that failures, retry
 * pauses and changes in the middle of a save can be played out step by step. The service owns one
 * live PlayerProfile: loading and resetting change its content but not the object, and saving
 * depends on its dirty flag. The last service test uses a memory storage shared by two services in
 * turn to play a restart.
 */
#include "meta/model/profile/profile_service.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/log/log_channel_console.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/profile/memory_profile_storage.hpp"
#include "meta/model/profile/profile_exceptions.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/async/async.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "support/revive_price_cases.hpp"

namespace zarn::tubeway2 {
namespace {

using namespace std::chrono_literals;
using plat::async::CancellationToken;
using plat::async::Task;

// A storage whose reads and writes do what the test says.
class ScriptedStorage final : public IProfileStorage {
public:
    // Runs on each read, so a test can return a profile or throw. Without a script the store holds
    // an empty profile.
    std::function<Profile()> read = [] { return Profile::Empty(); };
    bool failWrites = false;
    int writes = 0, deletes = 0, setAside = 0;
    Profile written;
    std::function<void()> duringWrite;

    // An exception from the script becomes a faulted task instead of leaving the call, so the
    // service meets it where it awaits the result.
    Task<Profile> Read(CancellationToken) override {
        try {
            return plat::async::from_result(read());
        } catch (...) {
            return plat::async::from_exception<Profile>(std::current_exception());
        }
    }
    Profile Read() override { return read(); }
    // Goes through the plain Write, so counters, hook and failure work the same for both forms.
    Task<> Write(const Profile& profile, CancellationToken) override {
        try {
            Write(profile);
            return plat::async::completed();
        } catch (...) {
            return plat::async::from_exception(std::current_exception());
        }
    }
    void Write(const Profile& profile) override {
        // Counted before anything can throw, so failed attempts are included; the retry test
        // relies on that.
        ++writes;
        // Runs before the profile is kept, so a test can change the live profile while a save is
        // under way.
        if (duringWrite) duringWrite();
        if (failWrites) throw plat::IOException("disk full");
        written = profile;
    }
    Task<> Delete(CancellationToken) override {
        ++deletes;
        return plat::async::completed();
    }
    void Delete() override { ++deletes; }
    Task<> SetAsideCorrupted(CancellationToken) override {
        ++setAside;
        return plat::async::completed();
    }
};

class ProfileServiceTest : public ::testing::Test {
protected:
    // Members are built in this order: the runtime needs the clock, and the service needs the
    // storage. Moving them would hand out objects that do not exist yet.
    plat::ManualClock clock;
    plat::async::Runtime runtime{clock};
    plat::ConsoleCapture console;
    std::shared_ptr<ScriptedStorage> storage = std::make_shared<ScriptedStorage>();
    ProfileService service{common::Log(std::make_shared<common::LogChannelConsole>("default", common::LogLevel::All)),
                           storage};
};

TEST_F(ProfileServiceTest, LoadingHandlesMissingCorruptAndFailingStores) {
    Profile stored = Profile::Empty();
    stored.Runs = 12;
    struct Case {
        const char* name;
        std::function<Profile()> read;
        bool fails;
        int runs;
        int setAside;
        // The exact lines the load must log, in order; empty means that it has to stay silent.
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"stored", [&] { return stored; }, false, 12, 0, {}},
        {"missing", []() -> Profile { throw ProfileNotFoundException("Profile not found"); }, false, 0, 0, {}},
        {"corrupt",
         []() -> Profile { throw ProfileCorruptedException("Failed to parse profile"); },
         false,
         0,
         1,
         {"Stored profile was invalid, deleting and initializing with empty profile.",
          "Error was: Failed to parse profile"}},
        {"unreadable", []() -> Profile { throw plat::IOException("permission denied"); }, true, 7, 0, {}},
    };
    for (const Case& c : cases) {
        console.clear();
        storage->setAside = 0;
        storage->read = c.read;
        // Gives each case a known start. A count of 7 afterwards means that the load left the
        // profile alone, while 0 means that it was emptied.
        service.PlayerProfile()->SetRuns(7);
        // SetRuns has just set the flag, and swapping the content does not clear it, so without
        // this line the last check of the loop would fail.
        service.PlayerProfile()->SetIsDirty(false);
        auto load = service.LoadOrInitialize({});
        // A missing or corrupt store still counts as a successful load with an empty profile.
        // Another error, such as the IOException, must reach the caller, since the stored data may
        // be intact.
        EXPECT_EQ(load.is_faulted(), c.fails) << c.name;
        EXPECT_EQ(service.PlayerProfile()->Runs(), c.runs) << c.name << ": a failed load leaves the profile as it was";
        EXPECT_EQ(storage->setAside, c.setAside) << c.name << ": a corrupt profile is kept aside, not destroyed";
        EXPECT_EQ(console.texts(), c.warnings) << c.name;
        EXPECT_FALSE(service.PlayerProfile()->IsDirty()) << c.name << ": loading does not mark the profile dirty";
        (void)load.exception();
    }
}

TEST_F(ProfileServiceTest, AFailedSaveStaysDirtyAndIsRetriedWithGrowingPauses) {
    auto& profile = *service.PlayerProfile();
    storage->failWrites = true;
    profile.SetRuns(1);
    service.WriteIfDirty();
    EXPECT_EQ(storage->writes, 1);
    EXPECT_TRUE(profile.IsDirty()) << "a failed save must not look like success";
    const std::vector<std::string> logged = console.texts();
    // Pins only the first line and asks for at least one more, leaving the wording of the error
    // details open.
    ASSERT_GE(logged.size(), 2u);
    EXPECT_EQ(logged[0], "Failed writing profile to storage");

    // The number of writes is the running total after the call. Counted from the first failure,
    // the retries fall at 5, 15 and 35 seconds: the calls at 1, 10 and 34 seconds come too early
    // and must not reach the storage.
    struct Step {
        plat::Duration advance;
        int writes;
    };
    // First pause 5 s, then 10 s, 20 s ...
    const Step steps[] = {{1s, 1}, {4s, 2}, {5s, 2}, {5s, 3}, {19s, 3}, {1s, 4}};
    for (const Step& s : steps) {
        clock.advance(s.advance);
        service.WriteIfDirty();
        EXPECT_EQ(storage->writes, s.writes) << "after " << plat::to_seconds(clock.monotonic()) << " s";
    }
    // A pause is still running after the fourth failure. It only holds back repeats of the same
    // save, so a fresh change gets through without moving the clock.
    profile.SetRuns(2);
    service.WriteIfDirty();
    EXPECT_EQ(storage->writes, 5) << "a new change tries at once";
    service.Write();
    EXPECT_EQ(storage->writes, 6) << "an explicit write tries at once";

    storage->failWrites = false;
    // Long enough for the pause in force to run out, so the next call tries again and this time
    // succeeds.
    clock.advance(61s);
    service.WriteIfDirty();
    EXPECT_FALSE(profile.IsDirty());
    EXPECT_EQ(storage->written.Runs, 2);
    service.WriteIfDirty();
    EXPECT_EQ(storage->writes, 7) << "nothing to write once saved";
}

TEST_F(ProfileServiceTest, AChangeDuringASaveKeepsTheProfileDirty) {
    auto& profile = *service.PlayerProfile();
    profile.SetRuns(1);
    storage->duringWrite = [&] { profile.SetRuns(2); };
    // The storage gets the state from before the hook ran, which is why 1 is written while the
    // live profile already says 2. Clearing the flag after this save without noticing the change
    // would lose the 2.
    auto write = service.Write({});
    EXPECT_TRUE(write.is_succeeded());
    EXPECT_EQ(storage->written.Runs, 1);
    EXPECT_TRUE(profile.IsDirty()) << "the change made while writing still needs saving";
    // Takes the hook away so that the second save runs without a further change and can leave the
    // profile clean.
    storage->duringWrite = nullptr;
    service.WriteIfDirty();
    EXPECT_EQ(storage->written.Runs, 2);
    EXPECT_FALSE(profile.IsDirty());
}

TEST_F(ProfileServiceTest, ResetDeletesAndEmptiesWithoutWriting) {
    auto& profile = *service.PlayerProfile();
    profile.SetRuns(5);
    const auto* before = service.PlayerProfile().get();
    service.Reset();
    EXPECT_EQ(storage->deletes, 1);
    EXPECT_EQ(storage->writes, 0);
    // Read through the reference taken before the reset, so code that holds on to the profile sees
    // the emptied values.
    EXPECT_EQ(profile.Runs(), 0);
    EXPECT_EQ(profile.Keys(), 3) << "a reset profile starts with three keys";
    EXPECT_EQ(service.PlayerProfile().get(), before) << "the live profile object stays the same";
    EXPECT_TRUE(profile.IsDirty())
        << "it was dirty before the reset, so the next WriteIfDirty writes the empty profile";
}

// The price stays paid whether the focus loss records the run again or only saves.
TEST_F(ProfileServiceTest, ReviveKeysSurviveRestart) {
    for (const bool recordedAgain : {true, false}) {
        for (const zarn::testing::RevivePriceCase& c : zarn::testing::kRevivePriceCases) {
            SCOPED_TRACE(::testing::Message()
                         << c.Name << (recordedAgain ? ", the run recorded again" : ", saved only"));
            // Plays the store that outlives the program: both services get the same one, and
            // nothing else passes between them.
            auto memory = std::make_shared<MemoryProfileStorage>();
            Profile stored = Profile::Empty();
            stored.Wallet = Profile::WalletArray{{common::DataTags::Currencies::Key, c.Banked}};
            memory->Write(stored);
            {
                ProfileService before(common::Log::Null(), memory);
                ASSERT_TRUE(before.LoadOrInitialize({}).is_succeeded());
                PlayerProfile& profile = *before.PlayerProfile();
                RunData run;
                run.Time = 5.0f;
                run.Keys = c.RunKeys;
                profile.UpdateFromRun(run, false);  // the revive offer
                // Saves the offer and clears the flag, so the save after the payment depends on
                // what happens from here on.
                before.WriteIfDirty();
                ASSERT_TRUE(profile.SpendKeysRunFirst(c.Price));  // the press
                // The run still reports its full keys. Recording it again must not give back the
                // ones just spent.
                if (recordedAgain) profile.UpdateFromRun(run, false);
                // In the saved-only round no other call follows the payment, so the price reaches
                // the store only if SpendKeysRunFirst marked the profile dirty.
                before.WriteIfDirty();  // the focus loss; then the kill
            }
            ProfileService after(common::Log::Null(), memory);
            ASSERT_TRUE(after.LoadOrInitialize({}).is_succeeded());
            // The new service knows nothing of the payment except what was stored, so settling the
            // run here shows whether the price was really saved.
            after.PlayerProfile()->AddIncompleteRun();
            EXPECT_EQ(after.PlayerProfile()->Keys(), c.KeysAfterRestart);
        }
    }
}

TEST(MemoryProfileStorage, KeepsTheLastWrittenProfile) {
    MemoryProfileStorage memory;
    // Reading before any write gives an empty profile instead of an error, and Delete returns to
    // that state.
    EXPECT_EQ(memory.Read(), Profile::Empty());
    Profile p = Profile::Empty();
    p.Runs = 3;
    memory.Write(p);
    EXPECT_EQ(memory.Read().Runs, 3);
    memory.Delete();
    EXPECT_EQ(memory.Read(), Profile::Empty());
}

}  // namespace
}  // namespace zarn::tubeway2
