/*
 * Drives the citadel service through whole updates and single steps against a scripted service and
 * a temporary data folder, then checks which gamedata key is current and what is on disk. An
 * update runs UpdateManifest, StageGamedataUpdate and ApplyGamedataUpdate in that order, and the
 * last one writes the pinned file that later loads follow. Tests often build a second service over
 * the same folder, so that what it knows can only have come from disk. The last two tests need no
 * fixture: they cover the null service and the reading of addresses from a client manifest.
 */
#include "backend/citadel/default_citadel_service.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/citadel/citadel_update_helper.hpp"
#include "backend/citadel/default_citadel_service_wrapper.hpp"
#include "backend/model/citadel_extensions.hpp"
#include "backend/model/i_citadel_service.hpp"
#include "citadel_client_fixture.hpp"

namespace zarn::citadel {
namespace {

namespace fs = std::filesystem;
using plat::async::Task;
using testing::MadeSet;

// The fixture has the same name as the class under test and hides it here, so the helpers must
// spell out zarn::citadel::DefaultCitadelService to mean the real one.
class DefaultCitadelService : public testing::CitadelClientTest {
protected:
    const fs::path configuration = data / "citadel" / "configuration";

    // Offers a key only. The files of the set have to be served separately with ServeSet, or a
    // stage has nothing to fetch.
    void Offer(const std::string& gamedata) { service.ServeClientManifest(ClientManifestText("served", gamedata)); }
    // Writes the pinned file by hand, without an experiment, which is why Current reports
    // "none/none" after it. Both values go into the JSON unescaped, so they must not contain
    // quotes or backslashes.
    void Pin(const std::string& version, const std::string& key) {
        testing::WriteText(configuration / "pinned", R"({"version":")" + version + R"(","key":")" + key + R"("})");
    }

