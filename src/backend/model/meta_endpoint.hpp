#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// Which meta service the game talks to.
enum class MetaEndpoint : std::int32_t {
    Dev = 0,
    Stage = 1,
    Prod = 2,
};

inline constexpr plat::EnumEntry<MetaEndpoint> kMetaEndpointEntries[] = {
    {MetaEndpoint::Dev, "Dev"},
    {MetaEndpoint::Stage, "Stage"},
    {MetaEndpoint::Prod, "Prod"},
};
constexpr std::span<const plat::EnumEntry<MetaEndpoint>> enum_entries(MetaEndpoint) { return kMetaEndpointEntries; }

namespace MetaEndpointExtensions {

// The entry of the client manifest's services that holds the endpoint's base address; empty
// for a value outside the three, so that no entry matches.
constexpr std::string_view AsServiceKey(MetaEndpoint endpoint) {
    switch (endpoint) {
        case MetaEndpoint::Dev: return "meta-dev";
        case MetaEndpoint::Stage: return "meta-stage";
        case MetaEndpoint::Prod: return "meta-prod";
    }
    return {};
}

// The account workspace of the endpoint; empty outside the three.
constexpr std::string_view AsStorageKey(MetaEndpoint endpoint) {
    switch (endpoint) {
        case MetaEndpoint::Dev: return "dev";
        case MetaEndpoint::Stage: return "stage";
        case MetaEndpoint::Prod: return "prod";
    }
    return {};
}

}  // namespace MetaEndpointExtensions

}  // namespace zarn::tubeway2
