/*
 * Loads the build-details resource on demand, keeps a handle to it for later calls, and registers
 * the two data fields under their names.
 */
#include "core/build/details.hpp"

#include "platform/assets/resources.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::common {

namespace {
plat::Handle<Details>& Held() {
    static plat::Handle<Details> held;
    return held;
}
}  // namespace

// Goes past the held handle and leaves it as it is.
Details* Details::GetNewInstance() { return plat::Resources::load<Details>(ResourcePath); }

Details* Details::Instance() {
    plat::Handle<Details>& held = Held();
    if (Details* d = held.try_get()) return d;
    Details* loaded = GetNewInstance();
    // A missing resource leaves a handle made from null, so the next call loads again.
    held = plat::Handle<Details>(loaded);
    return loaded;
}

void Details::reflect(plat::TypeBuilder<Details>& t) {
    t.field("_buildIdentifier", &Details::_buildIdentifier).field("_buildNumber", &Details::_buildNumber);
}

}  // namespace zarn::common