    struct Signals {
        bool manifest, gamedata;
    };
    // One update as start-up runs it; both signals must have ended.
    Signals Update(const std::shared_ptr<zarn::citadel::DefaultCitadelService>& citadel) {
        plat::async::TaskCompletionSource<bool> manifest, gamedata;
        const auto update = common::CitadelUpdateHelper::UpdateClientManifestAndGamedata(
            common::Logs::Citadel(), std::make_shared<common::DefaultCitadelServiceWrapper>(citadel), manifest,
            gamedata, {});
        EXPECT_TRUE(testing::Finish(runtime, update));
        // The update task succeeds even when the gamedata part fails; such a failure shows only as
        // a false gamedata signal and in the log.
        EXPECT_TRUE(update.is_succeeded());
        // Checked before the results are read below, because an update that left a signal open
        // would have no result to give.
        EXPECT_TRUE(manifest.task().is_done() && gamedata.task().is_done());
        return {manifest.task().result(), gamedata.task().result()};
    }
    // Joins origin, key and experiment into one text, so that a single comparison covers all
    // three. A key without an experiment ends in "none/none", which differs from the real
    // "default/default".
    std::string Current(const std::shared_ptr<zarn::citadel::DefaultCitadelService>& citadel) {
        const auto current = Await(citadel->ReadCurrentGamedataKey({}));
        return std::string(plat::enum_name(current.Origin)) + " " + current.Key + " " +
               current.Experiment.value_or(ClientExperiment("none", "none")).ToString();
    }
    // Everything the service was asked for except the client manifest, so gamedata manifests and
    // objects together. An update always may ask for the client manifest again, and that must not
    // count as a download of gamedata.
    std::size_t GamedataRequests() const { return service.TotalCount() - service.Count(service.ClientManifestPath()); }
};

TEST_F(DefaultCitadelService, AnUpdatePinsTheOfferedSetAndTheNextLoadUsesIt) {
    service.ServeSet(served.Folder);
    Offer(served.Key);
    auto citadel = Build();
    // Before the update nothing is pinned, so the shipped set is current; this proves that the
    // change seen below comes from the update.
    EXPECT_EQ(Current(citadel), "Static " + shipped.Key + " default/default");
    const Signals signals = Update(citadel);
    EXPECT_TRUE(signals.manifest);
    EXPECT_TRUE(signals.gamedata);
    EXPECT_EQ(Current(citadel), "Pinned " + served.Key + " default/default");
    GamedataWithMetaInformation loaded = Await(citadel->LoadGamedataWithMetaInformation({}));
    EXPECT_EQ(loaded.Origin, GamedataOrigin::Pinned);
    // The version and the third object, gamma, belong to the served set, so the load did not fall
    // back to the shipped one.
    EXPECT_EQ(loaded.Set.Manifest.Version, "2");
    ASSERT_EQ(loaded.Objects.Objects().size(), 3u);
    EXPECT_EQ(testing::Text(*loaded.Objects["gamma"]->Stream), "[30]");
    EXPECT_EQ(Files("gamedata/manifest"), std::vector<std::string>{served.Key}) << "pruned to the pinned set";
}

TEST_F(DefaultCitadelService, ThePinnedKeyOfferedAgainIsNoUpdateAndDownloadsNothing) {
    service.ServeSet(served.Folder);
    Offer(served.Key);
    ASSERT_TRUE(Update(Build()).gamedata);
    // Taken after the first update has fetched the set, so that any further gamedata request shows
    // as a difference.
    const std::size_t before = GamedataRequests();
    logs.clear();
    // A newly built service has no memory of the first update and must recognise the offered key
    // from the pinned file.
    const Signals again = Update(Build());
    EXPECT_TRUE(again.manifest);
    // The signal tells that the gamedata is ready, not that something was downloaded, so it is
    // true here as well.
    EXPECT_TRUE(again.gamedata);
    EXPECT_TRUE(logs.contains("No gamedata update available"));
    EXPECT_EQ(GamedataRequests(), before);
}

TEST_F(DefaultCitadelService, TheCurrentKeyIsForcedThenOverrideThenAPinOfThisVersionThenShipped) {
    // Never served or stored: this test asks only for the current key, which needs no set behind
    // it.
    const MadeSet other = testing::MakeSet(folder / "sets" / "other", "7", {{"alpha", "[7]"}});
    struct Case {
        const char* name;
        bool forced;
        std::string override;    // "-": none
        std::string pinVersion;  // empty: no pin
        std::string expected;
    };
    // The rows add one source at a time, so each shows which source wins over the ones before. The
    // last row forces the shipped key, so only the word "Forced" tells it apart from the "Static"
    // fallback.
    const Case cases[] = {
        {"nothing", false, "-", "", "Static " + shipped.Key},
        {"a pin of this version", false, "-", "1.0", "Pinned " + served.Key},
        {"a pin of another version", false, "-", "0.9", "Static " + shipped.Key},
        {"an override beats the pin", false, other.Key, "1.0", "Override " + other.Key},
        {"an empty override is ignored", false, "", "1.0", "Pinned " + served.Key},
        {"forced beats the override", true, other.Key, "1.0", "Forced " + shipped.Key},
    };
    for (const Case& c : cases) {
        // Overrides and pins last on disk, so a row would otherwise inherit those of the row
        // before it.
        fs::remove_all(data);
        DefaultCitadelSettings settings = Settings();
        if (c.forced) settings.ForcedGamedataReference = shipped.Key;
        auto citadel = Build(settings);
        // Written after the service is built, so the row also needs the pin to be read when the
        // key is asked for.
        if (!c.pinVersion.empty()) Pin(c.pinVersion, served.Key);
        // "-" makes no call at all, while an empty text does call SetOverride with an empty
        // reference. The two are different cases and both must leave the pin in force.
        if (c.override != "-") {
            GamedataReference reference;
            reference.Reference = c.override;
            ASSERT_EQ(Outcome(citadel->SetOverride(reference, {})), "ok") << c.name;
        }
        const auto current = Await(citadel->ReadCurrentGamedataKey({}));
        EXPECT_EQ(std::string(plat::enum_name(current.Origin)) + " " + current.Key, c.expected) << c.name;
    }
}

TEST_F(DefaultCitadelService, AForcedSetIsStagedAndPinnedByEveryUpdateAndPulledByEveryLoad) {
    service.ServeSet(served.Folder);
    // The service offers the shipped key, yet each step below must work on the forced one.
    Offer(shipped.Key);
    DefaultCitadelSettings settings = Settings();
    settings.ForcedGamedataReference = served.Key;
    // In the second run the pinned file already names the forced key. Without forcing that would
    // be no update, but here it is still reported, staged and applied.
    for (int run = 0; run < 2; ++run) {
        auto citadel = Build(settings);
        const auto update = Await(citadel->UpdateManifest({}));
        EXPECT_TRUE(update.UpdateAvailable) << run;
        EXPECT_EQ(Outcome(citadel->StageGamedataUpdate({})), "ok") << run;
        EXPECT_EQ(Outcome(citadel->ApplyGamedataUpdate({})), "ok") << run;
        EXPECT_EQ(testing::ReadText(configuration / "pinned"),
                  R"({"version":"1.0","key":")" + served.Key +
                      R"(","experiment":{"experiment":"default","variant":"default"}})");
    }
    // With the store emptied, the load can succeed only by pulling the forced set itself.
    fs::remove_all(data);
    GamedataWithMetaInformation loaded = Await(Build(settings)->LoadGamedataWithMetaInformation({}));
    EXPECT_EQ(loaded.Origin, GamedataOrigin::Forced);
    EXPECT_EQ(loaded.Experiment, ClientExperiment::Default());
    EXPECT_EQ(loaded.Set.Identifier, served.Identifier()) << "pulled before the load";

