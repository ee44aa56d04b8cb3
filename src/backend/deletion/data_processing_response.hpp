#pragma once

#include <optional>
#include <tuple>

#include "backend/deletion/data_processing_job.hpp"
#include "core/json/json_record.hpp"

namespace zarn::tubeway2 {

// The body of both answers of the data-deletion service.
struct DataProcessingResponse {
    // None when the answer holds no job, or a null one.
    std::optional<DataProcessingJob> Job;
};

}  // namespace zarn::tubeway2

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::DataProcessingResponse> {
    using T = tubeway2::DataProcessingResponse;
    static constexpr auto Fields = std::tuple{JsonMember("job", &T::Job)};
};

}  // namespace zarn::common
