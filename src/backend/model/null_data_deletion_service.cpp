/*
 * Answers both calls with fixed results, false and None, in tasks made by from_result, so there is
 * nothing to cancel and the token is ignored.
 */
#include "backend/model/i_data_deleter.hpp"
#include "platform/async/functions.hpp"

namespace zarn::tubeway2 {

plat::async::Task<bool> NullDataDeletionService::RequestDeletion(plat::async::CancellationToken) {
    return plat::async::from_result(false);
}

plat::async::Task<DataProcessingJobState> NullDataDeletionService::GetStatus(plat::async::CancellationToken) {
    return plat::async::from_result(DataProcessingJobState::None);
}

}  // namespace zarn::tubeway2
