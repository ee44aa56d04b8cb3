/*
 * Checks a run screen's authored templates and adds a readable line to problems for what is
 * missing. CheckScreenRunContent names the two component types that each feedback template must
 * carry and passes them to CheckFeedback, which asks EndsWithCompletion whether the timeline
 * reports its end. The component pairs mirror the ones ScreenRunSystem looks up after spawning, so
 * a change there needs the same change here.
 */
#include "ui/screens/run/screen_run_content_rules.hpp"

#include <memory>

#include "core/tags/data_tags.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/runtime_animator_controller.hpp"
#include "platform/timeline/marker.hpp"
#include "platform/timeline/playable_director.hpp"
#include "platform/timeline/signal_receiver.hpp"
#include "platform/timeline/timeline_asset.hpp"
#include "platform/timeline/track_asset.hpp"
#include "ui/screens/run/board_perk_widget.hpp"
#include "ui/screens/run/entity_feedback_widget.hpp"
#include "ui/screens/run/perk_trigger_ui.hpp"
#include "ui/screens/run/powerup_feedback_widget.hpp"
#include "ui/screens/run/screen_run.hpp"
#include "ui/screens/run/trigger_feedback_widget.hpp"
#include "ui/screens/run/value_feedback_widget.hpp"

namespace zarn::tubeway2 {

namespace {

// Whether the director's timeline emits a signal that the template's receiver turns into a call
// of OnCompleted on the completion half.
bool EndsWithCompletion(const plat::SceneObject& widget, const plat::Component& completion) {
    // The director holds the timeline and the receiver maps its signals to calls; without either,
    // or without an asset to play, OnCompleted cannot be reached this way.
    const auto* director = widget.get_component<plat::PlayableDirector>();
    const auto* receiver = widget.get_component<plat::SignalReceiver>();
    if (!director || !receiver || !director->playable_asset()) return false;
    for (const auto& track : director->playable_asset()->tracks) {
        // Markers on other kinds of track are passed over, even if they are signal emitters.
        if (!dynamic_cast<const plat::SignalTrack*>(track.get())) continue;
        for (const auto& marker : track->markers) {
            const auto* emitter = dynamic_cast<const plat::SignalEmitter*>(marker.get());
            if (!emitter || !emitter->asset) continue;
            for (const plat::SignalReaction& reaction : receiver->reactions) {
                // The reaction must be for the emitter's own signal asset, and its listener must
                // target this very component: an OnCompleted on another object does not count.
                if (reaction.signal != emitter->asset) continue;
                for (const plat::PersistentListener& listener : reaction.reaction.persistent_listeners())
                    if (listener.method == "OnCompleted" && listener.target.try_get() == &completion) return true;
            }
        }
    }
    return false;
}

// At most one problem is reported per template, because each check needs the one before it: the
// template exists, it has both halves, its timeline calls the completion half. The text in what
// goes into the message, so "key feedback" without a template gives "it has no key feedback
// template".
template <class Visual, class Completion>
void CheckFeedback(const plat::Handle<plat::SceneObject>& handle, const char* what,
                   std::vector<std::string>& problems) {
    const plat::SceneObject* widget = handle.try_get();
    if (!widget) {
        problems.push_back(std::string("it has no ") + what + " template");
        return;
    }
    const auto* completion = widget->get_component<Completion>();
    if (!widget->get_component<Visual>() || !completion) {
        problems.push_back(std::string("its ") + what + " template '" + widget->name() + "' lacks one of its halves");
        return;
    }
    if (!EndsWithCompletion(*widget, *completion))
        problems.push_back(std::string("the timeline of its ") + what + " template '" + widget->name() +
                           "' has no signal that calls OnCompleted");
}

}  // namespace

void CheckScreenRunContent(const plat::Object& instance, std::vector<std::string>& problems,
                           std::vector<std::string>&) {
    const auto* screen = dynamic_cast<const ScreenRun*>(&instance);
    // Objects of other types are passed over without a problem.
    if (!screen) return;
    CheckFeedback<ValueFeedbackWidget, TriggerFeedbackWidget>(screen->ScoreFeedbackTemplate(), "score feedback",
                                                              problems);
    CheckFeedback<ValueFeedbackWidget, TriggerFeedbackWidget>(screen->MultiplierFeedbackTemplate(),
                                                              "multiplier feedback", problems);
    CheckFeedback<ValueFeedbackWidget, TriggerFeedbackWidget>(screen->SecretStarFeedbackTemplate(),
                                                              "secret-star feedback", problems);
    CheckFeedback<PowerupFeedbackWidget, TriggerFeedbackWidget>(screen->PowerUpTemplate(), "power-up feedback",
                                                                problems);
    CheckFeedback<BoardPerkWidget, BoardPerkFeedbackWidget>(screen->BoardPerkFeedback(), "extra-board feedback",
                                                            problems);
    CheckFeedback<KeyPerkWidget, KeyFeedbackWidget>(screen->KeyFeedback(), "key feedback", problems);

    // The perk badge has no completion half. It needs a PerkTriggerUI whose animator has a clip to
    // time its return by. A missing template and one without the component give the same problem.
    const plat::SceneObject* badge = screen->PerkTriggerTemplate().try_get();
    const PerkTriggerUI* ui = badge ? badge->get_component<PerkTriggerUI>() : nullptr;
    if (!ui) {
        problems.push_back("it has no perk trigger template with a PerkTriggerUI");
    } else {
        const plat::Animator* animator = ui->Animator();
        // If the reference binds to a temporary, the language keeps that temporary alive to the
        // end of this block.
        const auto& controller = animator ? animator->controller() : nullptr;
        if (!controller || controller->animation_clips().empty())
            problems.push_back("its perk badge '" + badge->name() + "' has no animation clip to time its return by");
    }

    // The power-ups whose feedback the run makes.
    for (const common::DataTag kind :
         {common::DataTags::Themed::PickupMagnet, common::DataTags::Themed::PickupCoinDoubler}) {
        bool found = false;
        // A slot counts only with both the tag and a widget: a magnet slot without its widget
        // leaves found false and is reported as missing.
        for (const TaggedPowerupWidget& slot : screen->PowerupWidgets()) found |= slot.Tag == kind && slot.Widget;
        if (!found) problems.push_back("it has no power-up slot for " + kind.ToString());
    }
}

}  // namespace zarn::tubeway2
