#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/enum_traits.hpp"

namespace zarn::analytics {

// The outcome of one upload.
enum class ProcessAnalyticsEventsResponse : std::int32_t {
    None = 0,
    IdentityTokenError = 1,  // no identity token could be had
    RequestError = 2,        // no status arrived (time-out, offline, cancelled)
    BackendUnavailable = 3,  // 500 to 599
    AcceptedByServer = 4,    // exactly 200
    RejectedByServer = 5,    // any other status
};

inline constexpr plat::EnumEntry<ProcessAnalyticsEventsResponse> kProcessAnalyticsEventsResponseEntries[] = {
    {ProcessAnalyticsEventsResponse::None, "None"},
    {ProcessAnalyticsEventsResponse::IdentityTokenError, "IdentityTokenError"},
    {ProcessAnalyticsEventsResponse::RequestError, "RequestError"},
    {ProcessAnalyticsEventsResponse::BackendUnavailable, "BackendUnavailable"},
    {ProcessAnalyticsEventsResponse::AcceptedByServer, "AcceptedByServer"},
    {ProcessAnalyticsEventsResponse::RejectedByServer, "RejectedByServer"}};
constexpr std::span<const plat::EnumEntry<ProcessAnalyticsEventsResponse>> enum_entries(
    ProcessAnalyticsEventsResponse) {
    return kProcessAnalyticsEventsResponseEntries;
}

}  // namespace zarn::analytics
