#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/deletion/data_processing_job.hpp"
#include "backend/model/backend_services.hpp"
#include "backend/model/http/i_http_requester.hpp"
#include "backend/model/i_data_deleter.hpp"
#include "core/log/log.hpp"
#include "meta/model/player_profile.hpp"

namespace zarn::tubeway2 {

// The data-deletion service's client: sends the player's deletion request and asks for the
// job's state, with the account's bearer token, and keeps the profile's consent record in step
// with the job. Nothing is sent while the device is offline; nothing is retried. A failure of
// the requester, an unreadable answer and a token failure the account wrapper passes on fail
// the task.
class DataDeletionService final : public common::IDataDeleter {
public:
    static constexpr const char* Version = "v1.0";

    // endpoint: the backend environment's endpoint; the calls are resolved against its path, so
    // one ending with "/" has them appended. ArgumentNullException for a missing service.
    DataDeletionService(std::shared_ptr<http::IHttpRequester> requester, std::shared_ptr<AuthService> auth,
                        std::shared_ptr<ProfileService> profile, std::shared_ptr<NetworkService> network,
                        std::string endpoint);

    // False when offline or refused; the profile takes the accepted job's state and is written.
    plat::async::Task<bool> RequestDeletion(plat::async::CancellationToken token) override;
    // None when offline or refused. A job that is done completes the deletion first; the
    // profile is written when its state differs from the job's.
    plat::async::Task<DataProcessingJobState> GetStatus(plat::async::CancellationToken token) override;
    // The profile records the deletion as done and the data consent as refused, is written at
    // once, and the account identity is dropped from memory (the stored one stays). An account
    // without a loaded identity counts as dropped already.
    plat::async::Task<> OnDeletionCompleted(plat::async::CancellationToken token);

private:
    // The job of a 2xx answer; none for another status, and none with a warning for a 2xx
    // answer that holds no job.
    plat::async::Task<std::optional<DataProcessingJob>> Send(plat::net::HttpRequest request,
                                                             plat::async::CancellationToken token);

    common::Log _log;
    std::shared_ptr<http::IHttpRequester> _requester;
    std::shared_ptr<AuthService> _auth;
    std::shared_ptr<ProfileService> _profile;
    std::shared_ptr<NetworkService> _network;
    std::string _endpoint;
};

}  // namespace zarn::tubeway2
