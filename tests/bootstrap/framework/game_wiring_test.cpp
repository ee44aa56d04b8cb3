/*
 * Checks how a GameWiring turns registrations, made in any order, into groups of systems that
 * follow the rows of a table. The tests register fake systems named after the rows, let BuildInto
 * build one table into a new Built, and compare the names in a group with the expected list.
 * Refusals come at two moments: a row that is wrong or already taken makes the registering call
 * throw, while a null system under a held condition throws only when its table is built.
 */
#include "bootstrap/framework/game_wiring.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/log/log.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2 {
namespace {

using common::EcsSystemType;
using enum WiringTable;

// A system that answers to the class name of a table row, with every role, so that any flag set
// admits it.
template <std::size_t N>
struct Name {
    // N is deduced from the whole literal, so text includes the terminating zero. The array is
    // public because a class type can be a template argument only if its members are.
    char text[N];
    // Not explicit, so that a bare literal converts to a Name when it is written as a template
    // argument, as in Make<"UISystem">.
    constexpr Name(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

// Each different literal gives a type of its own, so one test can register many systems that
// differ only in class name.
template <Name N>
class Fake final : public common::EcsSystem<Fake<N>>,
                   public plat::ecs::IInit,
                   public plat::ecs::IRun,
                   public plat::ecs::IDestroy {
public:
    // Leaves out the terminating zero: "UISystem" gives N = 9 and a view of 8 characters.
    static constexpr std::string_view ClassName{N.text, sizeof(N.text) - 1};
    void init(plat::ecs::Systems&) override {}
    void run(plat::ecs::Systems&) override {}
    void destroy(plat::ecs::Systems&) override {}
};

template <Name N>
std::shared_ptr<Fake<N>> Make() {
    return std::make_shared<Fake<N>>();
}

// Returns the names in the order the group holds its systems, which is what the order checks
// compare. They are owned strings, so the list does not depend on the group afterwards.
std::vector<std::string> Names(const common::EcsGroup& group) {
    std::vector<std::string> names;
    for (const auto& system : group->all_systems()) names.emplace_back(system->system_name());
    return names;
}

// Members are destroyed in reverse order of declaration, so the groups go before the world they
// were built on.
struct Built {
    plat::ecs::World world;
    common::EcsSystemGroups groups;
};

// Fills a Built that the caller owns instead of returning one, so the world already has its final
// address when the builder receives it.
void BuildInto(Built& built, const GameWiring& wiring, WiringTable table) {
    common::EcsSystemsBuilder builder(common::Log::Null(), built.world);
    built.groups = wiring.Build(table, builder);
}

TEST(GameWiring, BuildsEachTableInRowOrderWhateverTheOrderOfRegistration) {
    GameWiring wiring;
    // The rows arrive as 10, after 9, 5, 9, 7, 6 and are expected back as 5, 6, 7, 9, after 9, 10.
    // Row 10 must come last, which a plain comparison of the row texts would not give, as "10"
    // sorts before "5".
    wiring.Add(E, "10", Make<"TimeScaleSystem">());
    // Registered before row 9 itself is filled, yet expected directly behind TriggerDestroySystem,
    // the system of that row.
    wiring.StandInAfter(E, "9", "TimelineSystem", EcsSystemType::All, Make<"TimelineStandIn">());
    wiring.Add(E, "5", Make<"GameSystem">());
    wiring.Add(E, "9", Make<"TriggerDestroySystem">());
    wiring.Partial(E, "7", EcsSystemType::Run, Make<"TimeSyncSystem">());
    wiring.StandIn(E, "6", "UISystem", EcsSystemType::Init, Make<"UIStandIn">());
    // The one row of several systems keeps the table's order of them.
    wiring.Partial(C, "9", EcsSystemType::Destroy, Make<"CleanupLevelGenerationSystem">());
    // Registered second but expected first in the Destroy group: within row 9 the table decides,
    // not the order of these two calls.
    wiring.Partial(C, "9", EcsSystemType::Destroy, Make<"ScreenRunSystem">());
    wiring.Add(C, "10", Make<"ChangeStateOnRunSystem">());

    Built early;
    BuildInto(early, wiring, E);
    // Row 6 is absent here because UIStandIn was registered for Init alone. In the Init list below
    // it is the other way round: row 6 appears and TimeSyncSystem of row 7 is absent.
    EXPECT_EQ(Names(early.groups.Run), (std::vector<std::string>{"GameSystem", "TimeSyncSystem", "TriggerDestroySystem",
                                                                 "TimelineStandIn", "TimeScaleSystem"}));
    EXPECT_EQ(Names(early.groups.Init), (std::vector<std::string>{"GameSystem", "UIStandIn", "TriggerDestroySystem",
                                                                  "TimelineStandIn", "TimeScaleSystem"}))
        << "a partial registration joins only the groups of its flags";
    Built cleanup;
    BuildInto(cleanup, wiring, C);
    EXPECT_EQ(Names(cleanup.groups.Destroy),
              (std::vector<std::string>{"ScreenRunSystem", "CleanupLevelGenerationSystem", "ChangeStateOnRunSystem"}));
    Built none;
    BuildInto(none, wiring, N);
    EXPECT_TRUE(none.groups.Run->all_systems().empty()) << "a table without registrations builds empty groups";
}

TEST(GameWiring, ARegistrationWhoseConditionFailsTakesItsRowAndBuildsNothing) {
    GameWiring wiring;
    bool called = false;
    // AddIf takes a factory instead of a finished system, so the flag shows whether anything was
    // constructed for a condition that is false.
    wiring.AddIf(R, "24", false, [&] {
        called = true;
        return Make<"SecretStarPickupSystem">();
    });
    EXPECT_FALSE(called) << "the factory of a failed condition is not called";
    // The other conditional form: the system already exists when it is passed in, and the false
    // condition only keeps it out of the groups.
    wiring.Add(R, "25", Make<"TutorialStepSystem">(), false);
    Built run;
    BuildInto(run, wiring, R);
    EXPECT_TRUE(run.groups.Run->all_systems().empty());
    // Row 24 was registered above with a false condition and built nothing, but a second
    // registration still collides with it.
    EXPECT_THROW(wiring.Add(R, "24", Make<"SecretStarPickupSystem">()), plat::InvalidOperationException)
        << "the row is taken under every option set, not only under the ones that build it";

    GameWiring missing;
    // The null pointer is accepted at registration, since this call stands outside any
    // EXPECT_THROW. Only the build below reports it.
    missing.Add(R, "25", std::shared_ptr<Fake<"TutorialStepSystem">>(), true);
    Built broken;
    EXPECT_THROW(BuildInto(broken, missing, R), plat::InvalidOperationException) << "a held condition needs a system";
}

// Each case registers its wiring; the last registration is refused with a message naming what
// collided.
struct Refusal {
    // Labels the case in the failure output through SCOPED_TRACE.
    const char* what;
    std::function<void(GameWiring&)> wire;
    // Pieces of text that must all occur in the exception message, in any order.
    std::vector<std::string> named;
};

TEST(GameWiring, RefusesRowsItsTablesDoNotHaveAndRowsTakenTwice) {
    const Refusal cases[] = {
        {"a row the table does not have",
         [](GameWiring& w) { w.Add(E, "11", Make<"TimeScaleSystem">()); },
         {"E", "11", "TimeScaleSystem"}},
        {"a sub-row the table does not write",
         [](GameWiring& w) { w.Add(H, "4d", Make<"ChangeStateOnRunSystem">()); },
         {"H", "4d", "ChangeStateOnRunSystem"}},
        {"the row of another system",
         [](GameWiring& w) { w.Partial(R, "53", EcsSystemType::Run, Make<"LevelGenerationSystem">()); },
         {"R 53", "ThemeSystem", "LevelGenerationSystem"}},
        {"a row taken twice",
         [](GameWiring& w) {
             w.Add(R, "16", Make<"CoinsPickupSystem">());
             // The same system at the same row is refused too; being identical to the first
             // registration does not excuse it.
             w.Add(R, "16", Make<"CoinsPickupSystem">());
         },
         {"R 16", "taken twice", "CoinsPickupSystem"}},
        {"a system beside a stand-in of its row",
         [](GameWiring& w) {
             w.StandIn(R, "13", "PlayerMovementAnimationValuesSystem", EcsSystemType::All, Make<"ValuesStandIn">());
             w.Add(R, "13", Make<"PlayerMovementAnimationValuesSystem">());
         },
         {"R 13", "the stand-in ValuesStandIn", "PlayerMovementAnimationValuesSystem"}},
        {"a stand-in beside the system of its row",
         [](GameWiring& w) {
             w.Add(E, "6", Make<"UISystem">());
             w.StandIn(E, "6", "UISystem", EcsSystemType::All, Make<"UIStandIn">());
         },
         {"E 6", "UISystem", "the stand-in UIStandIn"}},
        {"a stand-in at the row of another system",
         [](GameWiring& w) { w.StandIn(R, "12", "ScreenRunSystem", EcsSystemType::All, Make<"RunScreenStandIn">()); },
         {"R 12", "ReviveSystem", "ScreenRunSystem", "RunScreenStandIn"}},
        {"a stand-in after a row for a system no table has",
         [](GameWiring& w) { w.StandInAfter(E, "9", "WeatherSystem", EcsSystemType::All, Make<"WeatherStandIn">()); },
         {"WeatherSystem", "WeatherStandIn", "E 9+"}},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        GameWiring wiring;
        try {
            c.wire(wiring);
            // Reached only if no registration threw. An exception of another type is not caught
            // here and fails the test through GoogleTest.
            ADD_FAILURE() << "accepted";
        } catch (const plat::InvalidOperationException& e) {
            for (const std::string& name : c.named)
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what() << " does not name " << name;
        }
    }
}

TEST(GameWiring, StandInsForPartsOfOneSystemShareItsRow) {
    GameWiring wiring;
    // Both calls name the same system at row 66, so they share the row instead of colliding, and
    // they are expected in the order they were registered.
    wiring.StandIn(R, "66", "ScreenRunSystem", EcsSystemType::All, Make<"PerkStripStandIn">());
    wiring.StandIn(R, "66", "ScreenRunSystem", EcsSystemType::All, Make<"FeedbackStandIn">());
    wiring.Add(R, "67", Make<"ScreenRunOverSystem">());
    // Registered last but expected first, since row 50 comes before 66 and 67.
    wiring.Add(R, "50", Make<"RunDataSystem">());
    Built run;
    BuildInto(run, wiring, R);
    EXPECT_EQ(Names(run.groups.Run), (std::vector<std::string>{"RunDataSystem", "PerkStripStandIn", "FeedbackStandIn",
                                                               "ScreenRunOverSystem"}));
}

}  // namespace
}  // namespace zarn::tubeway2
