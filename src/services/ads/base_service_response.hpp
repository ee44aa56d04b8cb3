#pragma once

#include <cstdint>
#include <string_view>

namespace zarn::ads {

enum class RequestType : std::int32_t { Single = 0, Multiple = 1 };
enum class RequestStatus : std::int32_t { Inactive = 0, Pending = 1, Finished = 2 };
enum class ResponseStatus : std::int32_t { Timeout = 0, Success = 1, Cancel = 2 };

std::string_view enum_name(RequestType type);
std::string_view enum_name(RequestStatus status);
std::string_view enum_name(ResponseStatus status);

// The answer to one request of a request service.
class BaseServiceResponse {
public:
    virtual ~BaseServiceResponse() = default;

    // From sending to the answer.
    std::int64_t ElapsedTimeMS = 0;
    // The request's id.
    std::int32_t Id = 0;
    ResponseStatus Status = ResponseStatus::Timeout;
};

class AdResponse : public BaseServiceResponse {};

}  // namespace zarn::ads
