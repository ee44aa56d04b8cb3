#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "presentation/model/animation/smooth_float.hpp"

namespace plat {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// Beside an animator: moves layer weights smoothly to targets. Each frame a layer in transition
// starts from the weight the animator has (so changes made by others are taken over), snaps to
// its target once within the snapping threshold and then leaves the transition.
class SmoothLayerWeightSetter : public plat::Component {
public:
    float _smoothTime = 0.1f;
    float _snappingThreshold = 0.1f;

    // A missing duration is _smoothTime. A layer already in transition is retargeted: its value
    // and velocity go on.
    void SetWeight(std::string_view layer, float weight);
    void SetWeight(std::string_view layer, float weight, float duration);
    void SetWeight(int layer, float weight);
    void SetWeight(int layer, float weight, float duration);

    // The layers in transition.
    const std::map<int, SmoothFloat>& Weights() const { return _weights; }

    static void reflect(plat::TypeBuilder<SmoothLayerWeightSetter>& t);

protected:
    void awake() override;
    void update() override;

private:
    plat::Animator* TheAnimator();

    std::map<int, SmoothFloat> _weights;
    plat::Handle<plat::Animator> _animator;
    std::vector<int> _finishedTransitions;
};

}  // namespace zarn::tubeway2
