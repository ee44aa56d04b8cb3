#include "presentation/model/fx/vfx_event_listener.hpp"
#include "presentation/model/fx/vfx_handler.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void VfxHandler::reflect(plat::TypeBuilder<VfxHandler>& t) { t.field("_useEnable", &VfxHandler::_useEnable); }

// The listener's log and entity are set at run time.
void VfxEventListener::reflect(plat::TypeBuilder<VfxEventListener>&) {}

}  // namespace zarn::tubeway2
