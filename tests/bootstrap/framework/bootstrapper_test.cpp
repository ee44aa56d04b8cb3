/*
 * Runs small bootstrap trees frame by frame and checks the order of the work, the progress, the
 * failures, the cancellation, the measured times and what the observers are told. A typical test
 * builds a tree, passes it to Execute, lets Drive run frames until the task has ended, and then
 * compares the outcome with what the recording watcher, reporter, analytics and console have
 * collected. Watcher calls arrive one yield late, so tests that read them run one more frame
 * first. The tree is passed by reference and is kept by the test until its run is over.
 */
#include "bootstrap/framework/bootstrapper.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/framework/bootstrap_builder.hpp"
#include "bootstrap/framework/bootstrap_item_report.hpp"
#include "bootstrap/framework/bootstrap_stage_builder.hpp"
#include "platform/sys/threads.hpp"
#include "support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Events = std::shared_ptr<std::vector<std::string>>;
using TreeCallback = std::function<void(BootstrapSequenceBuilder&)>;

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// If the token is canceled, the delay throws and no end event is written, so a missing end marks
// an item that was cut short.
Task<> Record(Events events, std::string id, plat::Duration d, plat::async::CancellationToken token) {
    events->push_back(id + " start");
    co_await plat::async::delay(d, token);
    // The suffix is added only when the coroutine resumes on another thread. It then breaks the
    // comparison with the expected events, so every test that compares them also checks the
    // thread.
    events->push_back(id + " end" + (plat::sys::MainThread::is_current() ? "" : " off the main thread"));
}

// Gives up with a failure of its own once canceled, as a clean-up that goes wrong would.
Task<> GiveUpCoroutine(plat::async::CancellationToken token) {
    try {
        co_await plat::async::delay(1000ms, token);
    } catch (const plat::OperationCanceledException&) {
    }
    // Stands outside the try block, so the cancellation is swallowed first and the item ends with
    // an IOException. The bootstrapper therefore meets an item that was canceled but does not look
    // canceled.
    throw plat::IOException("gave up");
}

BootstrapFunc Recorded(Events events, std::string id, plat::Duration d) {
    // The lambda is no coroutine itself. It hands copies of its captures to Record, so the running
    // task does not depend on the lambda staying alive.
    return [events, id, d](const IBootstrapContext& ctx) { return Record(events, id, d, ctx.Token()); };
}

// Children of a report by id, for reading single values.
const IBootstrapReport* Child(const BootstrapReport& report, const std::string& id) {
    // Looks at direct children only, so deeper nodes are reached by chaining, as in Child(*outer,
    // "S"). A child is either a node or an item, and the accessor for the other kind gives null.
    // The result points into the report and is null for an unknown id.
    for (const auto& child : report.Stages) {
        if (const auto* node = child->AsNode(); node && node->ID == id) return node;
        if (const auto* item = child->AsItem(); item && item->ID == id) return item;
    }
    return nullptr;
}

class BootstrapperTest : public BootstrapTest {
protected:
    std::shared_ptr<RecordingWatcher> watcher = std::make_shared<RecordingWatcher>();
    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();

    // The watcher and the reporter are shared with the fixture, so they can be read after the
    // bootstrapper is gone. Many tests call Execute on the temporary returned here, so the run
    // must go on after that object is destroyed.
    Bootstrapper Make() { return Bootstrapper(logger, watcher, reporter, true); }
};

TEST_F(BootstrapperTest, EmptyListsCompleteAtOnceWithoutProgress) {
    auto root = BootstrapBuilder::BuildSequential([](BootstrapSequenceBuilder& b) {
        b.AddSequence("seq");
        b.AddStage("stage");
    });
    Task<> run = Make().Execute(*root);

    // Drive has not been called yet, so the run must have finished inside Execute itself.
    ASSERT_EQ(OutcomeOf(run), "ok") << "nothing to wait for, so no frame is needed";
    // Gives a late progress call the chance to arrive. Without this frame the check for no
    // progress would prove little.
    Frame();
    EXPECT_TRUE(watcher->Progress.empty());
    ASSERT_EQ(reporter->Reports.size(), 1u);
    const BootstrapReport& report = reporter->Reports[0];
    EXPECT_EQ(report.State, BootstrapState::Completed);
    for (const char* id : {"seq", "stage"}) {
        const auto* node = Child(report, id)->AsNode();
        ASSERT_NE(node, nullptr) << id;
        EXPECT_EQ(node->State, BootstrapState::Completed) << id;
        EXPECT_EQ(node->Elapsed, plat::Duration::zero()) << id;
    }
    EXPECT_EQ(analytics->Lines, (std::vector<std::string>{"started ROOT", "end ROOT 0.0"}));
}

