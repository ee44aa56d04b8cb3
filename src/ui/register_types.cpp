/*
 * Enters the UI's components, records and enumerations in the type registry under the strings that
 * content uses for them. Each entry pairs a C++ type with its key; a second template argument
 * names the base class. An entry that needs checking gets a content rule or a load rule through
 * the type info that component() returns. The function keeps no state: its whole effect is on the
 * registry passed in. UIScreen and plat::Graphic appear here as bases only, without entries of
 * their own.
 */
#include "ui/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/dialogues/screen_bootstrap.hpp"
#include "ui/dialogues/screen_delete_data.hpp"
#include "ui/dialogues/screen_dialogue.hpp"
#include "ui/framework/screen_transition.hpp"
#include "ui/framework/screen_waiting.hpp"
#include "ui/framework/ui_safe_rect.hpp"
#include "ui/framework/ui_touchable.hpp"
#include "ui/screens/run/board_perk_widget.hpp"
#include "ui/screens/run/entity_feedback_widget.hpp"
#include "ui/screens/run/perk_overviews_ui.hpp"
#include "ui/screens/run/perk_trigger_ui.hpp"
#include "ui/screens/run/powerup_duration_widget.hpp"
#include "ui/screens/run/powerup_feedback_widget.hpp"
#include "ui/screens/run/screen_run.hpp"
#include "ui/screens/run/screen_run_content_rules.hpp"
#include "ui/screens/run/secret_star_ui.hpp"
#include "ui/screens/run/trigger_feedback_widget.hpp"
#include "ui/screens/run/value_feedback_widget.hpp"
#include "ui/screens/score_tier_element.hpp"
#include "ui/screens/score_tier_widget.hpp"
#include "ui/screens/screen_main.hpp"
#include "ui/screens/screen_pause.hpp"
#include "ui/screens/screen_revive.hpp"
#include "ui/screens/screen_run_over.hpp"
#include "ui/screens/screen_score_ladder.hpp"
#include "ui/widgets/bread_crumb_widget.hpp"
#include "ui/widgets/slide_toggle_widget.hpp"
#include "ui/widgets/ui_async_button.hpp"
#include "ui/widgets/ui_button_state.hpp"
#include "ui/widgets/ui_interpolated_number.hpp"
#include "ui/widgets/ui_interpolated_position.hpp"
#include "ui/widgets/ui_rich_text_change_color.hpp"
#include "ui/widgets/ui_rich_text_link.hpp"
#include "ui/widgets/ui_slider.hpp"

namespace zarn::tubeway2::ui {

void register_types(plat::TypeRegistry& registry) {
    // The keys are what content is matched against, so renaming a C++ type must leave its string
    // as it is.
    registry.component<UITouchable, plat::Graphic>("UITouchable");
    registry.component<UISafeRect>("UISafeRect");
    // The rule is a plain assignment on the returned type info, so a second one for the same slot
    // would replace the first.
    registry.component<ScreenTransition, UIScreen>("ScreenTransition").content_rule = &ScreenTransition::CheckContent;
    registry.component<ScreenWaiting, UIScreen>("ScreenWaiting");
    registry.component<ScreenDialogue, UIScreen>("ScreenDialogue");
    // The base named is ScreenDialogue, not UIScreen, which gives the chain ScreenDeleteData,
    // ScreenDialogue, UIScreen; the middle type is entered just before.
    registry.component<ScreenDeleteData, ScreenDialogue>("ScreenDeleteData");
    registry.component<ScreenBootstrap, UIScreen>("ScreenBootstrap");
    registry.component<UIAsyncButton>("UIAsyncButton");
    // The nested enumeration and record go in ahead of the component they belong to, and their
    // keys join the outer and inner names with a dot.
    registry.enumeration<UIButtonState::State>("UIButtonState.State");
    registry.record<UIButtonState::StateAcion>("UIButtonState.StateAcion");
    registry.component<UIButtonState>("UIButtonState");
    registry.component<SlideToggleWidget>("SlideToggleWidget");
    // A record rather than a component: an owner holds it by value as a field, as
    // PowerupDurationWidget does with _slider.
    registry.record<UISlider>("UISlider");
    registry.component<BreadCrumbWidget>("BreadCrumbWidget");
    registry.enumeration<UIInterpolatedNumber::Format>("UIInterpolatedNumber.Format");
    registry.component<UIInterpolatedNumber>("UIInterpolatedNumber");
    registry.component<UIInterpolatedPosition>("UIInterpolatedPosition");
    registry.component<UIRichTextLink>("UIRichTextLink");
    registry.component<UIRichTextChangeColor>("UIRichTextChangeColor");
    registry.component<ScoreTierElement>("ScoreTierElement");
    registry.record<CurrencyToTierWidget>("CurrencyToTierWidget");
    registry.component<ScoreTierWidget>("ScoreTierWidget");
    registry.component<ScreenMain, UIScreen>("ScreenMain");
    registry.component<TriggerFeedbackWidget>("TriggerFeedbackWidget");
    registry.component<ValueFeedbackWidget>("ValueFeedbackWidget");
    registry.record<TaggedPowerup>("TaggedPowerup");
    registry.component<PowerupFeedbackWidget>("PowerupFeedbackWidget");
    registry.component<BoardPerkWidget>("BoardPerkWidget");
    // This type and KeyFeedbackWidget share the base EntityFeedbackWidget, yet none is named: each
    // one's reflect binds the inherited OnCompleted itself.
    registry.component<BoardPerkFeedbackWidget>("BoardPerkFeedbackWidget");
    registry.component<KeyPerkWidget>("KeyPerkWidget");
    registry.component<KeyFeedbackWidget>("KeyFeedbackWidget");
    registry.component<PerkTriggerUI>("PerkTriggerUI");
    registry.component<PowerupDurationWidget>("PowerupDurationWidget");
    registry.component<PerkOverviewsUI>("PerkOverviewsUI");
    registry.component<SecretStarUI>("SecretStarUI");
    registry.record<TaggedPowerupWidget>("TaggedPowerupWidget");
    // Kept in a reference because two rules are set on the same entry.
    plat::TypeInfo& run = registry.component<ScreenRun, UIScreen>("ScreenRun");
    run.content_rule = &CheckScreenRunContent;
    run.load_rule = &ScreenRun::CheckLoaded;
    registry.component<ScreenRunOver, UIScreen>("ScreenRunOver");
    registry.component<ScreenRevive, UIScreen>("ScreenRevive");
    // The two rule slots are independent: ScreenTransition fills the content rule, ScreenPause the
    // load rule, and ScreenRun both.
    registry.component<ScreenPause, UIScreen>("ScreenPause").load_rule = &ScreenPause::CheckLoaded;
    registry.component<ScreenScoreLadder, UIScreen>("ScreenScoreLadder");
}

}  // namespace zarn::tubeway2::ui
