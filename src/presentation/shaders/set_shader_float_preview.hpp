#pragma once

#include <string>

#include "platform/engine/component.hpp"

namespace zarn::tubeway2 {

// An authoring aid: while enabled, writes its value to the global shader float of its name
// every frame (an empty name is a property like any other).
class SetShaderFloatPreview final : public plat::Component {
public:
    std::string _propertyName;
    float _value = 0.0f;

    static void reflect(plat::TypeBuilder<SetShaderFloatPreview>& t);

protected:
    void update() override;
};

}  // namespace zarn::tubeway2
