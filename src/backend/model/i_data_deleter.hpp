#pragma once

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "services/model/data_processing_job_state.hpp"

namespace zarn::common {

// The data-deletion service as the game sees it: the player asks for the data kept about their
// account to be deleted, and later asks how far the deletion got.
class IDataDeleter {
public:
    virtual ~IDataDeleter() = default;

    // True when the backend accepted the request.
    virtual plat::async::Task<bool> RequestDeletion(plat::async::CancellationToken token) = 0;
    // The job's state; None when the backend gave no answer.
    virtual plat::async::Task<tubeway2::DataProcessingJobState> GetStatus(plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::common

namespace zarn::tubeway2 {

// Stands in the services container until start-up installs the real client. It sends nothing
// and reports nothing as done: every request is refused and no job is known, at once.
class NullDataDeletionService final : public common::IDataDeleter {
public:
    plat::async::Task<bool> RequestDeletion(plat::async::CancellationToken token) override;
    plat::async::Task<DataProcessingJobState> GetStatus(plat::async::CancellationToken token) override;
};

}  // namespace zarn::tubeway2
