#pragma once

#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"

namespace plat {
class Template;
class Transform;
}  // namespace plat

namespace zarn::tubeway2 {

class FxConfig;
class VfxEventListener;
class VfxThemeConfig;

// The first of the loaded effect themes with the theme tag, as an entity's effects find theirs;
// null when none has it.
const VfxThemeConfig* FindEffectTheme(const std::vector<const VfxThemeConfig*>& themes, common::DataTag themeTag);

// Where an effect attaches on the listener's object: the point of the tag of its
// AttachPointsComponent; null when it has none.
plat::Transform* FindAttachPoint(const VfxEventListener* listener, common::DataTag attachTag);

// What keeps an effect of the configuration from showing on a character, whose effects play
// through the theme of themeTag at the listener of its rig: no such theme, an effect tag its
// chain lacks (only the sound would play), an attach point a rig lacks. One line each, naming
// the effect by its configuration field.
std::vector<std::string> CharacterEffectProblems(const FxConfig& fx, const std::vector<const VfxThemeConfig*>& themes,
                                                 common::DataTag themeTag,
                                                 const std::vector<const plat::Template*>& rigs);

}  // namespace zarn::tubeway2
