/*
 * Finds the effect theme and the attach point an effect needs, and checks a whole configuration
 * with the same two lookups. The check resolves the theme first, then each effect's entry in it,
 * then that entry's attach point on each rig. Because playback goes through the same helpers, a
 * change to either lookup changes both what is shown and what is reported.
 */
#include "presentation/effects/character_effects.hpp"

#include <utility>

#include "platform/assets/builtin_assets.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/vfx_event_listener.hpp"

namespace zarn::tubeway2 {

const VfxThemeConfig* FindEffectTheme(const std::vector<const VfxThemeConfig*>& themes, common::DataTag themeTag) {
    // Null entries are skipped, and of two themes with the same tag the earlier one wins.
    for (const VfxThemeConfig* theme : themes)
        if (theme && theme->ThemeTag() == themeTag) return theme;
    return nullptr;
}

// A null listener is accepted and gives null, so callers can pass the result of a handle or
// component lookup unchecked.
plat::Transform* FindAttachPoint(const VfxEventListener* listener, common::DataTag attachTag) {
    const AttachPointsComponent* points = listener ? listener->get_component<AttachPointsComponent>() : nullptr;
    return points ? points->GetAttachPoint(attachTag) : nullptr;
}

std::vector<std::string> CharacterEffectProblems(const FxConfig& fx, const std::vector<const VfxThemeConfig*>& themes,
                                                 common::DataTag themeTag,
                                                 const std::vector<const plat::Template*>& rigs) {
    // Each pointer is paired with its configuration field name so that a message can name the
    // field; an effect left unset is a null pointer here. An effect missing from this table is not
    // checked.
    const std::pair<const char*, const FxEventObject*> effects[] = {
        {"StumbleVfx", fx.StumbleVfx},
        {"DeathFx", fx.DeathFx},
        {"GuardAndDogEnterFx", fx.GuardAndDogEnterFx},
        {"GuardAndDogCaughtFx", fx.GuardAndDogCaughtFx},
        {"CoinVfx", fx.CoinVfx},
        {"BoardBackVFX", fx.BoardBackVFX},
        {"BoardChargeVFX", fx.BoardChargeVFX},
        {"BoardCollisionVFX", fx.BoardCollisionVFX},
    };
    std::vector<std::string> problems;
    const VfxThemeConfig* theme = FindEffectTheme(themes, themeTag);
    if (!theme) {
        problems.push_back("no effect theme of its ThemeConfigs has the tag " + themeTag.ToString() +
                           ", through which the characters play their effects");
        // Every later check reads the theme, so a missing one yields this single line and nothing
        // else.
        return problems;
    }
    for (const auto& [field, effect] : effects) {
        // Tag 0 asks for no visual part.
        if (!effect || effect->ReferenceTag == common::DataTag(0)) continue;
        const std::string named = std::string("its ") + field + " " + effect->name();
        const VfxThemedReference* reference = theme->GetReferencedPrefab(effect->ReferenceTag);
        if (!reference) {
            problems.push_back(named + " plays " + effect->ReferenceTag.ToString() + ", which the effect theme " +
                               theme->name() + " and its parents lack: its visual part is never shown");
            // Without an entry there is no attach tag to look for, so the effect gives one line
            // however many rigs there are.
            continue;
        }
        // Each rig is checked on its own: one effect whose point is missing on two of three rigs
        // adds two lines. A null rig, or one without a root or a listener, ends as a null listener
        // and is reported as lacking the point.
        for (const plat::Template* rig : rigs) {
            const plat::SceneObject* root = rig ? rig->root() : nullptr;
            const auto* listener = root ? root->get_component_in_children<VfxEventListener>(true) : nullptr;
            if (!FindAttachPoint(listener, reference->AttachTag))
                problems.push_back(named + " attaches at " + reference->AttachTag.ToString() + " in the effect theme " +
                                   theme->name() + ", which the rig " + (rig ? rig->name() : "(none)") +
                                   " has no attach point for at its effect listener");
        }
    }
    return problems;
}

}  // namespace zarn::tubeway2
