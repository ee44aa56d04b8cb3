// The game systems that start-up builds from the shipped content, against the checked-in wiring
// table (tests/bootstrap/wiring_table.txt): every table's systems in the order of its rows, in
// each of the init, run, destroy and defocus groups, with the shipped options and with every
// option on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bootstrap/engine_hooks.hpp"
#include "bootstrap/entrypoint.hpp"
#include "bootstrap/framework/wiring_tables.hpp"
#include "bootstrap/game_systems_builder.hpp"
#include "core/ecs/ecs_system_groups.hpp"
#include "core/ecs/ecs_system_type.hpp"
#include "core/settings/settings.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/package/package_files.hpp"
#include "platform/testing/engine_harness.hpp"
#include "shipped_content_options.hpp"
#include "support/answered_start_up.hpp"
#include "support/fresh_localization.hpp"
#include "support/table_file.hpp"

namespace zarn::tubeway2 {
namespace {

using common::EcsSystemType;

const char* const kTableFile = ZARN_SOURCE_DIR "/tests/bootstrap/wiring_table.txt";

// One line of the table file, with its six columns kept as text until RegistrationOf, Holds and
// ExpectedGroup read them. The strings are declared in column order because ReadTable fills them
// by position. Number is used only in failure messages.
struct Line {
    int Number = 0;
    std::string Table, Row, System, Registration, Condition, Status;