    // Failing the manifest and emptying the store leaves no source for the forced set. The load
    // must then fail and not turn to the shipped set.
    service.Fail(service.GamedataManifestPath(served.Key), 503);
    fs::remove_all(data);
    EXPECT_NE(Outcome(Build(settings)->LoadGamedataWithMetaInformation({})), "ok")
        << "a forced set that is not stored fails offline";
}

TEST_F(DefaultCitadelService, UpdateStepsOutOfOrderFailWithTheirMessages) {
    service.ServeSet(served.Folder);
    Offer(served.Key);
    auto citadel = Build();
    // Nothing has been fetched yet, so there is neither a pending update to stage nor a staged one
    // to apply.
    EXPECT_EQ(Outcome(citadel->StageGamedataUpdate({})), "zarn::citadel::CitadelException: No pending gamedata update");
    EXPECT_EQ(Outcome(citadel->ApplyGamedataUpdate({})), "zarn::citadel::CitadelException: No staged gamedata update");
    ASSERT_TRUE(Await(citadel->UpdateManifest({})).UpdateAvailable);
    EXPECT_EQ(Outcome(citadel->StageGamedataUpdate({})), "ok");
    // A staged update must be applied before another stage; repeating the stage is refused, not
    // ignored.
    EXPECT_EQ(Outcome(citadel->StageGamedataUpdate({})), "zarn::citadel::CitadelException: Update is already staged");
    EXPECT_EQ(Outcome(citadel->ApplyGamedataUpdate({})), "ok");
    // The apply used up the staged update, so a second apply finds none, just as before the first
    // stage.
    EXPECT_EQ(Outcome(citadel->ApplyGamedataUpdate({})), "zarn::citadel::CitadelException: No staged gamedata update");
}

TEST_F(DefaultCitadelService, AManifestWithoutGamedataFailsTheStageAndEndsTheGamedataSignalFalse) {
    Offer("");
    auto citadel = Build();
    // An empty gamedata key still counts as an available update here; the lack of a set comes out
    // only at the stage.
    EXPECT_TRUE(Await(citadel->UpdateManifest({})).UpdateAvailable);
    EXPECT_EQ(Outcome(citadel->StageGamedataUpdate({})), "zarn::citadel::CitadelException: No pending gamedata update");
    // The direct stage above failed with the same message, so the log is emptied to make the check
    // below speak for the update alone.
    logs.clear();
    const Signals signals = Update(Build());
    EXPECT_TRUE(signals.manifest);
    EXPECT_FALSE(signals.gamedata);
    EXPECT_TRUE(logs.contains(" - Message: No pending gamedata update"));
    EXPECT_EQ(Current(Build()), "Static " + shipped.Key + " default/default");
}

