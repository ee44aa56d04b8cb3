#pragma once

#include <functional>

#include "backend/model/i_data_deleter.hpp"

namespace zarn::tubeway2 {

// A deletion client without any backend, for trying the screens that use one: a request is
// accepted after a pause, and a status is a random outcome. Nothing in the game installs it.
class DefaultDataDeletionService final : public common::IDataDeleter {
public:
    static constexpr int WaitTimeInMs = 3000;

    // Uniform draws in [0, 1).
    using RandomSource = std::function<double()>;

    // Draws from a generator seeded by the device.
    DefaultDataDeletionService();
    explicit DefaultDataDeletionService(RandomSource random);

    // True after WaitTimeInMs on the runtime's clock; the token cancels the wait.
    plat::async::Task<bool> RequestDeletion(plat::async::CancellationToken token) override;
    // After the same wait: a quarter of the calls fail with "Test exception", the rest give Done
    // or Queued alike.
    plat::async::Task<DataProcessingJobState> GetStatus(plat::async::CancellationToken token) override;

private:
    RandomSource _random;
};

}  // namespace zarn::tubeway2