    std::string Where() const { return Table + " " + Row + " (" + System + ", line " + std::to_string(Number) + ")"; }
};

// The loop takes rows by non-const reference so that the column texts can be moved out. All six
// are strings, so a changed column order would still compile; this list and the fields of Line
// have to change together.
std::vector<Line> ReadTable() {
    std::vector<Line> lines;
    for (testing::TableFileRow& row : testing::ReadTableFile(kTableFile, 6)) {
        auto& c = row.Columns;
        lines.push_back({row.Number, std::move(c[0]), std::move(c[1]), std::move(c[2]), std::move(c[3]),
                         std::move(c[4]), std::move(c[5])});
    }
    return lines;
}

// Empty text gives no parts, and a separator at the end adds none: "A|B|" gives A and B. Two
// separators in a row do give an empty part between them, which Option and RegistrationOf report
// as unknown.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// Cuts the text at the first bracket, so "Foo(bar)" becomes "Foo". Without a bracket, find returns
// npos and substr keeps the whole name.
std::string ClassOf(const std::string& system) { return system.substr(0, system.find('(')); }

bool IsStandInPlace(const Line& line) { return !line.Row.empty() && line.Row.back() == '+'; }

// "Add" means every flag. "Partial:Init+Run" loses its eight-character prefix and the flags left
// are joined with OR. An unknown flag fails the test but adds no bit, so the rest of the text is
// still read.
EcsSystemType RegistrationOf(const std::string& text) {
    if (text == "Add") return EcsSystemType::All;
    EXPECT_EQ(text.rfind("Partial:", 0), 0u) << "unknown registration " << text;
    std::int32_t flags = 0;
    for (const std::string& flag : Split(text.substr(8), '+')) {
        if (flag == "Init") flags |= static_cast<std::int32_t>(EcsSystemType::Init);
        else if (flag == "Load") flags |= static_cast<std::int32_t>(EcsSystemType::Load);
        else if (flag == "Run") flags |= static_cast<std::int32_t>(EcsSystemType::Run);
        else if (flag == "Destroy") flags |= static_cast<std::int32_t>(EcsSystemType::Destroy);
        else if (flag == "Defocus") flags |= static_cast<std::int32_t>(EcsSystemType::Defocus);
        else ADD_FAILURE() << "unknown flag " << flag << " in " << text;
    }
    return static_cast<EcsSystemType>(flags);
}

// The two Terminate options hold a value instead of a switch and count as on when one is present.
// A misspelt name in the file fails the test here, so it cannot pass for an option that is off.
bool Option(const std::string& name, const GameSystemsOptions& options) {
    if (name == "EnableDebugging") return options.EnableDebugging;
    if (name == "EnableAutomatedTesting") return options.EnableAutomatedTesting;
    if (name == "EnableFpsCounter") return options.EnableFpsCounter;
    if (name == "EnableMainMenu") return options.EnableMainMenu;
    if (name == "EnableInput") return options.EnableInput;
    if (name == "EnablePlayerDeath") return options.EnablePlayerDeath;
    if (name == "TerminateRunAfterTime") return options.TerminateRunAfterTime.has_value();
    if (name == "TerminateRunOnCancel") return options.TerminateRunOnCancel.has_value();
    ADD_FAILURE() << "unknown option " << name;
    return false;
}

// A '!' negates everything after it, not just the first name. With only B on, "A|B" holds, while
// "!A|B" does not, since it asks for neither A nor B.
bool Holds(const std::string& condition, const GameSystemsOptions& options) {
    if (condition == "-") return true;
    if (condition.front() == '!') return !Holds(condition.substr(1), options);
    for (const std::string& name : Split(condition, '|'))
        if (Option(name, options)) return true;
    return false;
}

// The four groups of a set, by the flag that admits a system to each.
struct GroupKind {
    const char* Name;
    EcsSystemType Flag;
    // A pointer to member, so that one loop over kGroupKinds can pick the matching group out of
    // any set.
    common::EcsGroup common::EcsSystemGroups::*Group;
};
const GroupKind kGroupKinds[] = {
    {"init", EcsSystemType::Init, &common::EcsSystemGroups::Init},
    {"run", EcsSystemType::Run, &common::EcsSystemGroups::Run},
    {"destroy", EcsSystemType::Destroy, &common::EcsSystemGroups::Destroy},
    {"defocus", EcsSystemType::Defocus, &common::EcsSystemGroups::Defocus},
};

// The init group takes systems with Load as well as those with Init; each other group asks for its
// own flag. "Partial:Load+Run" therefore lands in init and run, but not in destroy or defocus.
bool Admits(EcsSystemType registration, const GroupKind& kind) {
    if (registration == EcsSystemType::All) return true;
    if (kind.Flag == EcsSystemType::Init)
        return common::HasFlag(registration, EcsSystemType::Init) || common::HasFlag(registration, EcsSystemType::Load);
    return common::HasFlag(registration, kind.Flag);
}

struct Expected {
    const Line* From;
    std::string Name;
};

// What the table's lines put into one group under the options.
std::vector<Expected> ExpectedGroup(const std::vector<Line>& lines, const std::string& table, const GroupKind& kind,
                                    const GameSystemsOptions& options) {
    std::vector<Expected> expected;
    for (const Line& line : lines) {
        // Lines are taken in file order, and that order is what the built group is held to. A line
        // whose condition fails is skipped before its status is even looked at.
        if (line.Table != table || !Holds(line.Condition, options)) continue;
        if (line.Status == "wired") {
            if (Admits(RegistrationOf(line.Registration), kind)) expected.push_back({&line, ClassOf(line.System)});
        } else if (line.Status.rfind("stand-in ", 0) == 0) {
            std::istringstream in(line.Status.substr(9));
            std::string names, word, registration = line.Registration;
            in >> names >> word;
            if (word == "as") in >> registration >> word;
            EXPECT_EQ(word, "for") << line.Where() << ": stand-in <Names> [as <registration>] for <System>";
            if (!Admits(RegistrationOf(registration), kind)) continue;
            for (const std::string& name : Split(names, ',')) expected.push_back({&line, name});
        } else {
            // An absent system adds nothing to the expected group, so if start-up does build it,
            // FirstDifference reports it along with this status.
            EXPECT_TRUE(std::regex_match(line.Status, std::regex("absent #[0-9]+")))
                << line.Where()
                << ": not wired, a stand-in or \"absent #N\" (the issue that builds it): " << line.Status;
        }
    }
    return expected;
}

// The table's line of a system (or of a stand-in) of the table, or null.
const Line* LineOf(const std::vector<Line>& lines, const std::string& table, const std::string& system) {
    // Conditions are not checked here, so a line that is switched off or absent is found too. That
    // is the purpose: the caller has met a system it did not expect and wants the file's own word
    // on it.
    for (const Line& line : lines)
        if (line.Table == table && (ClassOf(line.System) == system || line.Status.find("stand-in " + system) == 0 ||
                                    line.Status.find("," + system) != std::string::npos))
            return &line;
    return nullptr;
}

// The first place where the built group leaves the table, or nothing.
std::string FirstDifference(const std::vector<Expected>& expected, const common::EcsGroup& group,
                            const std::vector<Line>& lines, const std::string& table) {
    const auto systems = group->all_systems();
    // Runs to the longer of the two lengths, so that systems missing at the end and extra ones at
    // the end are both seen.
    for (std::size_t i = 0; i < std::max(expected.size(), systems.size()); ++i) {
        if (i >= systems.size()) return "at " + expected[i].From->Where() + " the group has no " + expected[i].Name;
        const std::string built(systems[i]->system_name());
        if (i < expected.size()) {
            if (built == expected[i].Name) continue;
            // Looks further on for the built system to tell a gap or a wrong order from a
            // stranger. With A, B, C expected and A, C built, C is found later at index 1, so the
            // message names B as what the table has there.
            const auto later = std::find_if(expected.begin() + static_cast<std::ptrdiff_t>(i), expected.end(),
                                            [&](const Expected& e) { return e.Name == built; });
            if (later != expected.end())
                return "at " + expected[i].From->Where() + " the group has " + built + " where the table has " +
                       expected[i].Name;
        }
        // A system the table does not expect here at all.
        if (const Line* line = LineOf(lines, table, built))
            return "at " + line->Where() + " the group has " + built + ", which the table has as " + line->Status;
        return "the group has " + built + ", which the table has no row of";
    }
    return {};
}

// Maps the table names of the file to the groups of the started game. GameState::Terminate has no
// entry because it has no table; ExpectTheTable checks it separately.
common::EcsSystemGroups GroupsOf(GameSystems& systems, const std::string& table) {
    if (table == "E") return systems.Early();
    if (table == "L") return systems.Late();
    const std::pair<const char*, GameState> states[] = {
        {"N", GameState::None},     {"H", GameState::Home},       {"HR", GameState::HomeToRun}, {"R", GameState::Run},
        {"RO", GameState::RunOver}, {"T", GameState::Transition}, {"C", GameState::Cleanup}};
    for (const auto& [name, state] : states) {
        if (table != name) continue;
        const auto* set = systems.States().StateOf(state);
        // Leaves the loop for the failure below, so a state without a set is reported just like an
        // unknown table name.
        if (!set) break;
        return {set->InitSystems, set->RunSystems, set->DestroySystems, set->DefocusSystems};
    }
    ADD_FAILURE() << "the game systems have no groups for table " << table;
    return {};
}

// Walks the file and kWiringTables side by side, one file line for each system of a row, without
// starting the game. Conditions play no part, so lines for switched-off systems must be listed
// too.
TEST(WiringTable, ListsEveryRowOfEveryTableInOrder) {
    const std::vector<Line> lines = ReadTable();
    auto line = lines.begin();
    // A stand-in between rows follows the row it names.
    auto skipStandInPlaces = [&] {
        for (; line != lines.end() && IsStandInPlace(*line); ++line) {
            EXPECT_EQ(line->Status.rfind("stand-in ", 0), 0u) << line->Where() << ": only a stand-in runs between rows";
            // std::prev needs a line before this one. The assertion leaves only the lambda, not
            // the test.
            ASSERT_NE(line, lines.begin());
            const Line& before = *std::prev(line);
            EXPECT_EQ(line->Table + " " + line->Row, before.Table + " " + before.Row + "+") << line->Where();
        }
    };
    for (const WiringTable table : kWiringTables) {
        const std::string name(WiringTableName(table));
        for (const WiringRow& row : WiringRows(table)) {
            for (const std::string_view system : row.Systems) {
                skipStandInPlaces();
                ASSERT_NE(line, lines.end()) << "the file ends before " << name << " " << row.Id << " " << system;
                EXPECT_EQ(line->Table + " " + line->Row + " " + ClassOf(line->System),
                          name + " " + std::string(row.Id) + " " + std::string(system))
                    << "line " << line->Number;
                // Moves on after a mismatch as well, so one missing line makes the lines after it
                // fail too; the first failure is the one to look at.
                ++line;
            }
        }
    }
    skipStandInPlaces();
    // The message is built only on failure, when line is not the end and may be dereferenced.
    EXPECT_EQ(line, lines.end()) << "a line after the last row: " << line->Where();
}

class WiringTableBoot : public ::testing::Test {
protected:
    // Starts the shipped game from its first scene, with builder when given, and returns its
    // systems once start-up has made them.
    GameSystems* Boot(std::shared_ptr<GameSystemsBuilder> builder) {
        common::Settings::Configure(harness.persistent_path(), plat::PackageFiles(ZARN_SOURCE_DIR "/content/package"));
        InstallAnalytics(harness.engine());
        // The scene loads at once because its result and its Entrypoint are needed on the next
        // lines. Loads after that use next-frame latency.
        harness.catalog().set_latency(plat::LoadLatency::immediate());
        auto scene = harness.catalog().load_scene(plat::AssetKey("first_scene"));
        harness.catalog().set_latency(plat::LoadLatency::next_frame());
        EXPECT_FALSE(scene.failed()) << scene.error();
        Entrypoint* entry = harness.engine().find_object_of_type<Entrypoint>();
        if (!entry) return nullptr;
        // The builder has to be in place before the wait below, during which start-up reaches
        // Initialized.
        if (builder) entry->SetSystemBuilder(builder);
        if (!zarn::testing::UntilAnswering(harness, [&] { return entry->State() == EntryPointState::Initialized; }))
            return nullptr;
        // The pointer does not own the systems, so it is for use only while the fixture's harness
        // is alive.
        return entry->Systems().get();
    }