TEST_F(DefaultCitadelService, TheStagedExperimentKeepsTheVariantOnlyWhenTheSetIsOfThatVariant) {
    // The last argument makes this a set of the variant "blue"; the served set is made without it
    // and stands for the other case.
    const MadeSet blue = testing::MakeSet(folder / "sets" / "blue", "4", {{"alpha", "[4]"}}, "blue");
    service.ServeSet(blue.Folder);
    service.ServeSet(served.Folder);
    struct Case {
        const MadeSet& set;
        std::string pinned;
    };
    // Both rows ask for colours/blue. The blue set keeps that variant, while the served set is
    // pinned as colours/default: the experiment name stays and only the variant changes.
    const Case cases[] = {{blue, "colours/blue"}, {served, "colours/default"}};
    for (const Case& c : cases) {
        fs::remove_all(data);
        Offer(c.set.Key);
        auto citadel = Build();
        ASSERT_EQ(Outcome(citadel->SetExperiment(ClientExperiment("colours", "blue"), {})), "ok");
        ASSERT_TRUE(Update(citadel).gamedata) << c.pinned;
        EXPECT_EQ(Current(citadel), "Pinned " + c.set.Key + " " + c.pinned);
        // A new service gives the same answer, so the experiment was stored with the pin and not
        // just remembered.
        EXPECT_EQ(Current(Build()), "Pinned " + c.set.Key + " " + c.pinned) << "the experiment lasts";
    }
}

TEST_F(DefaultCitadelService, AFailedStageLeavesNothingPinned) {
    service.ServeSet(served.Folder);
    // Has to follow ServeSet, since it replaces one object of that set. The content should be
    // "[30]", so "[31]" no longer matches the hash in the manifest.
    service.Serve(service.ObjectPath(served.Key, "gamma.json"), "[31]");
    Offer(served.Key);
    auto citadel = Build();
    const Signals signals = Update(citadel);
    // The client manifest arrived before the stage began, so its signal stays true when the
    // gamedata fails.
    EXPECT_TRUE(signals.manifest);
    EXPECT_FALSE(signals.gamedata);
    EXPECT_FALSE(fs::exists(configuration / "pinned"));
    EXPECT_EQ(Current(citadel), "Static " + shipped.Key + " default/default");
}

TEST_F(DefaultCitadelService, AFailingPruneIsAWarningAndTheApplySucceeds) {
    service.ServeSet(served.Folder);
    Offer(served.Key);
    auto citadel = Build();
    ASSERT_TRUE(Await(citadel->UpdateManifest({})).UpdateAvailable);
    ASSERT_EQ(Outcome(citadel->StageGamedataUpdate({})), "ok");
    // The prune reads the set's manifest first; without it the prune fails.
    fs::remove(data / "citadel" / "gamedata" / "manifest" / served.Key);
    logs.clear();
    EXPECT_EQ(Outcome(citadel->ApplyGamedataUpdate({})), "ok");
    // The failure is only logged: the new set is already good to use, and old files left behind do
    // not make it less so.
    EXPECT_TRUE(logs.contains("failed pruning gamedata while apply update for: dasher/" + served.Key));
    EXPECT_EQ(Current(citadel), "Pinned " + served.Key + " default/default");
}

TEST_F(DefaultCitadelService, ClearPinnedMakesTheShippedSetCurrentAgain) {
    auto citadel = Build();
    Pin("1.0", served.Key);
    // The pin is written by hand, so it has no experiment; once it is cleared, the shipped set
    // reports "default/default" instead.
    EXPECT_EQ(Current(citadel), "Pinned " + served.Key + " none/none");
    EXPECT_EQ(Outcome(citadel->ClearPinned({})), "ok");
    EXPECT_EQ(Current(citadel), "Static " + shipped.Key + " default/default");
    EXPECT_FALSE(fs::exists(configuration / "pinned"));
}

