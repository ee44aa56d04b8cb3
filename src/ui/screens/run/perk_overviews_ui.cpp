/*
 * Fills the strip of starting perks and lets the run's perks wait for its intro. SetPerkSprites
 * writes the icons, the intro animation calls OnAnimationEnded by its reflected name, and
 * IsPlaying reports the flag between them. Waiting code gets a small wrapper from
 * FindWithRunScreen instead of the strip, so it holds no raw pointer to a component that may be
 * destroyed.
 */
#include "ui/screens/run/perk_overviews_ui.hpp"

#include <utility>

#include "core/log/logs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "ui/screens/run/screen_run.hpp"

namespace zarn::tubeway2 {

namespace {

// The seam over a strip that may go before the wait on it ends.
class FoundPerkOverviews final : public IPerkOverviewsUI {
public:
    explicit FoundPerkOverviews(plat::Handle<PerkOverviewsUI> strip) : _strip(std::move(strip)) {}
    bool IsPlaying() const override {
        // Looked up again on each call, so a strip destroyed during the wait reads as not playing
        // and the wait can end.
        const PerkOverviewsUI* strip = _strip.try_get();
        return strip && strip->IsPlaying();
    }

private:
    plat::Handle<PerkOverviewsUI> _strip;
};

}  // namespace

void PerkOverviewsUI::SetPerkSprites(std::span<const Overview> overviews) {
    // With 3 images and 2 overviews, for instance, no image is changed: the strip is hidden and
    // marked as ended, or the perks would wait for an intro that cannot report.
    if (overviews.size() != _images.size()) {
        common::Logs::Game().WarningFormat(
            "The perk strip {0} has {1} images for {2} perks: it is hidden and the perks do not wait for it",
            owner().name(), _images.size(), overviews.size());
        owner().set_active(false);
        _hasAnimationEnded = true;
        return;
    }
    for (std::size_t i = 0; i < overviews.size(); ++i) {
        // The shared pointer is built around an empty owner: it points at the sprite but does not
        // keep it alive, so the sprite's real owner must outlast its use by the image.
        if (plat::Image* image = _images[i].try_get())
            image->set_sprite(
                std::shared_ptr<plat::Sprite>(std::shared_ptr<plat::Sprite>(), overviews[i].Icon.try_get()));
        // The object list may be shorter than the image list; images beyond its end still get
        // their icon.
        if (i < _perkOverviewObjects.size())
            if (plat::SceneObject* object = _perkOverviewObjects[i].try_get())
                object->set_active(overviews[i].IsActive);
    }
}

std::shared_ptr<const IPerkOverviewsUI> PerkOverviewsUI::FindWithRunScreen() {
    plat::Engine* engine = plat::Engine::try_current();
    ScreenRun* screen = engine ? engine->find_object_of_type<ScreenRun>(true) : nullptr;
    PerkOverviewsUI* strip = screen ? screen->PerkOverviewsUI() : nullptr;
    if (!strip) return nullptr;
    return std::make_shared<FoundPerkOverviews>(plat::Handle<PerkOverviewsUI>(strip));
}

void PerkOverviewsUI::reflect(plat::TypeBuilder<PerkOverviewsUI>& t) {
    t.field("_images", &PerkOverviewsUI::_images)
        .field("_perkOverviewObjects", &PerkOverviewsUI::_perkOverviewObjects)
        .method("OnAnimationEnded", &PerkOverviewsUI::OnAnimationEnded);
}

}  // namespace zarn::tubeway2