TEST_F(BootstrapperTest, TheWatcherSeesTheProgressOfTheRootAndOfTheDirectParent) {
    struct Case {
        const char* name;
        TreeCallback tree;
        std::vector<BootstrapProgress> expected;
    };
    // Each expected entry holds the progress of the whole run, the id of the item's direct parent,
    // and the progress of that parent.
    const Case cases[] = {
        {"k of n items in a sequence",
         [](BootstrapSequenceBuilder& b) {
             for (const char* id : {"a", "b", "c", "d"}) b.AddItem(id, Wait(10ms));
         },
         {{0.25f, "ROOT", 0.25f}, {0.5f, "ROOT", 0.5f}, {0.75f, "ROOT", 0.75f}, {1.0f, "ROOT", 1.0f}}},
        {"weights and a nested stage",
         [](BootstrapSequenceBuilder& b) {
             // The weights add up to 2 + 1 + 1 = 4. After x the root stands at 2/4, after y at 3/4
             // and after z at 4/4. Inside S only y and z count, so it goes from 1/2 to 1.
             b.AddItem("x", Wait(10ms), 2);
             b.AddStage("S", [](BootstrapStageBuilder& s) {
                 s.AddItem("y", Wait(10ms));
                 s.AddItem("z", Wait(50ms));
             });
         },
         {{0.5f, "ROOT", 0.5f}, {0.75f, "S", 0.5f}, {1.0f, "S", 1.0f}}},
    };
    for (const Case& c : cases) {
        watcher->Progress.clear();
        auto root = BootstrapBuilder::BuildSequential(c.tree);
        // One bootstrapper serves both rounds, so progress left over from the first run would show
        // up in the second.
        Bootstrapper bootstrapper = Make();
        // Twice: every run starts from a fresh tree.
        for (int round = 0; round < 2; ++round) {
            Task<> run = bootstrapper.Execute(*root);
            Drive(run);
            EXPECT_EQ(OutcomeOf(run), "ok") << c.name;
            Frame();  // the last notification comes one yield late
            EXPECT_EQ(watcher->Progress, c.expected) << c.name << ", run " << round;
            watcher->Progress.clear();
        }
    }
}

TEST_F(BootstrapperTest, AStageInterleavesItsChildrenOnTheMainThreadAndASequenceDoesNot) {
    struct Case {
        const char* name;
        bool parallel;
        std::vector<std::string> expected;
    };
    // The item added first takes longer. In a stage both start before either ends, and the 10 ms
    // item overtakes the 30 ms one. In a sequence the second item does not start until the first
    // has ended.
    const Case cases[] = {
        {"stage", true, {"slow start", "fast start", "fast end", "slow end"}},
        {"sequence", false, {"slow start", "slow end", "fast start", "fast end"}},
    };
    for (const Case& c : cases) {
        auto events = std::make_shared<std::vector<std::string>>();
        // Takes the common base of both builders, so the two cases hold exactly the same items and
        // differ only in the kind of list.
        auto fill = [&](BootstrapListBuilder& list) {
            list.AddItem("slow", Recorded(events, "slow", 30ms));
            list.AddItem("fast", Recorded(events, "fast", 10ms));
        };
        auto root = BootstrapBuilder::BuildSequential([&](BootstrapSequenceBuilder& b) {
            if (c.parallel) fill(b.AddStage("list"));
            else fill(b.AddSequence("list"));
        });
        Task<> run = Make().Execute(*root);
        Drive(run);
        EXPECT_EQ(OutcomeOf(run), "ok") << c.name;
        EXPECT_EQ(*events, c.expected) << c.name;
    }
}

