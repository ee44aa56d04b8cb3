/*
 * Ties the enabling and disabling of affectors to the controller's set, which holds handles and
 * not ownership. Entries whose affector is gone are dropped on the next unregistering or listing.
 */
#include "level/legacy/affectors/affector.hpp"

#include <algorithm>

namespace zarn::runner {

void Affector::on_enable() {
    // Registered before Spawn, so a Spawn override already finds itself in the set; on_disable
    // likewise unregisters before Despawn.
    if (AffectorController* controller = AffectorController::Instance()) controller->RegisterAffector(*this);
    Spawn();
}

void Affector::on_disable() {
    // Absent while the application quits: the affector still cleans up.
    if (AffectorController* controller = AffectorController::Existing()) controller->UnregisterAffector(*this);
    Despawn();
}

void AffectorController::RegisterAffector(Affector& affector) {
    const plat::Handle<Affector> handle(affector);
    // An affector that is already listed keeps its place and is not added twice.
    if (std::find(_affectors.begin(), _affectors.end(), handle) == _affectors.end()) _affectors.push_back(handle);
}

void AffectorController::UnregisterAffector(Affector& affector) {
    const plat::Handle<Affector> handle(affector);
    std::erase_if(_affectors, [&](const plat::Handle<Affector>& entry) { return entry == handle || !entry; });
}

std::vector<Affector*> AffectorController::Affectors() {
    // Dropping dead handles first means no null pointer reaches the returned list.
    std::erase_if(_affectors, [](const plat::Handle<Affector>& entry) { return !entry; });
    std::vector<Affector*> out;
    out.reserve(_affectors.size());
    for (const plat::Handle<Affector>& entry : _affectors) out.push_back(entry.try_get());
    return out;
}

}  // namespace zarn::runner
