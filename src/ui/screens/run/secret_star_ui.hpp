#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The run screen's secret-star display: one star, or two with the secret-star doubler.
class SecretStarUI final : public plat::Component {
public:
    void Setup(bool hasDoubler);

    static void reflect(plat::TypeBuilder<SecretStarUI>& t);

private:
    plat::Handle<plat::SceneObject> _singleStar;
    plat::Handle<plat::SceneObject> _doubleStar;
};

}  // namespace zarn::tubeway2
