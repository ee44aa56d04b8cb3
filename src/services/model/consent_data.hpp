#pragma once

#include <cstdint>

#include "core/json/json_formatter.hpp"
#include "services/model/consent_status.hpp"
#include "services/model/data_processing_job_state.hpp"

namespace zarn::tubeway2 {

// The player's consent answers, kept in the profile under "consent".
struct ConsentData {
    // Younger players are not asked; not stored.
    static constexpr std::int32_t AgeOfConsent = 16;

    std::int32_t Age = 0;  // 0: not asked yet; 65 stands for 65 or older
    ConsentStatus Status = ConsentStatus::Default;
    // None, not Queued, when nothing says otherwise: a queued job holds back analytics uploads.
    DataProcessingJobState DataProcessingState = DataProcessingJobState::None;

    friend bool operator==(const ConsentData&, const ConsentData&) = default;
};

}  // namespace zarn::tubeway2

namespace zarn::common {

// Keys "age", "status", "dataProcessingState"; the enumerations are written by member name and
// read by name or number. A missing key keeps the field's default (so a missing state reads
// None). JSON null: InvalidOperationException; an unknown member name or number: JsonSyntaxError.
template <>
struct JsonFormatter<tubeway2::ConsentData> {
    static void Serialize(plat::sys::JsonWriter& writer, const tubeway2::ConsentData& value);
    static tubeway2::ConsentData Deserialize(plat::sys::JsonReader& reader);
};

}  // namespace zarn::common

namespace zarn::tubeway2 {
using ConsentDataFormatter = common::JsonFormatter<ConsentData>;
}  // namespace zarn::tubeway2
