/*
 * Forwards each call to the wrapped DefaultCitadelService and returns the task it gets back. It
 * keeps no state besides the service pointer, so order rules and failures are those of the
 * service. Only staging needs an adapter, because its result type differs from the interface's.
 */
#include "backend/citadel/default_citadel_service_wrapper.hpp"

#include <utility>

#include "platform/base/errors.hpp"

namespace zarn::common {

using plat::async::CancellationToken;
using plat::async::Task;

namespace {

// Turns a task with a result into one without. The task is taken by value so that the coroutine
// frame owns it while it waits; awaiting it also passes on its exception, so a failed staging
// still fails the returned task.
Task<> Completion(Task<citadel::GamedataSet> staging) { (void)co_await std::move(staging); }

}  // namespace

DefaultCitadelServiceWrapper::DefaultCitadelServiceWrapper(std::shared_ptr<citadel::DefaultCitadelService> service)
    : _service(std::move(service)) {
    // Tests the member, not the parameter, which is already null after the move above.
    if (!_service) throw plat::ArgumentNullException("service");
}

Task<citadel::ManifestUpdate> DefaultCitadelServiceWrapper::UpdateManifest(CancellationToken token) {
    return _service->UpdateManifest(std::move(token));
}
Task<> DefaultCitadelServiceWrapper::StageGamedataUpdate(CancellationToken token) {
    return Completion(_service->StageGamedataUpdate(std::move(token)));
}
Task<> DefaultCitadelServiceWrapper::ApplyGamedataUpdate(CancellationToken token) {
    return _service->ApplyGamedataUpdate(std::move(token));
}
Task<citadel::ClientManifest> DefaultCitadelServiceWrapper::LoadManifest(CancellationToken token) {
    return _service->LoadManifest(std::move(token));
}
Task<citadel::GamedataWithMetaInformation> DefaultCitadelServiceWrapper::LoadGamedataWithMetaInformation(
    CancellationToken token) {
    return _service->LoadGamedataWithMetaInformation(std::nullopt, std::move(token));
}
Task<> DefaultCitadelServiceWrapper::SetExperiment(citadel::ClientExperiment experiment, CancellationToken token) {
    return _service->SetExperiment(std::move(experiment), std::move(token));
}
Task<> DefaultCitadelServiceWrapper::SetOverride(citadel::GamedataReference reference, CancellationToken token) {
    return _service->SetOverride(std::move(reference), std::move(token));
}
Task<> DefaultCitadelServiceWrapper::ClearOverride(CancellationToken token) {
    return _service->ClearOverride(std::move(token));
}
Task<> DefaultCitadelServiceWrapper::ClearPinned(CancellationToken token) {
    return _service->ClearPinned(std::move(token));
}

}  // namespace zarn::common
