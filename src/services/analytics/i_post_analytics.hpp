#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/async/cancellation.hpp"
#include "platform/base/bytes.hpp"
#include "services/analytics/process_analytics_events_response.hpp"

namespace zarn::analytics {

// Where the uploads go: one request per chunk.
class IPostAnalytics {
public:
    // The outcome, and the HTTP status when one arrived (0 otherwise).
    using Completion = std::function<void(ProcessAnalyticsEventsResponse, std::int32_t status)>;

    virtual ~IPostAnalytics() = default;

    virtual bool CanPost() const = 0;
    // Starts the upload of one body and returns at once; `done` runs exactly once, on whichever
    // thread ends the upload. Cancelling `stop` ends a token wait or the request in flight
    // (RequestError or IdentityTokenError): the chunk stays for a later upload.
    virtual void PostAnalyticsEvents(plat::Bytes body, std::int32_t uncompressedLength, std::string md5,
                                     Completion done, plat::async::CancellationToken stop) = 0;
};

}  // namespace zarn::analytics
