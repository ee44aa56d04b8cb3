#include "backend/deletion/data_deletion_service.hpp"

#include <utility>

#include "backend/deletion/data_processing_response.hpp"
#include "backend/deletion/delete_data_request.hpp"
#include "backend/http/http_helpers.hpp"
#include "backend/http/tubeway_http_json_serializer.hpp"
#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/auth/auth_service.hpp"
#include "backend/model/network/network_service.hpp"
#include "core/log/logs.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr const char* kDeletePath = "{0}/gdpr/delete";
constexpr const char* kStatusPath = "{0}/gdpr/status";

}  // namespace

DataDeletionService::DataDeletionService(std::shared_ptr<http::IHttpRequester> requester,
                                         std::shared_ptr<AuthService> auth, std::shared_ptr<ProfileService> profile,
                                         std::shared_ptr<NetworkService> network, std::string endpoint)
    : _log(common::Logs::HTTP()),
      _requester(std::move(requester)),
      _auth(std::move(auth)),
      _profile(std::move(profile)),
      _network(std::move(network)),
      _endpoint(std::move(endpoint)) {
    if (!_requester) throw plat::ArgumentNullException("requester");
    if (!_auth) throw plat::ArgumentNullException("auth");
    if (!_profile) throw plat::ArgumentNullException("profile");
    if (!_network) throw plat::ArgumentNullException("network");
}

plat::async::Task<std::optional<DataProcessingJob>> DataDeletionService::Send(plat::net::HttpRequest request,
                                                                              plat::async::CancellationToken token) {
    const std::string call = request.method + " " + request.uri;
    const plat::net::HttpResponse response = co_await _requester->Request(std::move(request), token);
    if (!response.is_success()) co_return std::nullopt;
    const std::optional<DataProcessingResponse> body = co_await http::ReadJson<std::optional<DataProcessingResponse>>(
        response, http::TubewayHttpJsonSerializer::Instance);
    if (!body || !body->Job) {
        _log.WarningFormat("The data-deletion service answered {0} with status {1} but without a job", call,
                           response.status);
        co_return std::nullopt;
    }
    co_return body->Job;
}

plat::async::Task<bool> DataDeletionService::RequestDeletion(plat::async::CancellationToken token) {
    if (!_network->IsOnline()) co_return false;
    const std::string bearer = co_await _auth->GetTokenString(token);
    plat::net::HttpRequest request("POST", http::RelativeFromPath(_endpoint, plat::format(kDeletePath, Version)));
    http::Bearer(request, bearer);
    const auth::meta::AuthUser user = _auth->GetUser().first;
    http::WriteJson(request, http::TubewayHttpJsonSerializer::Instance,
                    DeleteDataRequest(user.IsValid() ? std::optional<std::string>(user.ID) : std::nullopt));
    const std::optional<DataProcessingJob> job = co_await Send(std::move(request), token);
    if (!job) co_return false;
    _profile->PlayerProfile()->Consent().DataProcessingState = job->State;
    co_await _profile->Write(token);
    co_return true;
}

plat::async::Task<DataProcessingJobState> DataDeletionService::GetStatus(plat::async::CancellationToken token) {
    if (!_network->IsOnline()) co_return DataProcessingJobState::None;
    const std::string bearer = co_await _auth->GetTokenString(token);
    plat::net::HttpRequest request("GET", http::RelativeFromPath(_endpoint, plat::format(kStatusPath, Version)));
    http::Bearer(request, bearer);
    const std::optional<DataProcessingJob> job = co_await Send(std::move(request), token);
    if (!job) co_return DataProcessingJobState::None;
    if (job->State == DataProcessingJobState::Done) co_await OnDeletionCompleted(token);
    ConsentData& consent = _profile->PlayerProfile()->Consent();
    if (consent.DataProcessingState != job->State) {
        consent.DataProcessingState = job->State;
        co_await _profile->Write(token);
    }
    co_return job->State;
}

plat::async::Task<> DataDeletionService::OnDeletionCompleted(plat::async::CancellationToken token) {
    ConsentData& consent = _profile->PlayerProfile()->Consent();
    consent.DataProcessingState = DataProcessingJobState::Done;
    consent.Status = ConsentStatus::Refused;
    // The refusal is what the deletion was about: it must survive a crash right after.
    co_await _profile->Write(token);
    try {
        co_await _auth->Unload(token);
    } catch (const auth::meta::IdentityNotAvailableException&) {
        // Nothing loaded: the identity is out of memory already.
    }
}

}  // namespace zarn::tubeway2
