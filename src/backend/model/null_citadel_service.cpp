/*
 * Throws plat::NotImplementedException from each operation. The bodies are plain functions without
 * co_await or co_return, so the throw leaves at the call and no task is returned; making one a
 * coroutine would move its failure into the task. A caller that handles the exception needs the
 * call itself inside its try block, not just the await.
 */
#include "backend/model/i_citadel_service.hpp"

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

using plat::async::CancellationToken;
using plat::async::Task;

Task<citadel::ManifestUpdate> NullCitadelService::UpdateManifest(CancellationToken) {
    throw plat::NotImplementedException();
}
Task<> NullCitadelService::StageGamedataUpdate(CancellationToken) { throw plat::NotImplementedException(); }
Task<> NullCitadelService::ApplyGamedataUpdate(CancellationToken) { throw plat::NotImplementedException(); }
Task<citadel::ClientManifest> NullCitadelService::LoadManifest(CancellationToken) {
    throw plat::NotImplementedException();
}
Task<citadel::GamedataWithMetaInformation> NullCitadelService::LoadGamedataWithMetaInformation(CancellationToken) {
    throw plat::NotImplementedException();
}
Task<> NullCitadelService::SetExperiment(citadel::ClientExperiment, CancellationToken) {
    throw plat::NotImplementedException();
}
Task<> NullCitadelService::SetOverride(citadel::GamedataReference, CancellationToken) {
    throw plat::NotImplementedException();
}
Task<> NullCitadelService::ClearOverride(CancellationToken) { throw plat::NotImplementedException(); }
Task<> NullCitadelService::ClearPinned(CancellationToken) { throw plat::NotImplementedException(); }

}  // namespace zarn::tubeway2
