/*
 * Shows one of two star objects according to a flag; each handle is checked on its own, so a
 * missing object does not stop the other from switching.
 */
#include "ui/screens/run/secret_star_ui.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void SecretStarUI::Setup(bool hasDoubler) {
    if (plat::SceneObject* single = _singleStar.try_get()) single->set_active(!hasDoubler);
    if (plat::SceneObject* doubled = _doubleStar.try_get()) doubled->set_active(hasDoubler);
}

void SecretStarUI::reflect(plat::TypeBuilder<SecretStarUI>& t) {
    t.field("_singleStar", &SecretStarUI::_singleStar).field("_doubleStar", &SecretStarUI::_doubleStar);
}

}  // namespace zarn::tubeway2
