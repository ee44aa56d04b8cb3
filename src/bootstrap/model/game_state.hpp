/*
 * Defines the game's states and the table that pairs each one with its name. The table is reached
 * through an overload chosen by the enumeration's type.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// The states of the game; the cycle is None, Home, HomeToRun, Run, RunOver, Transition,
// Cleanup, Home ... Terminate ends automated runs.
enum class GameState : std::int32_t {
    // The numbers do not follow the cycle: HomeToRun is 6 but comes before Run, which is 2.
    // Compare states for equality, not by order.
    None = 0,
    Home = 1,
    Run = 2,
    RunOver = 3,
    Cleanup = 4,
    Terminate = 5,
    HomeToRun = 6,
    Transition = 7,
};

// Needs one entry for each state; a new enumerator gets no name until it is added here.
inline constexpr plat::EnumEntry<GameState> kGameStateEntries[] = {{GameState::None, "None"},
                                                                   {GameState::Home, "Home"},
                                                                   {GameState::Run, "Run"},
                                                                   {GameState::RunOver, "RunOver"},
                                                                   {GameState::Cleanup, "Cleanup"},
                                                                   {GameState::Terminate, "Terminate"},
                                                                   {GameState::HomeToRun, "HomeToRun"},
                                                                   {GameState::Transition, "Transition"}};
// The argument only selects the overload; its value is ignored.
constexpr std::span<const plat::EnumEntry<GameState>> enum_entries(GameState) { return kGameStateEntries; }

}  // namespace zarn::tubeway2
