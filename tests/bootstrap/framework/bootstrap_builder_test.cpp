/*
 * Checks that the builders turn a nested description into the matching tree of sequences, stages
 * and items, and that a missing part is refused. Shape writes a built tree as one line of text, so
 * a single comparison covers nesting, order, weights and the user-input mark. The items here do no
 * work, except for an executable that records how it was called.
 */
#include "bootstrap/framework/bootstrap_builder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/framework/bootstrap_item_builder.hpp"
#include "bootstrap/framework/bootstrap_sequence.hpp"
#include "bootstrap/framework/bootstrap_stage.hpp"
#include "bootstrap/framework/bootstrap_stage_builder.hpp"
#include "bootstrap/framework/bootstrapping_extensions.hpp"
#include "core/log/log.hpp"
#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

using namespace BootstrappingExtensions;

// Is already done when it returns, so an item can be built or run without frames.
plat::async::Task<> Nothing(const IBootstrapContext&) { return plat::async::completed(); }

class CountingExecutable final : public IBootstrapExecutable {
public:
    plat::async::Task<> Execute(const IBootstrapContext& ctx) override {
        ++Calls;
        // Keeps the address, not a copy, so a test can prove that the very context it passed in
        // has arrived.
        LastContext = &ctx;
        return plat::async::completed();
    }
    int Calls = 0;
    const IBootstrapContext* LastContext = nullptr;
};

// The least a context can be: a log that goes nowhere and a default token, enough to call an item
// directly without a bootstrapper.
class FixedContext final : public IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Log::Null(); }
    plat::async::CancellationToken Token() const override { return {}; }
};

// The description tree as text: sequences [..], stages {..}, items id:contribution(!: waits on the player).
std::string Shape(const IBootstrapStage& stage) {
    // Generic because sequences and stages are separate types that both offer Stages(). It calls
    // Shape for each child and puts a space between children, not before the first, so an empty
    // list gives an empty string.
    auto children = [](const auto& list) {
        std::string out;
        for (const auto& child : list.Stages()) out += (out.empty() ? "" : " ") + Shape(*child);
        return out;
    };
    // Each cast below relies on Kind telling the real type of the node. A node that reported
    // another kind would be read as the wrong class.
    switch (stage.Kind()) {
        case BootstrapStageKind::Sequence:
            return stage.ID() + "[" + children(static_cast<const BootstrapSequence&>(stage)) + "]";
        case BootstrapStageKind::Stage:
            return stage.ID() + "{" + children(static_cast<const BootstrapStage&>(stage)) + "}";
        case BootstrapStageKind::Item: {
            const auto& item = static_cast<const BootstrapItem&>(stage);
            return item.ID() + ":" + std::to_string(item.Contribution()) + (item.WaitForUserInput() ? "!" : "");
        }
    }
    return "?";
}

TEST(BootstrapBuilder, BuildsTheTreeInTheOrderItWasDescribed) {
    auto executable = std::make_shared<CountingExecutable>();
    auto root = BootstrapBuilder::BuildSequential([&](BootstrapSequenceBuilder& b) {
        b.AddItem("config", Nothing);
        // With a callback, AddStage returns the list it was called on, so the chained AddSequence
        // adds to the root: empty[] stands beside load{...}, not in it.
        b.AddStage("load", [&](BootstrapStageBuilder& s) {
             s.AddItem("assets", Nothing, 3);
             // Without a callback, AddSequence returns the new sequence instead, so login lands
             // inside net.
             s.AddSequence("net").AddItem("login", executable, 2, true);
         }).AddSequence("empty", [](BootstrapSequenceBuilder&) {});
        // The free functions build the same nodes as the members: Concurrently makes a stage,
        // Sequentially a sequence, and AddItemWithInteraction an item of weight 1 that waits for
        // the player.
        Concurrently(b, "ui", [&](BootstrapStageBuilder& s) {
            AddItemWithInteraction(s, "consent", executable);
            Sequentially(s, "inner", [](BootstrapSequenceBuilder& q) { q.AddItem("x", Nothing); });
        });
        Sequentially(b, "tail", [&](BootstrapSequenceBuilder& q) { AddItemWithInteraction(q, "rate", executable); });
        // The reference points at the builder kept in the list. Its weight is read when the tree
        // is built, so the 7 set afterwards shows up as late:7.
        BootstrapItemBuilder& late = b.AddItem("late", Nothing);
        late.Contribution = 7;  // builders may still be changed before Build
    });

    EXPECT_EQ(Shape(*root),
              "ROOT[config:1 load{assets:3 net[login:2!]} empty[] ui{consent:1! inner[x:1]} tail[rate:1!] late:7]");
}

TEST(BootstrapBuilder, AnExecutableItemRunsTheExecutableWithTheGivenContext) {
    auto executable = std::make_shared<CountingExecutable>();
    BootstrapStageBuilder stage("s");
    stage.AddItem("run", executable);
    auto built = stage.BuildStage();
    ASSERT_EQ(built->Stages().size(), 1u);
    const auto& item = static_cast<const BootstrapItem&>(*built->Stages()[0]);

    FixedContext ctx;
    // The executable returns a finished task, so success can be checked at once and no frames have
    // to run.
    EXPECT_TRUE(item.Func()(ctx).is_succeeded());
    EXPECT_EQ(executable->Calls, 1);
    EXPECT_EQ(executable->LastContext, &ctx);
}

TEST(BootstrapBuilder, MissingPartsAreRejectedWhereTheyAreGiven) {
    struct Case {
        const char* name;
        std::function<void()> action;
    };
    const Case cases[] = {
        {"item without an operation", [] { BootstrapSequenceBuilder("r").AddItem("i", BootstrapFunc{}); }},
        {"item without an executable",
         [] { BootstrapSequenceBuilder("r").AddItem("i", std::shared_ptr<IBootstrapExecutable>{}); }},
        {"sequence without a callback",
         [] { BootstrapSequenceBuilder("r").AddSequence("s", BootstrapListBuilder::SequenceCallback{}); }},
        {"stage without a callback",
         [] { BootstrapSequenceBuilder("r").AddStage("s", BootstrapListBuilder::StageCallback{}); }},
        {"root without a callback", [] { (void)BootstrapBuilder::BuildSequential({}); }},
        {"item builder whose operation was cleared",
         [] {
             BootstrapSequenceBuilder root("r");
             // The operation was valid when the item was added, so the check there has passed.
             // Build has to check again, or an item without an operation would get into the tree.
             root.AddItem("i", Nothing).Func = nullptr;
             (void)root.Build();
         }},
        {"sequence with a null child", [] { BootstrapSequence("s", {nullptr}); }},
        {"stage with a null child",
         [] {
             // The null comes after a valid child, so checking only the first child would not be
             // enough.
             BootstrapStage("s", {std::make_shared<BootstrapItem>("i", Nothing), nullptr});
         }},
    };
    for (const Case& c : cases) EXPECT_THROW(c.action(), plat::ArgumentNullException) << c.name;
}

}  // namespace
}  // namespace zarn::tubeway2
