// The default start-up sequence against the checked-in start-up list
// (tests/bootstrap/startup_list.txt).
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "backend/citadel/default_citadel_service_wrapper.hpp"
#include "backend/model/meta_environment.hpp"
#include "bootstrap/bootstrapping.hpp"
#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/framework/bootstrap_sequence.hpp"
#include "bootstrap/framework/bootstrap_stage.hpp"
#include "core/log/log.hpp"
#include "core/settings/settings.hpp"
#include "meta/model/gamedata/gamedata_service.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/table_file.hpp"

namespace zarn::tubeway2 {
namespace {

const char* const kListFile = ZARN_SOURCE_DIR "/tests/bootstrap/startup_list.txt";

// One row of the list. Number is the row's line in the file and is kept so that a failure can
// point to it.
struct Node {
    std::string Path, Kind, Condition, Status;
    int Number = 0;

    bool IsItem() const { return Kind == "item" || Kind == "input"; }
    bool InTree() const { return Status == "present" || Status.rfind("stand-in", 0) == 0; }
};

std::vector<Node> ReadList() {
    std::vector<Node> nodes;
    for (testing::TableFileRow& row : testing::ReadTableFile(kListFile, 4)) {
        auto& c = row.Columns;
        Node node{std::move(c[0]), std::move(c[1]), std::move(c[2]), std::move(c[3]), row.Number};
        // The whole status has to match: "absent #12" passes, while "absent" alone does not. A bad
        // row is reported and still kept, so one run shows all of them.
        EXPECT_TRUE(node.InTree() || std::regex_match(node.Status, std::regex("absent #[0-9]+")))
            << "line " << node.Number
            << ": not present, a stand-in or \"absent #N\" (the issue that builds it): " << node.Status;
        nodes.push_back(std::move(node));
    }
    return nodes;
}

// The tree's nodes in tree order as "path kind", and the items' progress weights.
struct Walked {
    std::vector<std::string> Nodes;
    std::uint32_t Goal = 0;
    std::vector<std::string> HeavyItems;
};

// Visits a node before its children, so the output follows the order of the tree. The root has no
// parent, so paths start with the root's own ID; below parent a/b a node c becomes a/b/c. Kind
// decides which cast is valid, so a new kind needs its own case here.
void Walk(const IBootstrapStage& node, const std::string& parent, Walked& out) {
    const std::string path = parent.empty() ? node.ID() : parent + "/" + node.ID();
    switch (node.Kind()) {
        case BootstrapStageKind::Sequence:
            out.Nodes.push_back(path + " sequence");
            for (const auto& child : static_cast<const BootstrapSequence&>(node).Stages()) Walk(*child, path, out);
            return;
        case BootstrapStageKind::Stage:
            out.Nodes.push_back(path + " stage");
            for (const auto& child : static_cast<const BootstrapStage&>(node).Stages()) Walk(*child, path, out);
            return;
        case BootstrapStageKind::Item: {
            const auto& item = static_cast<const BootstrapItem&>(node);
            out.Nodes.push_back(path + (item.WaitForUserInput() ? " input" : " item"));
            out.Goal += item.Contribution();
            // Any weight other than 1 is noted, zero included, because two wrong weights could
            // still add up to the right goal.
            if (item.Contribution() != 1) out.HeavyItems.push_back(path);
            return;
        }
    }
}

GameReferences References() {
    GameReferences r;
    r.LevelSchedulerConfigs.push_back(
        {"Placeholder", plat::AssetReference<LevelSchedulerConfig>("0123456789abcdef0123456789abcdef")});
    r.ThemeConfigs.push_back({"Placeholder", plat::AssetReference<ThemeConfig>("fedcba9876543210fedcba9876543210")});
    return r;
}

TEST(StartupList, ListsEveryItemOfTheSequence) {
    std::size_t items = 0, debugItems = 0;
    // Absent items are counted too, since the status is not asked. A condition of "-" means the
    // item is there in both modes, and any other condition puts it with the debug items: 18 and 1
    // make 19.
    for (const Node& node : ReadList())
        if (node.IsItem()) (node.Condition == "-" ? items : debugItems) += 1;
    EXPECT_EQ(items, 18u);
    EXPECT_EQ(items + debugItems, 19u) << "with the debug settings";
}

TEST(StartupList, TheDefaultSequenceHoldsThePresentNodesInTheirOrder) {
    plat::testing::EngineHarness harness;
    const std::vector<Node> nodes = ReadList();
    for (const bool debugging : {false, true}) {
        SCOPED_TRACE(debugging ? "debugging" : "not debugging");
        Walked walked;
        Walk(*Bootstrapping::MakeDefaultSequence(std::make_shared<Services>(), References(), debugging), "", walked);

        std::vector<std::string> expected;
        std::vector<int> lineOf;
        std::uint32_t goal = 0;
        for (const Node& node : nodes) {
            const bool holds = node.Condition == "-" || (debugging && node.Condition == "enableDebugging");
            // Absent nodes are left out of the expectation. Once such a node is added to the
            // sequence, this test fails until its status in the list is changed too.
            if (!holds || !node.InTree()) continue;
            expected.push_back(node.Path + " " + node.Kind);
            lineOf.push_back(node.Number);
            goal += node.IsItem() ? 1 : 0;
        }
        // Running to the longer of the two lists also finds extra nodes at the end of either one.
        // Only the first difference is reported, because a single node too many or too few shifts
        // all that follow.
        for (std::size_t i = 0; i < std::max(expected.size(), walked.Nodes.size()); ++i) {
            const std::string want = i < expected.size() ? expected[i] : "(no more nodes)";
            const std::string have = i < walked.Nodes.size() ? walked.Nodes[i] : "(no more nodes)";
            if (want == have) continue;
            ADD_FAILURE() << "the tree has " << have << " where the list has " << want
                          << (i < lineOf.size() ? " (line " + std::to_string(lineOf[i]) + ")" : "");
            break;
        }
        EXPECT_EQ(walked.Goal, goal) << "the progress goal counts every item once";
        // The text after the check is evaluated only when it fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(walked.HeavyItems.empty()) << walked.HeavyItems.front() << " weighs more than 1";
    }
}

// The least context an item can run with: a null log and a default token.
class NoContext final : public IBootstrapContext {
public:
    const common::Log& Log() const override { return _log; }
    plat::async::CancellationToken Token() const override { return {}; }

private:
    common::Log _log = common::Log::Null();
};

// Follows the IDs down from the root, whose own ID is not part of the path, unlike in Walk. The
// path needs at least one entry, and each entry before the last must name a stage or a sequence.
// An unknown ID throws, and so does the reference cast if the last node is not an item. The result
// belongs to the tree, which has to outlive it.
const BootstrapItem& ItemAt(const BootstrapSequence& root, const std::vector<std::string>& path) {
    const std::vector<std::shared_ptr<const IBootstrapStage>>* children = &root.Stages();
    for (std::size_t depth = 0;; ++depth) {
        const IBootstrapStage* found = nullptr;
        for (const auto& child : *children)
            if (child->ID() == path[depth]) found = child.get();
        if (!found) throw std::runtime_error("no start-up node " + path[depth]);
        if (depth + 1 == path.size()) return dynamic_cast<const BootstrapItem&>(*found);
        children = found->Kind() == BootstrapStageKind::Stage ? &static_cast<const BootstrapStage*>(found)->Stages()
                                                              : &static_cast<const BootstrapSequence*>(found)->Stages();
    }
}

TEST(StartupList, OfflineTheCitadelItemLetsTheEnvironmentAndTheGamedataLoadWhatIsShipped) {
    plat::testing::HarnessOptions options;
    options.content_root = ZARN_SOURCE_DIR "/content";
    plat::testing::EngineHarness harness(options);
    common::Settings::Configure(harness.persistent_path(), plat::PackageFiles(ZARN_SOURCE_DIR "/content/package"));
    // The settings are shared by the whole process. The destructor resets them even when an ASSERT
    // leaves the test early, and before the harness declared above is destroyed.
    struct ResetSettings {
        ~ResetSettings() { common::Settings::Reset(); }
    } reset;
    auto services = std::make_shared<Services>();  // its network service reports offline
    const auto sequence = Bootstrapping::MakeDefaultSequence(services, References(), false);
    // The cast gives null both for an empty pointer and for a service of another type, so the
    // check holds in either case.
    EXPECT_EQ(dynamic_cast<common::DefaultCitadelServiceWrapper*>(services->Citadel.get()), nullptr)
        << "making the tree installs nothing";
    const NoContext context;

    // Both items are started before the update on purpose. The few frames that follow give them
    // the chance to finish too early, which the two checks below would show.
    auto environment = ItemAt(*sequence, {"services", "meta", "environment"}).Func()(context);
    auto load = ItemAt(*sequence, {"services", "gamedata", "load"}).Func()(context);
    harness.frames(3);
    EXPECT_FALSE(environment.is_done()) << "the environment waits for the update";
    EXPECT_FALSE(load.is_done()) << "the gamedata waits for the update";

    auto update = ItemAt(*sequence, {"update", "citadel"}).Func()(context);
    // No frames are run for the update: offline it has to be finished by the time the call
    // returns.
    ASSERT_TRUE(update.is_succeeded()) << plat::message_of(update.exception());
    EXPECT_NE(dynamic_cast<common::DefaultCitadelServiceWrapper*>(services->Citadel.get()), nullptr);
    ASSERT_TRUE(harness.complete(environment)) << "the update's signals let the environment load";
    ASSERT_TRUE(harness.complete(load)) << "the update's signals let the gamedata load";
    ASSERT_TRUE(environment.is_succeeded()) << plat::message_of(environment.exception());
    ASSERT_TRUE(load.is_succeeded()) << plat::message_of(load.exception());
    EXPECT_EQ(services->GamedataService->Details().Origin, citadel::GamedataOrigin::Static);
    EXPECT_FALSE(services->GamedataService->Collection().Dashers.Dashers.empty()) << "the shipped set is loaded";
    EXPECT_EQ(services->Environment.MetaEndpointURL, "https://127.0.0.1:9/meta-prod")
        << "the shipped client manifest's address";
}

}  // namespace
}  // namespace zarn::tubeway2
