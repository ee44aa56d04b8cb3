#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class CharacterController;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// Sits beside the player's character controller and tells the hit analysis how the
// controller is shaped now.
class CharacterControllerCollider : public plat::Component {
public:
    // Contacts lower than this above the controller's bottom are ground, not obstacles.
    float BottomSafeHeight() const { return _bottomSafeHeight; }
    void SetBottomSafeHeight(float value) { _bottomSafeHeight = value; }
    // The controller's current height and centre; 0 and the origin without a controller.
    float Height() const;
    plat::Vec3 Center() const;

    static void reflect(plat::TypeBuilder<CharacterControllerCollider>& t);

protected:
    void awake() override;

private:
    plat::CharacterController* Controller() const;

    // Mutable: a controller added after this component is found on first use.
    mutable plat::Handle<plat::CharacterController> _characterController;
    float _bottomSafeHeight = 0.0f;
};

}  // namespace zarn::tubeway2
