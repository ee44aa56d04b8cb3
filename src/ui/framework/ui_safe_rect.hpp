#pragma once

#include "platform/engine/component.hpp"

namespace zarn::tubeway2 {

// Fits its rectangle to the device's safe area: when the object is first created (woken), the
// anchors become the safe area's corners as fractions of the pixel rectangle of the canvas
// that holds it. Later changes of the safe area are not followed.
class UISafeRect final : public plat::Component {
protected:
    void awake() override;
};

}  // namespace zarn::tubeway2
