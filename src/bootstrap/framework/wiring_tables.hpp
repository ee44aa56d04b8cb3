#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace zarn::tubeway2 {

// The tables of the game's systems wiring: the early and late group sets and one per game
// state (Terminate has none). Each table's rows run in their order.
enum class WiringTable { E, L, N, H, HR, R, RO, T, C };

inline constexpr std::array<WiringTable, 9> kWiringTables{WiringTable::E,  WiringTable::L,  WiringTable::N,
                                                          WiringTable::H,  WiringTable::HR, WiringTable::R,
                                                          WiringTable::RO, WiringTable::T,  WiringTable::C};

std::string_view WiringTableName(WiringTable table);

// A row of a table: its number as the table writes it ("4a"), and the class names of the
// systems it registers, in their order (one, except for a row that registers several in one
// call).
struct WiringRow {
    std::string_view Id;
    std::vector<std::string_view> Systems;
};

// Every row of the table, in table order. This is the one place that knows which rows exist.
std::span<const WiringRow> WiringRows(WiringTable table);

}  // namespace zarn::tubeway2
