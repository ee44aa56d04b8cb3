/*
 * Loads the adapter list on demand, keeps it in one process-wide handle, and puts Empty at its
 * front before it is read. Lookups go through Adapters() for that reason; reading _adapters
 * directly may miss the added entry.
 */
#include "services/ads/ad_adapter_list.hpp"

#include "platform/assets/resources.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/type_registry.hpp"
#include "services/ads/ad_system_constants.hpp"

namespace zarn::ads {

namespace {
// A function-local static is built at first use, so it does not depend on the initialisation order
// of other files.
plat::Handle<AdAdapterList>& Held() {
    static plat::Handle<AdAdapterList> held;
    return held;
}
}  // namespace

AdAdapterList* AdAdapterList::Instance() {
    plat::Handle<AdAdapterList>& held = Held();
    if (AdAdapterList* list = held.try_get()) return list;
    AdAdapterList* loaded = plat::Resources::load<AdAdapterList>(AdSystemConstants::AdAdapterListResourcesPath);
    held = plat::Handle<AdAdapterList>(loaded);
    return loaded;
}

const std::vector<AdAdapter>& AdAdapterList::Adapters() {
    // Done once per list object. An authored list of just "x" becomes Empty, "x", moving "x" from
    // position 0 to 1; one that already starts with Empty is left as it is.
    if (!_emptyFirst) {
        if (_adapters.empty() || _adapters.front() != AdAdapter::Empty)
            _adapters.insert(_adapters.begin(), AdAdapter::Empty);
        _emptyFirst = true;
    }
    return _adapters;
}

AdAdapter AdAdapterList::AdapterWithId(std::string_view id) {
    for (const AdAdapter& adapter : Adapters())
        if (adapter.Id() == id) return adapter;
    return AdAdapter::Empty;
}

void AdAdapterList::reflect(plat::TypeBuilder<AdAdapterList>& t) { t.field("_adapters", &AdAdapterList::_adapters); }

}  // namespace zarn::ads
