/*
 * Drives a mapping from ids to loadable assets through its callback, task and visiting forms. Who
 * gives a load back depends on the call: what GetAsync and ForeachAsync return goes back through
 * Release, while loads requested with a container are kept by it until its TearDown. Loads finish
 * only when a frame runs, so the tests request, check the waiting state, advance the harness and
 * then look at results. The catalog's counts show whether a load was shared or left behind.
 */
#include "level/legacy/mapping/data_mapping.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/mapping/mapped_data_config.hpp"
#include "platform/testing/content_builder.hpp"

namespace zarn::gamecore::testing {
namespace {

using FloatConfig = MappedDataConfigOf<float>;
using Mapping = gamecore::DataMapping<FloatConfig>;
using Handle = plat::LoadHandle<FloatConfig>;

// Ids 10 and 20 mapped to two authored floats, 30 to a reference that does not load; the
// default is 20. Loads complete in the next frame.
class DataMappingTest : public LegacyTest {
public:
    DataMappingTest() {
        harness.engine().type_registry().asset<FloatConfig, MappedDataConfig>("Test.FloatConfig");
        ten = content.asset("Test.FloatConfig", "Ten", R"({"_tag": 10, "_value": 1.5})");
        twenty = content.asset("Test.FloatConfig", "Twenty", R"({"_tag": 20, "_value": 2.5})");
        mapping._default = DataTag_Old(20);
        // The two lists run in parallel: the id at an index loads the reference at the same index,
        // so they must keep the same length and order.
        mapping._ids = {10, 20, 30};
        mapping._guids = {ten, twenty, plat::testing::ContentBuilder::make_guid()};
        mapping.set_name("Floats");
    }
    // -1 stands for a load without an asset; the authored values are positive, so it cannot be
    // mistaken for one of them.
    float ValueOf(const Handle& handle) { return handle.result() ? handle.result()->Value() : -1.0f; }

    plat::testing::ContentBuilder content{harness.catalog()};
    std::string ten, twenty;
    Mapping mapping;
    gamecore::DataContainer scope;
};
// The group takes the name of the class it tests.
using DataMapping = DataMappingTest;

TEST_F(DataMapping, IndicesAndIdsOutsideTheListGiveTheirNeutralValues) {
    EXPECT_EQ(mapping.Length(), 3u);
    EXPECT_EQ(mapping.GetIndex(20), 1);
    EXPECT_EQ(mapping.GetIndex(99), -1);
    EXPECT_EQ(mapping.GetId(0), 10);
    EXPECT_EQ(mapping.GetId(-1), 0);
    // The length is 3, one past the last index, which is the first index too high.
    EXPECT_EQ(mapping.GetId(static_cast<std::int32_t>(mapping.Length())), 0);
}

TEST_F(DataMapping, AnUnknownIdLoadsTheDefaultsAssetAndOneNeitherCoversFails) {
    // 99 is not in the list, so the default id 20 is used and its asset holds 2.5.
    auto task = mapping.GetAsync(99);
    ASSERT_TRUE(harness.complete(task));
    ASSERT_NE(task.result(), nullptr);
    EXPECT_EQ(task.result()->Value(), 2.5f);
    mapping.Release(std::vector<FloatConfig*>{task.result()});
    EXPECT_EQ(harness.catalog().loaded_count(), 0u) << "given back through Release";

    // 77 is not in the list either, so the fallback finds nothing. Get throws this straight at the
    // caller, whereas GetAsync returns a faulted task that throws when its result is read.
    mapping._default = DataTag_Old(77);
    EXPECT_THROW(mapping.Get(99, &scope, nullptr), plat::ArgumentOutOfRangeException);
    EXPECT_FALSE(DataMappingConfig::Working()) << "a request that failed to start is not under way";
    auto failed = mapping.GetAsync(99);
    EXPECT_TRUE(failed.is_faulted());
    EXPECT_THROW(static_cast<void>(failed.result()), plat::ArgumentOutOfRangeException);
}

TEST_F(DataMapping, AContainersTearDownReleasesTheLoadsItKept) {
    std::vector<float> seen;
    mapping.Get(10, &scope, [&](const Handle& h) { seen.push_back(ValueOf(h)); });
    mapping.Get(20, &scope, [&](const Handle& h) { seen.push_back(ValueOf(h)); });
    // Both loads are still waiting for the frame, so no callback has run yet.
    EXPECT_TRUE(DataMappingConfig::Working());
    harness.frame();
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_FALSE(DataMappingConfig::Working());
    EXPECT_EQ(harness.catalog().loaded_count(), 2u);
    scope.TearDown();
    EXPECT_EQ(harness.catalog().loaded_count(), 0u);
}

TEST_F(DataMapping, ASecondRequestForALoadStillRunningWaitsForItInsteadOfStartingAnother) {
    auto first = mapping.GetScopedAsync(scope, 10);
    // Same container and same id, which is what lets this request join the load already running.
    auto second = mapping.GetScopedAsync(scope, 10);
    std::vector<float> seen;
    mapping.Get(10, &scope, [&](const Handle& h) { seen.push_back(ValueOf(h)); });
    EXPECT_FALSE(second.is_done()) << "it waits rather than answering with nothing";
    EXPECT_EQ(harness.catalog().reference_count(ten), 1) << "one load";
    ASSERT_TRUE(harness.complete(second));
    ASSERT_TRUE(first.is_done());
    // Both tasks give the same asset object, not two equal ones.
    EXPECT_EQ(first.result(), second.result());
    ASSERT_NE(second.result(), nullptr);
    EXPECT_EQ(second.result()->Value(), 1.5f);
    EXPECT_EQ(seen, std::vector<float>{1.5f}) << "the callback of the attached request";
    EXPECT_FALSE(DataMappingConfig::Working());

    auto third = mapping.GetScopedAsync(scope, 10);
    // No frame has run since the request, so the answer comes from the load the container keeps.
    EXPECT_TRUE(third.is_done()) << "a finished load answers at once";
    EXPECT_EQ(third.result(), first.result());
    mapping.Get(10, &scope, [&](const Handle& h) { seen.push_back(ValueOf(h)); });
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 1.5f})) << "so does Get";
    EXPECT_EQ(harness.catalog().reference_count(ten), 1);
}

