#include "backend/deletion/default_data_deletion_service.hpp"

#include <chrono>
#include <memory>
#include <random>
#include <utility>

#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr std::chrono::milliseconds kWait{DefaultDataDeletionService::WaitTimeInMs};

DefaultDataDeletionService::RandomSource DeviceSeeded() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

DefaultDataDeletionService::DefaultDataDeletionService() : DefaultDataDeletionService(DeviceSeeded()) {}

DefaultDataDeletionService::DefaultDataDeletionService(RandomSource random) : _random(std::move(random)) {
    if (!_random) throw plat::ArgumentNullException("random");
}

plat::async::Task<bool> DefaultDataDeletionService::RequestDeletion(plat::async::CancellationToken token) {
    co_await plat::async::delay(kWait, token);
    co_return true;
}

plat::async::Task<DataProcessingJobState> DefaultDataDeletionService::GetStatus(plat::async::CancellationToken token) {
    co_await plat::async::delay(kWait, token);
    if (_random() < 0.25) throw plat::Exception("Test exception");
    co_return _random() < 0.5 ? DataProcessingJobState::Done : DataProcessingJobState::Queued;
}

}  // namespace zarn::tubeway2
