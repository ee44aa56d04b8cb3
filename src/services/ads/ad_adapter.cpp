/*
 * Converts ad adapters to and from text and list positions by searching the shared adapter list,
 * or a one-entry list holding Empty when none can be loaded. Positions are not stored in an
 * adapter, so they hold only while the list keeps its order.
 */
#include "services/ads/ad_adapter.hpp"

#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"
#include "services/ads/ad_adapter_list.hpp"
#include "services/model/invalid_cast_exception.hpp"

namespace zarn::ads {

const AdAdapter AdAdapter::Empty{};

namespace {
// Without a list there is only Empty.
const std::vector<AdAdapter>& ListedAdapters() {
    static const std::vector<AdAdapter> onlyEmpty{AdAdapter::Empty};
    AdAdapterList* list = AdAdapterList::Instance();
    return list ? list->Adapters() : onlyEmpty;
}
}  // namespace

// An unknown identifier and the empty one give the same result, so callers cannot tell them apart
// from it.
AdAdapter AdAdapter::FromString(std::string_view identifier) {
    for (const AdAdapter& adapter : ListedAdapters())
        if (adapter._identifier == identifier) return adapter;
    return Empty;
}

// With Empty, "a" and "b" listed, "b" gives 2 and an unlisted adapter gives 3. FromInt32 throws
// for that 3, so only listed adapters survive the round trip.
AdAdapter::operator std::int32_t() const {
    const std::vector<AdAdapter>& adapters = ListedAdapters();
    for (std::size_t i = 0; i < adapters.size(); ++i)
        if (adapters[i] == *this) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(adapters.size());
}

AdAdapter AdAdapter::FromInt32(std::int32_t index) {
    const std::vector<AdAdapter>& adapters = ListedAdapters();
    if (index < 0 || static_cast<std::size_t>(index) >= adapters.size())
        throw analytics::InvalidCastException(plat::format("Invalid cast from index {0} to AdAdapter", index));
    return adapters[static_cast<std::size_t>(index)];
}

void AdAdapter::reflect(plat::TypeBuilder<AdAdapter>& t) { t.field("_identifier", &AdAdapter::_identifier); }

}  // namespace zarn::ads
