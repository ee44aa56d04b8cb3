/*
 * Registers small stub systems with the builder and checks the order within a group, which groups
 * a system joins, what is logged and which failures stop Build. Stubs declare order through a
 * static RunOrder; the declarations become pairs that the sort must respect. Later tests pass the
 * built groups to the extensions that load, defocus and destroy. The builders of one test share a
 * world and a captured console, so log texts accumulate until cleared.
 */
#include "core/ecs/ecs_systems_builder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ecs/ecs_systems_extensions.hpp"
#include "core/ecs/ecs_systems_ordering.hpp"
#include "core/log/log_channel_console.hpp"
#include "platform/async/async.hpp"
#include "platform/base/console.hpp"
#include "platform/base/time.hpp"
#include "test_systems.hpp"

namespace zarn::common {
namespace {

using testing::EveryRole;
using testing::RunOnly;
using testing::Trace;

struct A;
struct B;
struct X;
struct P;
struct Q;
struct R;
struct A : RunOnly<A> {
    static constexpr std::string_view ClassName = "A";
    static constexpr std::string_view ClassNamespace = "test";
    static EcsSystemOrdering RunOrder();
    using RunOnly::RunOnly;
};
struct B : RunOnly<B> {
    static constexpr std::string_view ClassName = "B";
    static constexpr std::string_view ClassNamespace = "test";
    static EcsSystemOrdering RunOrder() { return {{}, {EcsRunAfter::Of<A>()}}; }  // repeats A's pair
    using RunOnly::RunOnly;
};
struct X : RunOnly<X> {
    static constexpr std::string_view ClassName = "X";
    static constexpr std::string_view ClassNamespace = "test";
    using RunOnly::RunOnly;
};
// The declaration names the class X, not an object, which matters once two X are registered.
struct W : RunOnly<W> {
    static constexpr std::string_view ClassName = "W";
    static EcsSystemOrdering RunOrder() { return {{EcsRunBefore::Of<X>()}, {}}; }
    using RunOnly::RunOnly;
};
struct P : RunOnly<P> {
    static constexpr std::string_view ClassName = "P";
    static constexpr std::string_view ClassNamespace = "test";
    static EcsSystemOrdering RunOrder();
    using RunOnly::RunOnly;
};
// P and Q each ask to run before the other, which forms a cycle; R merely waits for Q.
struct Q : RunOnly<Q> {
    static constexpr std::string_view ClassName = "Q";
    static constexpr std::string_view ClassNamespace = "test";
    static EcsSystemOrdering RunOrder() { return {{EcsRunBefore::Of<P>()}, {}}; }
    using RunOnly::RunOnly;
};
struct R : RunOnly<R> {
    static constexpr std::string_view ClassName = "R";
    static constexpr std::string_view ClassNamespace = "test";
    static EcsSystemOrdering RunOrder() { return {{}, {EcsRunAfter::Of<Q>()}}; }
    using RunOnly::RunOnly;
};
// Not registered in any test, so it serves as the absent target for the two classes below.
struct Missing : RunOnly<Missing> {
    static constexpr std::string_view ClassName = "Missing";
    using RunOnly::RunOnly;
};
struct NeedsMissing : RunOnly<NeedsMissing> {
    static constexpr std::string_view ClassName = "NeedsMissing";
    static EcsSystemOrdering RunOrder() { return {{EcsRunBefore::Of<Missing>()}, {}}; }
    using RunOnly::RunOnly;
};
// Passing false marks the target as not required. The two declarations would contradict each other
// if Missing were registered.
struct MaybeMissing : RunOnly<MaybeMissing> {
    static constexpr std::string_view ClassName = "MaybeMissing";
    static EcsSystemOrdering RunOrder() {
        return {{EcsRunBefore::Of<Missing>(false)}, {EcsRunAfter::Of<Missing>(false)}};
    }
    using RunOnly::RunOnly;
};
struct Full : EveryRole<Full> {
    static constexpr std::string_view ClassName = "Full";
    using EveryRole::EveryRole;
};
struct Full2 : EveryRole<Full2> {
    static constexpr std::string_view ClassName = "Full2";
    using EveryRole::EveryRole;
};

// Placed after the classes so that B and Q are complete types; inside A and P they are merely
// forward declared.
EcsSystemOrdering A::RunOrder() { return {{EcsRunBefore::Of<B>()}, {}}; }
EcsSystemOrdering P::RunOrder() { return {{EcsRunBefore::Of<Q>()}, {}}; }

// Uses names without the namespace, so two objects of one class look alike; compare pointers to
// tell them apart.
std::vector<std::string> Names(plat::ecs::Systems& group) {
    std::vector<std::string> out;
    for (const auto& s : group.all_systems()) out.emplace_back(s->system_name());
    return out;
}

class EcsSystemsBuilderTest : public ::testing::Test {
protected:
    // Each call starts a fresh builder on the fixture's world. The log admits all levels, so
    // messages about missing roles reach the captured console.
    EcsSystemsBuilder Builder() {
        return EcsSystemsBuilder(Log(std::make_shared<LogChannelConsole>("game", LogLevel::All)), world);
    }

