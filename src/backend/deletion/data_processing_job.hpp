#pragma once

#include <optional>
#include <string>

#include "backend/deletion/data_processing_job_kind.hpp"
#include "core/json/json_formatter.hpp"
#include "platform/base/time.hpp"
#include "services/model/data_processing_job_state.hpp"

namespace zarn::tubeway2 {

// A job of the data-deletion service, as it answers both calls. The client acts on State only.
struct DataProcessingJob {
    DataProcessingJobKind Kind = DataProcessingJobKind::Assemble;
    DataProcessingJobState State = DataProcessingJobState::Queued;
    std::optional<std::string> Url;
    plat::DateTime CreatedAt;
    std::optional<plat::DateTime> EndedAt;

    friend bool operator==(const DataProcessingJob&, const DataProcessingJob&) = default;
};

}  // namespace zarn::tubeway2

namespace zarn::common {

// Keys "kind", "state", "url", "createdAt", "endedAt". The enumerations are written by member
// name and read by name or number, either naming a member (JsonSyntaxError otherwise); other
// keys are skipped, missing ones keep the defaults. A JSON null job: NullRecordException.
template <>
struct JsonFormatter<tubeway2::DataProcessingJob> {
    static void Serialize(plat::sys::JsonWriter& writer, const tubeway2::DataProcessingJob& value);
    static tubeway2::DataProcessingJob Deserialize(plat::sys::JsonReader& reader);
};

}  // namespace zarn::common
