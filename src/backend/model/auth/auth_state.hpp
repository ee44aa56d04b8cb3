#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::auth::meta {

// What the account service holds.
enum class AuthState : std::int32_t {
    None = 0,      // no identity
    Loaded = 1,    // read from the device, not confirmed by the account service since the start
    Verified = 2,  // just issued or confirmed by the account service
};

inline constexpr plat::EnumEntry<AuthState> kAuthStateEntries[] = {
    {AuthState::None, "None"}, {AuthState::Loaded, "Loaded"}, {AuthState::Verified, "Verified"}};
constexpr std::span<const plat::EnumEntry<AuthState>> enum_entries(AuthState) { return kAuthStateEntries; }

}  // namespace zarn::auth::meta
