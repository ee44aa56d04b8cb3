// The data-deletion service's wire records in the game's JSON.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/deletion/data_processing_response.hpp"
#include "backend/deletion/delete_data_request.hpp"
#include "core/json/tubeway_json.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

using common::TubewayJson::Deserialize;
using common::TubewayJson::Serialize;

// The whole text is compared, so key order matters, and a missing value must be written as null
// instead of being left out.
TEST(DataDeletionRecords, TheRequestCarriesTheUserIdAndANullIdfaInThatOrder) {
    EXPECT_EQ(Serialize(DeleteDataRequest("A")), R"({"idfa":null,"gaid":"A"})");
    EXPECT_EQ(Serialize(DeleteDataRequest(std::nullopt)), R"({"idfa":null,"gaid":null})");
}

TEST(DataDeletionRecords, AJobIsWrittenWithNamesAndDatesInKeyOrderAndReadsBack) {
    // The second date has no time part and therefore stands for midnight, written as 00:00:00 in
    // the expected text.
    DataProcessingJob job{DataProcessingJobKind::Delete, DataProcessingJobState::Done, "https://x/y",
                          plat::DateTime::from_parts(2027, 1, 2, 3, 4, 5), plat::DateTime::from_parts(2027, 1, 3)};
    const std::string text = Serialize(DataProcessingResponse{job});
    EXPECT_EQ(text, R"({"job":{"kind":"Delete","state":"Done","url":"https://x/y","createdAt":"2027-01-02T03:04:05Z",)"
                    R"("endedAt":"2027-01-03T00:00:00Z"}})");
    EXPECT_EQ(Deserialize<DataProcessingResponse>(text).Job, job);
}

// Covers the tolerant side of reading: unknown keys are skipped at both levels, and enum values
// may come as names or numbers. For example, "state":1 and "state":"Done" both read as Done.
TEST(DataDeletionRecords, AnswersReadNamesOrNumbersInAnyOrderAndSkipWhatTheyDoNotKnow) {
    struct Case {
        const char* name;
        const char* body;
        // Also says whether a job is expected at all, so a missing job and a null job share the
        // same expectation.
        std::optional<DataProcessingJobState> state;  // none: no job
        DataProcessingJobKind kind = DataProcessingJobKind::Delete;
    };
    const Case cases[] = {
        {"names",
         R"({"job":{"kind":"Delete","state":"Queued","url":null,"createdAt":"2027-01-01T00:00:00Z",)"
         R"("endedAt":null}})",
         DataProcessingJobState::Queued},
        {"numbers", R"({"job":{"kind":1,"state":1,"createdAt":"2027-01-01T00:00:00Z"}})", DataProcessingJobState::Done},
        {"state None by number", R"({"job":{"state":-1,"kind":"Delete"}})", DataProcessingJobState::None},
        {"keys in another order with strangers",
         R"({"extra":{"a":[1,{"b":null}]},"job":{"endedAt":null,"note":"x","state":"Done","kind":"Delete"},"n":2})",
         DataProcessingJobState::Done},
        {"missing keys keep zero", R"({"job":{}})", DataProcessingJobState::Queued, DataProcessingJobKind::Assemble},
        {"no job", R"({"status":"ok"})", std::nullopt},
        {"a null job", R"({"job":null})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataProcessingResponse response = Deserialize<DataProcessingResponse>(c.body);
        ASSERT_EQ(response.Job.has_value(), c.state.has_value());
        // The assertion above has made both sides agree, so past this line c.state holds a value
        // and can be dereferenced.
        if (!response.Job) continue;
        EXPECT_EQ(response.Job->State, *c.state);
        EXPECT_EQ(response.Job->Kind, c.kind);
    }
    // 02:00 at an offset of +02:00 is 00:00 UTC, hence the expected midnight of the same day.
    const DataProcessingResponse offset =
        Deserialize<DataProcessingResponse>(R"({"job":{"createdAt":"2027-01-01T02:00:00+02:00"}})");
    EXPECT_EQ(offset.Job->CreatedAt, plat::DateTime::from_parts(2027, 1, 1)) << "date-times are kept in UTC";
}

TEST(DataDeletionRecords, BodiesTheClientCannotReadFailWithTheGamesParseException) {
    // Unknown keys are skipped, but an unknown value under a known key is an error, as are a cut
    // text, a bad date and an array where the job object belongs.
    for (const char* body : {
             "{\"job\":",
             "not json",
             R"({"job":{"state":"Finished"}})",
             R"({"job":{"state":7}})",
             R"({"job":{"kind":"Erase"}})",
             R"({"job":{"createdAt":"yesterday"}})",
             R"({"job":[]})",
         }) {
        SCOPED_TRACE(body);
        try {
            (void)Deserialize<DataProcessingResponse>(body);
            // Reached only if reading succeeded. It records a failure without throwing, so the
            // remaining bodies are still tried.
            ADD_FAILURE() << "read";
        } catch (const plat::Exception& e) {
            // Any platform exception is caught and then told apart by its type name, so a failure
            // of the wrong kind shows up by name.
            EXPECT_EQ(e.type_name(), "zarn::common::ParseException") << e.what();
        }
    }
}

}  // namespace
}  // namespace zarn::tubeway2
