#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/gamedata/perks_collection.hpp"
#include "pickups/model/boards/board_state_change_event.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/boards/player_board_feedback_component.hpp"
#include "pickups/model/doubler/player_coin_doubler_component.hpp"
#include "pickups/model/events/add_extra_board_event.hpp"
#include "pickups/model/magnet/player_magnet_component.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/anim/animator.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_label.hpp"
#include "ui/model/ui_screen.hpp"
#include "ui/screens/run/perk_overviews_ui.hpp"
#include "ui/screens/run/powerup_duration_widget.hpp"
#include "ui/screens/run/secret_star_ui.hpp"
#include "ui/widgets/ui_slider.hpp"

namespace plat {
template <class T>
class TypeBuilder;
namespace ecs {
class World;
}
}  // namespace plat

namespace zarn::common::event {
class Events;
}

namespace zarn::tubeway2 {

struct SharedData;

// A power-up slot of the run screen and the power-up it shows.
struct TaggedPowerupWidget {
    common::DataTag Tag{};
    plat::Handle<PowerupDurationWidget> Widget;

    static void reflect(plat::TypeBuilder<TaggedPowerupWidget>& t);
};

// The run's heads-up display: score, coins and multiplier, the board bar and its board-mode
// animations, the power-up slots, the extra-board badge, the secret stars, the perk strip and
// the pause button. The run screen system feeds it every frame; it writes only what changed
// and turns changes into animator triggers.
class ScreenRun final : public UIScreen {
public:
    // The one dasher whose gamedata lists the secret-star doubler: only it can show two stars.
    static constexpr common::DataTag kSecretStarCharacter = common::DataTags::Character::Dasher03;

    ScreenRun();

    // Binds the pause button, hands the animators to the timelines and makes the slots' entities.
    void Init(common::event::Events& timelineEvents, plat::ecs::World& world, std::function<void()> onPause,
              const Gamedata::PerksCollection& perksCollection, SharedData& sharedData);
    // Takes back every registration of Init and lets go of the slots' entities.
    void Destroy(common::event::Events& timelineEvents);
    // Lets go of the slots' entities and the pause action, for a screen that outlives its world.
    void Release();

    void UpdateRunData(const RunData& run);
    // Clears the prompt flag in the player's feedback component when it plays the prompt.
    void UpdateBoard(const PlayerBoardChargeComponent& charge, PlayerBoardFeedbackComponent& feedback);
    void UpdateMagnet(const PlayerMagnetComponent& magnet);
    void UpdateCoinDoubler(const PlayerCoinDoublerComponent& doubler);
    void UpdatePlayerAnchor(const plat::Vec2& point);
    void OnBoardEvent(const BoardStateChangeEvent& event);
    void OnBadgeEvent(const AddExtraBoardEvent& event);
    // Plays the charge particles; called by the screen's own animation.
    void PlayParticle();

    tubeway2::PerkOverviewsUI* PerkOverviewsUI() const { return _perkOverviewsUI.try_get(); }
    plat::Animator* PerkOverviewAnimator() const { return _perkOverviewAnimator.try_get(); }
    const plat::Handle<plat::RectTransform>& BoardAnchor() const { return _boardAnchor; }
    const std::vector<TaggedPowerupWidget>& PowerupWidgets() const { return _powerupWidgets; }
    const plat::Handle<plat::SceneObject>& ScoreFeedbackTemplate() const { return _scoreFeedbackTemplate; }
    const plat::Handle<plat::SceneObject>& PowerUpTemplate() const { return _powerUpTemplate; }
    const plat::Handle<plat::SceneObject>& PerkTriggerTemplate() const { return _perkTriggerTemplate; }
    const plat::Handle<plat::SceneObject>& MultiplierFeedbackTemplate() const { return _multiplierFeedbackTemplate; }
    const plat::Handle<plat::SceneObject>& SecretStarFeedbackTemplate() const { return _secretStarFeedbackTemplate; }
    const plat::Handle<plat::SceneObject>& BoardPerkFeedback() const { return _boardPerkFeedback; }
    const plat::Handle<plat::SceneObject>& KeyFeedback() const { return _keyFeedback; }
    const plat::Handle<plat::RectTransform>& PlayerAnchor() const { return _playerAnchor; }
    const plat::Handle<plat::RectTransform>& ScoreAnchor() const { return _scoreAnchor; }
    const plat::Handle<plat::RectTransform>& MultiplierAnchor() const { return _multiplierAnchor; }
    const plat::Handle<plat::Transform>& PerkTriggerTransform() const { return _perkTriggerTransform; }
    float PerkTriggerOffset() const { return perkTriggerOffset; }
    float ScoreWidgetOffset() const { return scoreWidgetOffset; }
    float PowerupWidgetOffset() const { return powerupWidgetOffset; }
    float KeyWidgetOffset() const { return keyWidgetOffset; }

    // The load rule, beside the Required references: the board bar's slider is set and every
    // power-up slot has its widget. (content-check's rule looks into the feedback templates.)
    static void CheckLoaded(const plat::Object& instance, std::vector<std::string>& errors);
    static void reflect(plat::TypeBuilder<ScreenRun>& t);

protected:
    void on_enable() override;
    void start() override;

private:
    void SetupSecretStarUI();
    void Fire(plat::Handle<plat::Animator>& animator, int trigger);
    PowerupDurationWidget* Slot(common::DataTag tag) const;

    plat::Handle<plat::Button> _pause;
    plat::Handle<SecretStarUI> _secretStarUI;
    plat::Handle<tubeway2::PerkOverviewsUI> _perkOverviewsUI;
    plat::Handle<plat::Animator> _rootAnimator;
    common::DataTag _rootAnimatorTag{};
    plat::Handle<plat::Animator> _scoreAnimator;
    plat::Handle<plat::Animator> _perkOverviewAnimator;
    common::DataTag _scoreAnimatorTag{};
    common::DataTag _perkoverviewAnimatorTag{};
    UISlider _boardSlider;
    plat::Handle<plat::RectTransform> _boardAnchor;
    plat::Handle<plat::ParticleSystem> _chargeParticles;
    plat::Handle<plat::SceneObject> _boardBadge;
    PlayerBoardChargeComponent _charge{};
    std::vector<TaggedPowerupWidget> _powerupWidgets;
    plat::Handle<plat::TextLabel> _scoreText;
    plat::Handle<plat::TextLabel> _coinText;
    plat::Handle<plat::TextLabel> _multiplierText;
    plat::Handle<plat::SceneObject> _scoreFeedbackTemplate;
    plat::Handle<plat::SceneObject> _powerUpTemplate;
    plat::Handle<plat::SceneObject> _perkTriggerTemplate;
    plat::Handle<plat::SceneObject> _multiplierFeedbackTemplate;
    plat::Handle<plat::SceneObject> _secretStarFeedbackTemplate;
    plat::Handle<plat::SceneObject> _boardPerkFeedback;
    plat::Handle<plat::SceneObject> _keyFeedback;
    plat::Handle<plat::RectTransform> _playerAnchor;
    plat::Handle<plat::RectTransform> _scoreAnchor;
    plat::Handle<plat::RectTransform> _multiplierAnchor;
    plat::Handle<plat::Transform> _perkTriggerTransform;
    float perkTriggerOffset = 0.0f;
    float scoreWidgetOffset = 0.0f;
    float powerupWidgetOffset = 0.0f;
    float keyWidgetOffset = 0.0f;
    SharedData* _sharedData = nullptr;
    Gamedata::PerksCollection _perksCollection;
    RunData _prev;
    std::function<void()> _onPause;
};

}  // namespace zarn::tubeway2
