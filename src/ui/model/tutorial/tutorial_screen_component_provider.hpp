#pragma once

#include <string>
#include <vector>

#include "level/model/conversion/mono_provider.hpp"
#include "ui/model/tutorial/tutorial_screen_component.hpp"

namespace zarn::tubeway2 {

class TutorialScreenComponentProvider final : public MonoProvider<TutorialScreenComponent> {
public:
    // Content rule: the trigger must become an entity, and its prompt must be a template whose
    // root carries a screen; otherwise the prompt would never show.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
};

}  // namespace zarn::tubeway2
