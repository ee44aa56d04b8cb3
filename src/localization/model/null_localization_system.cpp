/*
 * Answers culture queries with an empty list and turns every load or unload into a
 * NotImplementedException, thrown on the spot by the synchronous calls and carried by the returned
 * task in the asynchronous ones.
 */
#include "localization/model/null_localization_system.hpp"

#include "platform/base/errors.hpp"

namespace zarn::localization {
namespace {

[[noreturn]] void Refuse() { throw plat::NotImplementedException("NullLocalizationSystem"); }

// Wraps the exception in a task, so that an asynchronous caller meets it on awaiting rather than
// at the call.
plat::async::Task<> Refused() {
    return plat::async::from_exception(
        std::make_exception_ptr(plat::NotImplementedException("NullLocalizationSystem")));
}

}  // namespace

plat::async::Task<std::vector<plat::Culture>> NullLocalizationSystem::GetCultures(plat::async::CancellationToken) {
    return plat::async::from_result(std::vector<plat::Culture>{});
}

plat::async::Task<> NullLocalizationSystem::LoadAsync(plat::async::CancellationToken) { return Refused(); }
void NullLocalizationSystem::Load() { Refuse(); }
plat::async::Task<> NullLocalizationSystem::LoadAsync(const plat::Culture*, plat::async::CancellationToken) {
    return Refused();
}
void NullLocalizationSystem::Load(const plat::Culture*) { Refuse(); }
void NullLocalizationSystem::Unload() { Refuse(); }

}  // namespace zarn::localization
