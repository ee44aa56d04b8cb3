#pragma once

#include <memory>
#include <span>
#include <vector>

#include "pickups/model/perks/i_perk_overviews_ui.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/image.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The run screen's strip of the perks a run starts with. It plays from the start until its
// intro animation reports its end; the run's perks wait for that.
class PerkOverviewsUI final : public plat::Component, public IPerkOverviewsUI {
public:
    struct Overview {
        bool IsActive = false;
        plat::Handle<plat::Sprite> Icon;
    };

    // One overview per image, in order: each image shows its icon and its object is active
    // exactly when the perk is. Any other count hides the strip, which then no longer plays
    // (its intro is on it) and counts as ended, with a warning.
    void SetPerkSprites(std::span<const Overview> overviews);
    bool IsPlaying() const override { return !_hasAnimationEnded; }
    // Called by the intro animation.
    void OnAnimationEnded() { _hasAnimationEnded = true; }

    // The strip of the loaded run screen, seen through the seam the perks wait on; a strip gone
    // meanwhile counts as ended. Null without a run screen.
    static std::shared_ptr<const IPerkOverviewsUI> FindWithRunScreen();

    static void reflect(plat::TypeBuilder<PerkOverviewsUI>& t);

private:
    std::vector<plat::Handle<plat::Image>> _images;
    std::vector<plat::Handle<plat::SceneObject>> _perkOverviewObjects;
    bool _hasAnimationEnded = false;
};

}  // namespace zarn::tubeway2
