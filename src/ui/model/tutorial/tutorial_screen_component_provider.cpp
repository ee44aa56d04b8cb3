/*
 * Checks a tutorial trigger's content and reports what it finds by appending to the caller's
 * lists.
 */
#include "ui/model/tutorial/tutorial_screen_component_provider.hpp"

#include "level/model/conversion/converted_provider_check.hpp"

namespace zarn::tubeway2 {

void TutorialScreenComponentProvider::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                                   std::vector<std::string>& warnings) {
    // Runs before the cast, so the conversion check covers the instance even when it is not a
    // tutorial provider.
    CheckProviderIsConverted(instance, problems, warnings);
    const auto* provider = dynamic_cast<const TutorialScreenComponentProvider*>(&instance);
    if (!provider || provider->value.Screen()) return;
    problems.push_back("The tutorial prompt on \"" + provider->owner().name() +
                       "\" names no template with a screen at its root");
}

}  // namespace zarn::tubeway2