    // Members are constructed in declaration order and runtime takes the clock, so clock has to
    // come first.
    plat::ManualClock clock;
    plat::async::Runtime runtime{clock};
    plat::ecs::World world;
    plat::ConsoleCapture console;
};

TEST_F(EcsSystemsBuilderTest, AHeldBackSystemWaitsForItsPredecessor) {
    // X and A have no predecessor and keep their registered order; placing A then releases B,
    // giving X, A, B.
    auto groups = Builder().Add({std::make_shared<B>(), std::make_shared<X>(), std::make_shared<A>()}).Build();
    EXPECT_EQ(Names(*groups.Run), (std::vector<std::string>{"X", "A", "B"}))
        << "only B is held back, and it is placed once A is";
    auto plain = Builder().Add({std::make_shared<B>(), std::make_shared<Full>(), std::make_shared<A>()}).Build();
    EXPECT_EQ(Names(*plain.Run), (std::vector<std::string>{"Full", "A", "B"}));
}

TEST_F(EcsSystemsBuilderTest, TheSamePairDeclaredTwiceIsOneConstraint) {
    std::vector<std::shared_ptr<IEcsSystem>> systems{std::make_shared<A>(), std::make_shared<B>(),
                                                     std::make_shared<X>()};
    const auto constraints = EcsSystemsOrdering::GenerateConstraints(systems);
    ASSERT_EQ(constraints.size(), 1u) << "A before B and B after A are one pair";
    EXPECT_EQ(constraints[0].First, systems[0]);
    EXPECT_EQ(constraints[0].Second, systems[1]);
}

TEST_F(EcsSystemsBuilderTest, DeclarationsBindToTheFirstSystemOfAClass) {
    // W's declaration binds to x1, the first registered X. x2 and W are free from the start and x1
    // follows W, giving x2, W, x1.
    auto x1 = std::make_shared<X>();
    auto x2 = std::make_shared<X>();
    auto groups = Builder().Add({x1, x2, std::make_shared<W>()}).Build();
    EXPECT_EQ(groups.Run->all_systems()[0], x2) << "the second X is not held back";
    EXPECT_EQ(groups.Run->all_systems()[2], x1);
    EXPECT_EQ(Names(*groups.Run), (std::vector<std::string>{"X", "W", "X"}));
}

TEST_F(EcsSystemsBuilderTest, OrderingFailuresStopTheBuild) {
    struct Case {
        const char* name;
        std::function<void(EcsSystemsBuilder&)> fill;
        std::string message;
    };
    auto shared = std::make_shared<X>();
    const Case cases[] = {
        {"missing required target", [](EcsSystemsBuilder& b) { b.Add({std::make_shared<NeedsMissing>()}); },
         "NeedsMissing must update before Missing, but Missing was not found"},
        {"cycle with a dependant",
         [](EcsSystemsBuilder& b) {
             // X is free and gets placed. P and Q block each other and R waits for Q, so the
             // message lists all three in registration order, R first, though R is not part of the
             // cycle.
             b.Add({std::make_shared<R>(), std::make_shared<X>(), std::make_shared<P>(), std::make_shared<Q>()});
         },
         "Circular dependency in chain: test::R, test::P, test::Q"},
        {"same object twice",
         [shared](EcsSystemsBuilder& b) {
             // Object identity decides: one X added twice fails, while two separate X objects are
             // accepted, as the test above shows.
             b.Add({shared, shared});
         },
         "Duplicate element found: $test::X"},
    };
    for (const Case& c : cases) {
        auto builder = Builder();
        c.fill(builder);
        try {
            builder.Build();
            ADD_FAILURE() << c.name << ": built";
        } catch (const plat::Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
    auto ok = Builder().Add({std::make_shared<MaybeMissing>()}).Build();
    EXPECT_EQ(ok.Run->all_systems().size(), 1u) << "a declaration that is not required may miss its target";
}

TEST_F(EcsSystemsBuilderTest, AllJoinsEveryGroupWhilePartialChecksRoles) {
    // Add puts a system in all four groups whatever its roles, and logs nothing: the console check
    // below finds just the message of the partial build.
    auto run_only = std::make_shared<X>();
    auto all = Builder().Add({run_only}).Build();
    EXPECT_EQ(all.Init->all_systems().size(), 1u);
    EXPECT_EQ(all.Run->all_systems().size(), 1u);
    EXPECT_EQ(all.Destroy->all_systems().size(), 1u);
    EXPECT_EQ(all.Defocus->all_systems().size(), 1u);

    // AddPartial checks the requested groups against the system's roles. X can run but has no
    // destroy role, so it joins Run and is left out of Destroy with a message.
    auto partial = Builder().AddPartial(EcsSystemType::Run | EcsSystemType::Destroy, {std::make_shared<X>()}).Build();
    EXPECT_EQ(partial.Run->all_systems().size(), 1u);
    EXPECT_TRUE(partial.Destroy->all_systems().empty());
    EXPECT_TRUE(partial.Init->all_systems().empty());
    EXPECT_EQ(console.texts(), std::vector<std::string>{"Destroy system not found for X"});

    console.clear();
    Builder()
        .AddPartial(EcsSystemType::Init | EcsSystemType::Defocus, {std::make_shared<X>(), std::make_shared<Full>()})
        .Build();
    // Full has these roles and stays silent. For the Init group, lacking both load and init gives
    // one message, not two.
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{"Load and init systems not found for X", "Defocus system not found for X"}));
}

TEST_F(EcsSystemsBuilderTest, ConditionalRegistrations) {
    int factory_calls = 0;
    auto factory = [&] {
        ++factory_calls;
        return std::make_shared<A>();
    };
    // In the form with two callbacks the second one runs when the condition is false, so the empty
    // first callback is not called and Full is added. The registered systems come out in the order
    // of the calls.
    auto groups = Builder()
                      .AddIf(false, factory)
                      .AddIf(false, {std::make_shared<B>()})
                      .AddIf(true, [](EcsSystemsBuilder& b) { b.Add({std::make_shared<X>()}); })
                      .AddIf(false, EcsSystemsBuilder::WithBuilder{},
                             [](EcsSystemsBuilder& b) { b.Add({std::make_shared<Full>()}); })
                      .AddIfPartial(EcsSystemType::Run, true, {std::make_shared<Full2>()})
                      .Build();
    EXPECT_EQ(factory_calls, 0) << "a false condition never calls the factory";
    EXPECT_EQ(Names(*groups.Run), (std::vector<std::string>{"X", "Full", "Full2"}));
    // B is needed here because A's declaration requires it; without B the build would fail on a
    // missing target.
    Builder().AddIf(true, factory).Add({std::make_shared<B>()}).Build();
    EXPECT_EQ(factory_calls, 1);
}

TEST_F(EcsSystemsBuilderTest, ExtensionsVisitSystemsInTheirDirections) {
    Trace trace;
    auto groups = Builder().Add({std::make_shared<Full>(&trace), std::make_shared<Full2>(&trace)}).Build();
    auto load = EcsSystemsExtensions::Load(*groups.Init);
    EXPECT_TRUE(load.is_succeeded());
    EcsSystemsExtensions::Defocus(*groups.Defocus);
    EcsSystemsExtensions::DestroyWithoutClear(*groups.Destroy);
    // Loading goes first to last, while defocus and destroy go last to first. Post-destroy is a
    // second reverse pass that begins once all systems are destroyed.
    EXPECT_EQ(trace, (Trace{"Full.load", "Full2.load", "Full2.defocus", "Full.defocus", "Full2.destroy", "Full.destroy",
                            "Full2.post_destroy", "Full.post_destroy"}));
    EXPECT_EQ(groups.Destroy->all_systems().size(), 2u) << "the group keeps its systems";
}

// A system whose load is controlled by the test.
struct Loader : EcsSystem<Loader>, IEcsLoadSystem {
    static constexpr std::string_view ClassName = "Loader";
    // Keeps the task pending until the test completes it, so the test chooses the order in which
    // loads end.
    plat::async::TaskCompletionSource<> gate;
    bool throws_at_start = false;
    int started = 0;
    plat::async::Task<> Load(plat::ecs::Systems&) override {
        ++started;
        if (throws_at_start) throw plat::InvalidOperationException("cannot start");
        return gate.task();
    }
};

TEST_F(EcsSystemsBuilderTest, LoadStartsEveryLoadThenReportsTheInnermostCause) {
    auto first = std::make_shared<Loader>();
    auto second = std::make_shared<Loader>();
    plat::ecs::Systems group(world);
    group.add(first).add(second);
    auto load = EcsSystemsExtensions::Load(group);
    EXPECT_EQ(first->started + second->started, 2) << "all loads start before any is awaited";
    const auto root = std::make_exception_ptr(plat::FormatException("bad asset"));
    // The second load fails while the first is still pending, which shows that a failure does not
    // cut the wait short. The error reported later is the inner FormatException, not its wrapper.
    second->gate.set_exception(std::make_exception_ptr(plat::Exception("wrapped", root)));
    EXPECT_FALSE(load.is_done()) << "waits for every load";
    first->gate.set_result();
    ASSERT_TRUE(load.is_faulted());
    EXPECT_EQ(plat::type_name_of(load.exception()), "plat::FormatException");

    auto third = std::make_shared<Loader>();
    auto fourth = std::make_shared<Loader>();
    third->throws_at_start = true;
    plat::ecs::Systems failing(world);
    // The order matters: third throws while loads are being started, so fourth is not reached.
    failing.add(third).add(fourth);
    auto failed = EcsSystemsExtensions::Load(failing);
    ASSERT_TRUE(failed.is_faulted()) << "a load that throws at its start fails at once";
    EXPECT_EQ(fourth->started, 0) << "later loads are not started";
    EXPECT_EQ(plat::message_of(failed.exception()), "cannot start");
}

}  // namespace
}  // namespace zarn::common
