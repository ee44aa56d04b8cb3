#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/log/log.hpp"
#include "services/ads/abstract_interstitial.hpp"
#include "services/ads/editor_ad.hpp"

namespace zarn::ads {

// An interstitial shown as a simulated ad: magenta, named "Interstitial", waiting for the close
// key after a failure; the actions run after the base reports.
class EditorInterstitial : public AbstractInterstitial {
public:
    EditorInterstitial(common::Log logger, std::shared_ptr<IInterstitialListener> listener, std::string placementName,
                       float duration, float closeDelay, float failureRate, std::int32_t adCanvasSortOrder,
                       std::function<void()> OnAdShown, std::function<void()> OnAdClosed);

    // Nothing to let go of: the simulated ad goes with the object.
    void Dispose() override {}

    const EditorAd& Ad() const { return _ad; }

protected:
    void PresentAd() override { _ad.Show(); }

private:
    void OnEditorAdClosed();
    void OnEditorAdShown();

    std::function<void()> _onShown;
    std::function<void()> _onClose;
    // Last: it ends its show before the actions it reports to go.
    EditorAd _ad;
};

}  // namespace zarn::ads