TEST_F(DefaultCitadelService, LoadManifestUsesTheStoredOrShippedCopyOnly) {
    auto citadel = Build();
    EXPECT_EQ(Await(citadel->LoadManifest({})).Metadata.at("marker"), "shipped");
    Offer(served.Key);
    // The set itself is not served in this test, so only the manifest signal is checked; it does
    // not depend on the gamedata.
    ASSERT_TRUE(Update(citadel).manifest);
    // Read through a new service, which can know the served manifest only from the stored copy.
    EXPECT_EQ(Await(Build()->LoadManifest({})).Metadata.at("marker"), "served");
}

// The exception must leave the call itself and not wait inside a returned task, so the tasks are
// not awaited and their values are thrown away.
TEST(NullCitadelService, EveryOperationFailsAtTheCall) {
    tubeway2::NullCitadelService null;
    plat::async::CancellationToken none;
    EXPECT_THROW((void)null.UpdateManifest(none), plat::NotImplementedException);
    EXPECT_THROW((void)null.StageGamedataUpdate(none), plat::NotImplementedException);
    EXPECT_THROW((void)null.ApplyGamedataUpdate(none), plat::NotImplementedException);
    EXPECT_THROW((void)null.LoadManifest(none), plat::NotImplementedException);
    EXPECT_THROW((void)null.LoadGamedataWithMetaInformation(none), plat::NotImplementedException);
    EXPECT_THROW((void)null.SetExperiment(ClientExperiment::Default(), none), plat::NotImplementedException);
    EXPECT_THROW((void)null.SetOverride(GamedataReference{}, none), plat::NotImplementedException);
    EXPECT_THROW((void)null.ClearOverride(none), plat::NotImplementedException);
    EXPECT_THROW((void)null.ClearPinned(none), plat::NotImplementedException);
}

TEST(CitadelExtensions, OnlyAnAbsoluteHttpsAddressIsTakenFromTheManifest) {
    // Differs from each row's value, so a result shows clearly whether the manifest or the
    // fallback was used.
    const std::string fallback = "https://127.0.0.1:9/fallback";
    struct Case {
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {"https://meta.example.test/v1", true},
        {"HTTPS://127.0.0.1:8443", true},
        {"https://[::1]:8443/x?y#z", true},
        {"http://meta.example.test/v1", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"//meta.example.test", false},
        {"meta.example.test", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.test", false},
        {"https://meta.example.test:99999", false},
        {"https://meta example.test", false},
        {"https://meta.example.test/\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        ClientManifest manifest;
        manifest.Services["meta-prod"] = c.value;
        manifest.Metadata["terms_url"] = c.value;
        const std::string expected = c.taken ? c.value : fallback;
        EXPECT_EQ(common::CitadelExtensions::GetServiceURI(&manifest, "meta-prod", fallback), expected) << c.value;
        EXPECT_EQ(common::CitadelExtensions::GetMetadataURI(&manifest, "terms_url", fallback), expected) << c.value;
        // GetMetadata gives the raw text without checking it as an address, even when it is empty.
        // A caller that wants an address has to use GetMetadataURI.
        EXPECT_EQ(common::CitadelExtensions::GetMetadata(&manifest, "terms_url", fallback), c.value) << c.value;
    }
    ClientManifest manifest;
    EXPECT_EQ(common::CitadelExtensions::GetServiceURI(&manifest, "meta-prod", fallback), fallback);
    // A null manifest is allowed and acts like one without the entry: the fallback is returned.
    EXPECT_EQ(common::CitadelExtensions::GetServiceURI(nullptr, "meta-prod", fallback), fallback);
    EXPECT_EQ(common::CitadelExtensions::GetMetadata(nullptr, "terms_url", "none"), "none");
    EXPECT_EQ(common::CitadelExtensions::GetMetadataURI(&manifest, "terms_url", fallback), fallback);
}

}  // namespace
}  // namespace zarn::citadel
