/*
 * Collects system registrations per table and later feeds them to a builder in a fixed order.
 * Register resolves the row and slot and rejects conflicts at once, so a wrong row fails where it
 * is wired. Build then filters by condition, sorts and adds the systems. Entries stay in place
 * after a build, which leaves the wiring unchanged.
 */
#include "bootstrap/framework/game_wiring.hpp"

#include <algorithm>
#include <string>
#include <tuple>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

std::string Joined(const std::vector<std::string_view>& names) {
    std::string text;
    for (const std::string_view name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

std::string Who(std::string_view name, std::string_view standsFor) {
    return standsFor.empty() ? std::string(name) : "the stand-in " + std::string(name);
}

bool AnyTableHasRowOf(std::string_view system) {
    for (const WiringTable table : kWiringTables)
        for (const WiringRow& row : WiringRows(table))
            if (std::ranges::find(row.Systems, system) != row.Systems.end()) return true;
    return false;
}

}  // namespace

void GameWiring::Register(WiringTable table, std::string_view row, Place place, std::string_view standsFor,
                          common::EcsSystemType type, bool condition, std::string_view name, SystemPtr system) {
    const std::span<const WiringRow> rows = WiringRows(table);
    const std::string where = std::string(WiringTableName(table)) + " " + std::string(row);
    const auto found = std::ranges::find(rows, row, &WiringRow::Id);
    if (found == rows.end())
        throw plat::InvalidOperationException("The wiring table " + std::string(WiringTableName(table)) +
                                              " has no row " + std::string(row) + " for " + Who(name, standsFor));
    Entry entry;
    // The position in the table is the sort key, not the id text: as text "10" would sort before
    // "7".
    entry.Row = static_cast<std::size_t>(found - rows.begin());
    entry.At = place;
    // One counter serves all tables, and it only breaks ties between entries that share row, place
    // and slot.
    entry.Sequence = _sequence++;
    entry.StandsFor = std::string(standsFor);
    entry.Type = type;
    entry.Condition = condition;
    // Kept as a view, so the characters must outlive the wiring; the header's templates pass a
    // class's ClassName. StandsFor is copied instead.
    entry.Name = name;
    entry.System = std::move(system);
    std::vector<Entry>& entries = _entries[static_cast<std::size_t>(table)];
    // Entries after a row skip the slot and conflict checks, so any number of them may follow one
    // row. Their slot stays 0 and registration order decides among them.
    if (place == Place::AfterRow) {
        if (!AnyTableHasRowOf(standsFor))
            throw plat::InvalidOperationException("No wiring table has a row of " + std::string(standsFor) +
                                                  ", which " + Who(name, standsFor) + " at " + where + "+ stands for");
        entries.push_back(std::move(entry));
        return;
    }
    const std::string_view owner = standsFor.empty() ? name : standsFor;
    const auto slot = std::ranges::find(found->Systems, owner);
    if (slot == found->Systems.end())
        throw plat::InvalidOperationException(
            where + " is the row of " + Joined(found->Systems) + ", not of " + std::string(owner) +
            (standsFor.empty() ? "" : ", which " + Who(name, standsFor) + " stands for"));
    entry.Slot = static_cast<std::size_t>(slot - found->Systems.begin());
    for (const Entry& taken : entries) {
        // Only an entry at the same row and slot can conflict; two systems listed in one row have
        // different slots. Conditions are not looked at, so a registration that is switched off
        // still blocks its slot.
        if (taken.Row != entry.Row || taken.At != Place::AtRow || taken.Slot != entry.Slot) continue;
        // Stand-ins for parts of one system may share its row.
        if (!taken.StandsFor.empty() && !standsFor.empty()) continue;
        throw plat::InvalidOperationException(where + " is taken twice: by " + Who(taken.Name, taken.StandsFor) +
                                              " and by " + Who(name, standsFor));
    }
    entries.push_back(std::move(entry));
}

common::EcsSystemGroups GameWiring::Build(WiringTable table, common::EcsSystemsBuilder& builder) const {
    std::vector<const Entry*> order;
    for (const Entry& entry : _entries[static_cast<std::size_t>(table)])
        if (entry.Condition) order.push_back(&entry);
    // Compares row, place, slot and sequence in that order. Within one row, slot 0 registered last
    // still comes before slot 1 registered first, and entries placed after the row follow both,
    // because AtRow is declared before AfterRow.
    std::ranges::sort(order, {}, [](const Entry* e) { return std::tuple(e->Row, e->At, e->Slot, e->Sequence); });
    const std::span<const WiringRow> rows = WiringRows(table);
    for (const Entry* entry : order) {
        // Reached only by entries whose condition holds, so the null that PartialIf stores for a
        // false condition never throws here. A null pointer given to Add does.
        if (!entry->System)
            throw plat::InvalidOperationException("The wiring of " + std::string(WiringTableName(table)) + " " +
                                                  std::string(rows[entry->Row].Id) + " holds no " +
                                                  std::string(entry->Name));
        builder.AddPartial(entry->Type, {entry->System});
    }
    return builder.Build();
}

}  // namespace zarn::tubeway2
