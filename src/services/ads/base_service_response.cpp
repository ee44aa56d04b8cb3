#include "services/ads/base_service_response.hpp"

#include "platform/base/time.hpp"
#include "services/ads/base_service_request.hpp"

namespace zarn::ads {

std::string_view enum_name(RequestType type) {
    switch (type) {
        case RequestType::Single: return "Single";
        case RequestType::Multiple: return "Multiple";
    }
    return {};
}

std::string_view enum_name(RequestStatus status) {
    switch (status) {
        case RequestStatus::Inactive: return "Inactive";
        case RequestStatus::Pending: return "Pending";
        case RequestStatus::Finished: return "Finished";
    }
    return {};
}

std::string_view enum_name(ResponseStatus status) {
    switch (status) {
        case ResponseStatus::Timeout: return "Timeout";
        case ResponseStatus::Success: return "Success";
        case ResponseStatus::Cancel: return "Cancel";
    }
    return {};
}

const plat::Clock& detail::RequestClock() {
    static const plat::RealClock real;
    const plat::async::Runtime* runtime = plat::async::Runtime::try_current();
    return runtime ? runtime->clock() : real;
}

}  // namespace zarn::ads