    // The options must be those the game was started with, because they decide which lines of the
    // file are expected. A difference in one group does not stop the others from being checked.
    void ExpectTheTable(GameSystems& systems, const GameSystemsOptions& options) {
        const std::vector<Line> lines = ReadTable();
        for (const WiringTable table : kWiringTables) {
            const std::string name(WiringTableName(table));
            const common::EcsSystemGroups groups = GroupsOf(systems, name);
            for (const GroupKind& kind : kGroupKinds) {
                const common::EcsGroup& group = groups.*kind.Group;
                ASSERT_NE(group, nullptr) << name << " has no " << kind.Name << " group";
                const std::string difference =
                    FirstDifference(ExpectedGroup(lines, name, kind, options), group, lines, name);
                EXPECT_TRUE(difference.empty()) << name << " " << kind.Name << " group: " << difference;
            }
        }
        const auto* terminate = systems.States().StateOf(GameState::Terminate);
        ASSERT_NE(terminate, nullptr);
        for (const auto& group :
             {terminate->InitSystems, terminate->RunSystems, terminate->DestroySystems, terminate->DefocusSystems})
            EXPECT_TRUE(group->all_systems().empty()) << "Terminate has no systems";
    }

    // Start-up installs the process-wide localization; each test starts from none.
    zarn::testing::FreshLocalization freshLocalization;
    // Declared after freshLocalization, so it is created later and destroyed first.
    plat::testing::EngineHarness harness{ShippedContentOptions()};
};

TEST_F(WiringTableBoot, TheShippedGameRunsTheTable) {
    GameSystems* systems = Boot(nullptr);
    ASSERT_NE(systems, nullptr) << "start-up did not finish";
    // Boot got no builder, so a default-constructed one supplies the options to compare with.
    ExpectTheTable(*systems, GameSystemsBuilder());
}

TEST_F(WiringTableBoot, EveryOptionOnRunsTheTable) {
    plat::async::CancellationSource cancel;
    auto builder = std::make_shared<GameSystemsBuilder>();
    builder->EnableDebugging = true;
    builder->EnableAutomatedTesting = true;
    builder->EnableFpsCounter = true;
    // Off here, so that lines conditioned on "!EnableMainMenu" are expected and those that need
    // the menu are not.
    builder->EnableMainMenu = false;
    // For the table it matters only that both optionals hold a value. The token's source is never
    // cancelled.
    builder->TerminateRunAfterTime = std::chrono::hours(1);
    builder->TerminateRunOnCancel = cancel.token();
    GameSystems* systems = Boot(builder);
    ASSERT_NE(systems, nullptr) << "start-up did not finish";
    ExpectTheTable(*systems, *builder);
}

}  // namespace
}  // namespace zarn::tubeway2
