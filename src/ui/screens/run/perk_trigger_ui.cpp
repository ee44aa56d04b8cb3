/*
 * Shows a perk's icon on a badge, plays its trigger state and puts the badge away after the clip's
 * length. Setup starts a detached wait that holds only a handle to the badge, and the wait ends in
 * ReturnToPool. Each Setup starts one such wait, so call it once for each time the badge is taken
 * into use.
 */
#include "ui/screens/run/perk_trigger_ui.hpp"

#include <utility>
#include <vector>

#include "core/log/logs.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/runtime_animator_controller.hpp"
#include "platform/async/frames.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

namespace {
constexpr const char* kPerksTrigger = "Perks_Trigger";
}

const int PerkTriggerUI::s_perksTriggerHash = plat::animator_id(kPerksTrigger);

void PerkTriggerUI::Setup(const plat::Handle<plat::Sprite>& icon, std::shared_ptr<Pool> pool) {
    // The image gets a non-owning pointer: the sprite must be kept alive elsewhere while the badge
    // shows it.
    if (plat::Image* image = _image.try_get())
        image->set_sprite(std::shared_ptr<plat::Sprite>(std::shared_ptr<plat::Sprite>(), icon.try_get()));
    _perkTriggerPool = std::move(pool);
    double seconds = 0.0;
    bool hasClip = false;
    if (plat::Animator* animator = _animator.try_get()) {
        animator->play(kPerksTrigger, -1, 0.0f);
        const std::vector<std::shared_ptr<plat::AnimationClip>> clips =
            animator->controller() ? animator->controller()->animation_clips()
                                   : std::vector<std::shared_ptr<plat::AnimationClip>>{};
        // The first clip of the controller sets the wait, whichever state is playing; the order of
        // the controller's clips therefore matters.
        if (!clips.empty() && clips.front()) {
            seconds = clips.front()->length;
            hasClip = true;
        }
    }
    // Without a first clip there is no length to wait for: the badge goes on the next frame.
    if (!hasClip)
        common::Logs::Game().WarningFormat("The perk badge {0} has no animation clip: it goes back on the next frame",
                                           owner().name());
    // A negative time stands for no clip. A clip of 0.5 seconds waits 0.5, a clip of length zero
    // still goes through the delay with 0.0, and a missing clip passes -1.0.
    plat::async::forget(ReturnToPoolAfterDelayAsync(plat::Handle<PerkTriggerUI>(this), hasClip ? seconds : -1.0));
}

// Static and given a handle, because the badge can be destroyed while the coroutine is suspended
// and a member's this would then dangle.
plat::async::Task<> PerkTriggerUI::ReturnToPoolAfterDelayAsync(plat::Handle<PerkTriggerUI> self, double seconds) {
    plat::async::FrameScheduler& frames = plat::Engine::current().frames();
    if (seconds < 0.0) co_await frames.next_frame();
    else co_await frames.delay(seconds, plat::async::TimeKind::Scaled);
    // Checked after the wait: a badge already marked for destruction must not go back to the pool,
    // where it could be handed out again.
    if (PerkTriggerUI* badge = self.try_get(); badge && !badge->owner().is_destroy_pending()) badge->ReturnToPool();
}

void PerkTriggerUI::ReturnToPool() {
    if (_perkTriggerPool) _perkTriggerPool->Despawn(owner());
    else owner().destroy();
}

void PerkTriggerUI::reflect(plat::TypeBuilder<PerkTriggerUI>& t) {
    t.field("_image", &PerkTriggerUI::_image).field("_animator", &PerkTriggerUI::_animator);
}

}  // namespace zarn::tubeway2
