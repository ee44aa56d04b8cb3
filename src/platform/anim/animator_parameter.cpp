#include "platform/anim/animator_parameter.hpp"

#include "platform/engine/type_registry.hpp"

namespace plat {

void AnimatorParameter::reflect(TypeBuilder<AnimatorParameter>& t) {
    t.field("name", &AnimatorParameter::name)
        .field("type", &AnimatorParameter::type)
        .field("defaultFloat", &AnimatorParameter::default_float)
        .field("defaultInt", &AnimatorParameter::default_int)
        .field("defaultBool", &AnimatorParameter::default_bool);
}

}  // namespace plat