TEST_F(DataMapping, AFailedScopedLoadRaisesItsErrorToEveryoneWaiting) {
    auto first = mapping.GetScopedAsync(scope, 30);
    auto second = mapping.GetScopedAsync(scope, 30);
    harness.frame();
    ASSERT_TRUE(first.is_done());
    ASSERT_TRUE(second.is_done());
    EXPECT_THROW(static_cast<void>(first.result()), plat::AssetLoadException);
    EXPECT_THROW(static_cast<void>(second.result()), plat::AssetLoadException);
    EXPECT_FALSE(DataMappingConfig::Working()) << "the count came down before the error";
    // The container remembers the failure, so asking again with it does not start a new attempt.
    auto later = mapping.GetScopedAsync(scope, 30);
    EXPECT_TRUE(later.is_faulted()) << "the stored failure, at once";
}

TEST_F(DataMapping, ForeachVisitsEveryLoadableAssetAndCompletesOnce) {
    // Leaves out id 30, whose reference does not load.
    mapping._ids = {10, 20};
    mapping._guids = {ten, twenty};
    std::vector<float> seen;
    int completed = 0;
    mapping.Foreach([&](FloatConfig* config) { seen.push_back(config ? config->Value() : -1.0f); },
                    [&] { ++completed; });
    harness.frames(2);
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(harness.catalog().loaded_count(), 0u) << "each is released after its visit";

    Mapping empty;
    empty.Foreach([&](FloatConfig*) { seen.push_back(0.0f); }, [&] { ++completed; });
    // Checked without running a frame, so the completion has to come from within the call.
    EXPECT_EQ(completed, 2) << "a mapping without ids completes at once";

    // Unlike Foreach, this hands the assets over still loaded, in the order of the ids: index 1 is
    // id 20 with 2.5. The caller has to release them.
    auto all = mapping.ForeachAsync();
    ASSERT_TRUE(harness.complete(all));
    ASSERT_EQ(all.result().size(), 2u);
    EXPECT_EQ(all.result()[1]->Value(), 2.5f);
    mapping.Release(all.result());
    EXPECT_EQ(harness.catalog().loaded_count(), 0u);
}

}  // namespace
}  // namespace zarn::gamecore::testing