TEST_F(BootstrapperTest, AFailureInAStageCancelsItsSiblingsAndFailsEveryAncestor) {
    auto root = BootstrapBuilder::BuildSequential([](BootstrapSequenceBuilder& b) {
        b.AddSequence("outer", [](BootstrapSequenceBuilder& outer) {
            outer.AddStage("S", [](BootstrapStageBuilder& s) {
                // After 20 ms this item fails, and its two siblings react in different ways: b
                // passes the cancellation on, while c turns it into an error of its own.
                s.AddItem("a", FailAfter(20ms, "bad"));
                s.AddItem("b", Wait(1000ms));
                s.AddItem("c", [](const IBootstrapContext& ctx) { return GiveUpCoroutine(ctx.Token()); });
            });
        });
        b.AddItem("later", Wait(10ms));
    });
    Task<> run = Make().Execute(*root);
    Drive(run);
    Frame();

    // The run ends with the failure that came first. The later IOException of c is logged and
    // reported, but does not replace it.
    EXPECT_EQ(OutcomeOf(run), "plat::FormatException: bad");
    EXPECT_EQ(ConsoleTexts(),
              (std::vector<std::string>{"Error while executing item a, error was: plat::FormatException: bad",
                                        "Executing of b was cancelled",
                                        "Error while executing item c, error was: plat::IOException: gave up"}))
        << "the siblings see their token canceled at once, not after their 1000 ms";

    ASSERT_EQ(reporter->Reports.size(), 1u) << "a failed run is reported too";
    const BootstrapReport& report = reporter->Reports[0];
    const auto* outer = Child(report, "outer")->AsNode();
    const auto* stage = Child(*outer, "S")->AsNode();
    EXPECT_EQ(report.State, BootstrapState::Failed);
    EXPECT_EQ(outer->State, BootstrapState::Failed);
    EXPECT_EQ(stage->State, BootstrapState::Failed);
    EXPECT_EQ(Child(*stage, "a")->AsItem()->State, BootstrapState::Failed);
    // A canceled item counts as Failed in the report. Only the console text and the exception
    // given to the watcher tell the two apart.
    EXPECT_EQ(Child(*stage, "b")->AsItem()->State, BootstrapState::Failed);
    // Far below its 1000 ms, which proves that b was stopped at the moment a failed.
    EXPECT_EQ(Child(*stage, "b")->AsItem()->Elapsed, plat::Duration(20ms));
    EXPECT_EQ(Child(report, "later")->AsItem()->State, BootstrapState::Pending) << "later siblings never start";

    ASSERT_EQ(watcher->Failures.size(), 3u);
    // The watcher is given the direct parent of the item, not the sequence around it.
    EXPECT_EQ(watcher->Failures[0].StageID, "S");
    EXPECT_EQ(watcher->Failures[0].ItemID, "a");
    EXPECT_EQ(plat::message_of(watcher->Failures[0].Exception), "bad");
    EXPECT_EQ(watcher->Failures[1].ItemID, "b");
    EXPECT_EQ(plat::type_name_of(watcher->Failures[1].Exception), "plat::OperationCanceledException");
    // Failed items add no progress, and nothing else in this tree has completed.
    EXPECT_TRUE(watcher->Progress.empty());
}

// Start-up frees what its items work on once its run has failed, so a failing stage must not
// report before every child it started has ended, also one that does not watch its token.
class BootstrapperFailure : public BootstrapperTest {
protected:
    // Ends after d whatever its token says, as a load that cannot be stopped does.
    BootstrapFunc Unstoppable(std::string id, plat::Duration d) {
        // Passes an empty token instead of the one from the context, so a cancellation cannot
        // reach the delay.
        return [this, id, d](const IBootstrapContext&) { return Record(events, id, d, {}); };
    }
    // Notes the run's end among the items' events.
    static Task<> NoteEnd(Task<> run, Events events) {
        // Only the moment of the end matters here, so any exception is swallowed. The test reads
        // the outcome from its own handle to the same run.
        try {
            co_await run;
        } catch (...) {
        }
        events->push_back("run ended");
    }

    // Shared by all items of a test. It is emptied between cases rather than replaced.
    Events events = std::make_shared<std::vector<std::string>>();
};

TEST_F(BootstrapperFailure, AFailingStageWaitsForTheSiblingsStillRunningBeforeItFails) {
    struct Case {
        const char* name;
        std::function<void(BootstrapStageBuilder&)> stage;  // of the stage "S"; "a" fails after 20 ms
        std::vector<std::string> events;
    };
    // In every case the failure comes at 20 ms and the slow item ends at 300 ms. The run may end
    // only after that, so "run ended" has to be the last event.
    const Case cases[] = {
        {"an item fails beside an item that waits",
         [&](BootstrapStageBuilder& s) {
             s.AddItem("a", FailAfter(20ms));
             s.AddItem("slow", Unstoppable("slow", 300ms));
         },
         {"slow start", "slow end", "run ended"}},
        {"an item fails beside a sequence that waits",
         [&](BootstrapStageBuilder& s) {
             s.AddItem("a", FailAfter(20ms));
             s.AddSequence("Q", [&](BootstrapSequenceBuilder& q) { q.AddItem("slow", Unstoppable("slow", 300ms)); });
         },
         {"slow start", "slow end", "run ended"}},
        {"a nested stage fails beside an item that waits",
         [&](BootstrapStageBuilder& s) {
             // The wait holds on both levels: T fails only after inner has ended at 100 ms, and S
             // then still waits for slow until 300 ms.
             s.AddStage("T", [&](BootstrapStageBuilder& t) {
                 t.AddItem("a", FailAfter(20ms));
                 t.AddItem("inner", Unstoppable("inner", 100ms));
             });
             s.AddItem("slow", Unstoppable("slow", 300ms));
         },
         {"inner start", "slow start", "inner end", "slow end", "run ended"}},
        {"a sequence fails beside an item that waits, and gives up of its own when it ends",
         [&](BootstrapStageBuilder& s) {
             s.AddSequence("Q", [](BootstrapSequenceBuilder& q) { q.AddItem("a", FailAfter(20ms)); });
             s.AddItem("slow", Unstoppable("slow", 300ms));
             // Fails with an exception of its own once it is canceled, while slow is still
             // running. The run must nevertheless report the earlier failure of a.
             s.AddItem("c", [](const IBootstrapContext& ctx) { return GiveUpCoroutine(ctx.Token()); });
         },
         {"slow start", "slow end", "run ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events->clear();
        reporter->Reports.clear();
        auto root = BootstrapBuilder::BuildSequential([&](BootstrapSequenceBuilder& b) {
            c.stage(b.AddStage("S"));
            // Would write a start event if the root went on after the failed stage. No case
            // expects one.
            b.AddItem("later", Recorded(events, "later", 10ms));
        });
        Task<> run = Make().Execute(*root);
        Task<> noted = NoteEnd(run, events);
        // Drives the noting task rather than the run, so that the last event is surely written
        // before the lists are compared.
        Drive(noted);

        EXPECT_EQ(*events, c.events) << "the run ends after its last item, and nothing starts after the failure";
        EXPECT_EQ(OutcomeOf(run), "plat::FormatException: bad") << "the first failure, not a sibling's";
        ASSERT_EQ(reporter->Reports.size(), 1u);
        const auto* stage = Child(reporter->Reports[0], "S")->AsNode();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->State, BootstrapState::Failed);
        EXPECT_GE(stage->Elapsed, plat::Duration(300ms)) << "the stage lasts until its last child has ended";
        for (const auto& child : stage->Stages) {
            const BootstrapState state = child->AsItem() ? child->AsItem()->State : child->AsNode()->State;
            EXPECT_NE(enum_name(state), "Pending") << "every child had ended when the report was made";
        }
    }
}

TEST_F(BootstrapperTest, CancellationStopsTheRunAndIsLoggedAsAWarning) {
    struct Case {
        const char* name;
        bool inStage;
        bool cancelBeforeStart;
        std::string outcome;
        std::vector<std::string> console;
        std::vector<std::string> analytics;
    };
    // The cancellation text depends on the parent: a sequence lets the item's own exception
    // through, while a stage ends with a message of its own. A token canceled beforehand stops the
    // run before the start is announced, so console and analytics stay empty.
    const Case cases[] = {
        {"item in a sequence",
         false,
         false,
         "plat::OperationCanceledException: The operation was canceled.",
         {"Executing of wait was cancelled"},
         {"started ROOT", "step wait Failed in sequence ROOT of ROOT: 20.0 / 20.0 / total 20.0", "end ROOT 0.0"}},
        {"item in a stage",
         true,
         false,
         "plat::OperationCanceledException: Task was cancelled",
         {"Executing of wait was cancelled"},
         {"started ROOT", "step wait Failed in stage S of ROOT: 20.0 / 20.0 / total 20.0", "end ROOT 0.0"}},
        {"token canceled before the run",
         false,
         true,
         "plat::OperationCanceledException: The operation was canceled.",
         {},
         {}},
    };
    for (const Case& c : cases) {
        console.clear();
        analytics->Lines.clear();
        auto root = BootstrapBuilder::BuildSequential([&](BootstrapSequenceBuilder& b) {
            if (c.inStage) b.AddStage("S").AddItem("wait", Wait(1000ms));
            else b.AddItem("wait", Wait(1000ms));
        });
        plat::async::CancellationSource source;
        if (c.cancelBeforeStart) source.cancel();
        Task<> run = Make().Execute(*root, source.token());
        // Two frames of 10 ms pass before the cancel, which gives the 20.0 in the step lines. The
        // end line still says 0.0, so the time of a canceled step is not added to the run's total.
        Frame();
        Frame();
        source.cancel();
        Drive(run);

        EXPECT_EQ(OutcomeOf(run), c.outcome) << c.name;
        // The task has to be canceled, not failed with a cancellation exception inside it. The
        // outcome text alone would not show the difference.
        EXPECT_TRUE(run.is_canceled()) << c.name;
        EXPECT_EQ(ConsoleTexts(), c.console) << c.name;
        EXPECT_EQ(analytics->Lines, c.analytics) << c.name;
    }
}

TEST_F(BootstrapperTest, RunningOffTheMainThreadFailsBeforeAnythingRuns) {
    bool itemRan = false;
    auto root = BootstrapBuilder::BuildSequential([&](BootstrapSequenceBuilder& b) {
        b.AddItem("item", [&](const IBootstrapContext&) {
            itemRan = true;
            return plat::async::completed();
        });
    });
    Bootstrapper bootstrapper = Make();
    // The lambda borrows the bootstrapper and the tree, so both are named variables that live
    // until the run has been driven to its end.
    Task<> run = plat::async::run([&] { return bootstrapper.Execute(*root); });
    Drive(run);

    // The error arrives through the task and is not thrown at the caller. The check also comes
    // before the start is announced, as the empty analytics show.
    EXPECT_EQ(OutcomeOf(run), "plat::Exception: Bootstrapper must be executed on the main thread");
    EXPECT_FALSE(itemRan);
    EXPECT_TRUE(analytics->Lines.empty());
}

TEST_F(BootstrapperTest, TimeWaitingOnThePlayerIsNotStartUpTime) {
    struct Case {
        const char* name;
        TreeCallback tree;
        std::string stageTime;  // the stage's time without user input
        std::string rootTime;
    };
    // A stage counts the time until its last child that does not wait for the player has ended,
    // and a sequence adds up the counted times of its children.
    const Case cases[] = {
        {"only user-input items in a stage",
         [](BootstrapSequenceBuilder& b) {
             auto& s = b.AddStage("S");
             s.AddItem("u1", Wait(30ms), 1, true);
             s.AddItem("u2", Wait(50ms), 1, true);
         },
         "0.0", "0.0"},
        {"a plain item beside a user-input item",
         [](BootstrapSequenceBuilder& b) {
             auto& s = b.AddStage("S");
             // Only p counts, so the stage has 20 ms although it really lasts 50.
             s.AddItem("p", Wait(20ms));
             s.AddItem("u", Wait(50ms), 1, true);
         },
         "20.0", "20.0"},
        {"until the last plain item",
         [](BootstrapSequenceBuilder& b) {
             auto& s = b.AddStage("S");
             // The plain items run side by side, so the result is the later end, 40 ms, and not
             // the sum of 60.
             s.AddItem("u", Wait(10ms), 1, true);
             s.AddItem("p1", Wait(20ms));
             s.AddItem("p2", Wait(40ms));
         },
         "40.0", "40.0"},
        {"a nested sequence counts as plain",
         [](BootstrapSequenceBuilder& b) {
             auto& s = b.AddStage("S");
             // The mark is looked at only on the stage's direct children. The sequence carries
             // none, so its full 30 ms count although its only item waits for the player.
             s.AddSequence("q").AddItem("u", Wait(30ms), 1, true);
             s.AddItem("u2", Wait(50ms), 1, true);
         },
         "30.0", "30.0"},
        {"a sequence adds its children's times",
         [](BootstrapSequenceBuilder& b) {
             // The root adds 20 for the stage, nothing for the waiting item and 10 for p2, which
             // makes 30.
             b.AddStage("S").AddItem("p", Wait(20ms));
             b.AddItem("u", Wait(30ms), 1, true);
             b.AddItem("p2", Wait(10ms));
         },
         "20.0", "30.0"},
    };
    for (const Case& c : cases) {
        reporter->Reports.clear();
        analytics->Lines.clear();
        auto root = BootstrapBuilder::BuildSequential(c.tree);
        Task<> run = Make().Execute(*root);
        Drive(run);
        ASSERT_EQ(OutcomeOf(run), "ok") << c.name;
        ASSERT_EQ(reporter->Reports.size(), 1u) << c.name;
        const BootstrapReport& report = reporter->Reports[0];
        EXPECT_EQ(Ms(Child(report, "S")->AsNode()->ElapsedWithoutUserInput), c.stageTime) << c.name;
        EXPECT_EQ(Ms(report.ElapsedWithoutUserInput), c.rootTime) << c.name;
        EXPECT_EQ(analytics->Lines.back(), "end ROOT " + c.rootTime) << c.name;
    }
}

TEST_F(BootstrapperTest, AnalyticsComeFromTheFactoryAndHearEveryStepInOrder) {
    auto root = BootstrapBuilder::BuildSequential([](BootstrapSequenceBuilder& b) {
        b.AddItem("config", Wait(10ms));
        b.AddStage("Load", [](BootstrapStageBuilder& s) {
            s.AddItem("a", Wait(20ms));
            s.AddItem("b", Wait(30ms), 1, true);
        });
    });
    Bootstrapper quiet(logger, nullptr, nullptr, false);
    Bootstrapper plain(logger);
    // The factory is asked once per constructed bootstrapper, before any run, and is given the
    // last constructor argument. That argument is true when it is left out.
    EXPECT_EQ(factoryCalls, (std::vector<bool>{false, true}));

    Task<> run = plain.Execute(*root);
    Drive(run);
    EXPECT_EQ(OutcomeOf(run), "ok");
    // A step shows its own time, its time without user input, and a total. The total is the time
    // counted before its list began plus its own: 10 + 20 = 30 for a, and 10 + 0 = 10 for b,
    // because siblings in a stage do not add to each other. The run ends at 10 + 20 = 30.
    EXPECT_EQ(analytics->Lines, (std::vector<std::string>{
                                    "started ROOT",
                                    "step config Completed in sequence ROOT of ROOT: 10.0 / 10.0 / total 10.0",
                                    "step a Completed in stage Load of ROOT: 20.0 / 20.0 / total 30.0",
                                    "step b Completed in stage Load of ROOT (input): 30.0 / 0.0 / total 10.0",
                                    "end ROOT 30.0",
                                }));
}

TEST_F(BootstrapperTest, WithoutAFactoryTheRunReportsNowhere) {
    // Has to come before the bootstrapper is made, since the constructor is what calls the
    // factory.
    BootstrapAnalyticsFactory::Set({});
    auto root = BootstrapBuilder::BuildSequential([](BootstrapSequenceBuilder& b) { b.AddItem("a", Wait(10ms)); });
    Task<> run = Bootstrapper(logger).Execute(*root);
    Drive(run);
    EXPECT_EQ(OutcomeOf(run), "ok");
    EXPECT_TRUE(analytics->Lines.empty());
}

// Throws from both callbacks, so one watcher covers a run that succeeds and a run that fails.
class ThrowingWatcher final : public IBootstrapWatcher {
public:
    void OnBootstrapProgress(const BootstrapProgress&) override {
        throw plat::InvalidOperationException("no progress");
    }
    void OnBootstrapFailure(const BootstrapFailure&) override { throw plat::InvalidOperationException("no failure"); }
};

class ThrowingReporter final : public IBootstrapReporter {
public:
    void OnBootstrapReport(const BootstrapReport&) override { throw plat::InvalidOperationException("no report"); }
};

// Only the step call throws. A run with one item therefore logs exactly one pair of analytics
// lines.
class ThrowingAnalytics final : public IBootstrapAnalytics {
public:
    void ReportBootstrapStarted(std::string_view) override {}
    void ReportBootstrapStep(const BootstrapStepInfo&, std::string_view, plat::Duration) override {
        throw plat::InvalidOperationException("no step");
    }
    void ReportBootstrapEnd(std::string_view, plat::Duration) override {}
};

TEST_F(BootstrapperTest, BrokenObserversAreLoggedAndNeverFailTheRun) {
    struct Case {
        const char* name;
        bool itemFails;
        bool brokenAnalytics;
        std::string outcome;
        std::vector<std::string> console;
    };
    // Each caught exception gives two lines, a heading and the exception itself. Their order
    // follows the run: first the step, then the report, and last the watcher, whose call comes one
    // yield late.
    const Case cases[] = {
        {"progress and report",
         false,
         false,
         "ok",
         {"Exception while sending reporting:", "plat::InvalidOperationException: no report",
          "Exception while reporting progress to watcher:", "plat::InvalidOperationException: no progress"}},
        {"failure and report",
         true,
         false,
         "plat::FormatException: bad",
         {"Error while executing item item, error was: plat::FormatException: bad",
          "Exception while sending reporting:", "plat::InvalidOperationException: no report",
          "Exception while reporting failure to watcher:", "plat::InvalidOperationException: no failure"}},
        {"analytics",
         false,
         true,
         "ok",
         {"Exception while reporting to bootstrap analytics:", "plat::InvalidOperationException: no step",
          "Exception while sending reporting:", "plat::InvalidOperationException: no report",
          "Exception while reporting progress to watcher:", "plat::InvalidOperationException: no progress"}},
    };
    for (const Case& c : cases) {
        console.clear();
        // Set returns the factory that was in place, which is kept so that it can be put back.
        auto previous = BootstrapAnalyticsFactory::Set([&](bool) -> std::shared_ptr<IBootstrapAnalytics> {
            if (c.brokenAnalytics) return std::make_shared<ThrowingAnalytics>();
            return analytics;
        });
        auto root = BootstrapBuilder::BuildSequential(
            [&](BootstrapSequenceBuilder& b) { b.AddItem("item", c.itemFails ? FailAfter(10ms) : Wait(10ms)); });
        Bootstrapper bootstrapper(logger, std::make_shared<ThrowingWatcher>(), std::make_shared<ThrowingReporter>(),
                                  true);
        // Can be restored before the run, because the bootstrapper has already got its analytics
        // in the constructor. Restoring it here also keeps a failed check from leaving the
        // throwing factory behind.
        BootstrapAnalyticsFactory::Set(std::move(previous));
        Task<> run = bootstrapper.Execute(*root);
        Drive(run);
        // The watcher's exception is logged only in this extra frame, so without it the last two
        // expected lines could be missing.
        Frame();
        EXPECT_EQ(OutcomeOf(run), c.outcome) << c.name;
        EXPECT_EQ(ConsoleTexts(), c.console) << c.name;
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
