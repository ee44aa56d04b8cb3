/*
 * Presents a simulated ad as an interstitial by listening to its show and close events, passing
 * each to the base class and then to the optional action. OnSuccess has no listener here, so the
 * end of the countdown alone reports nothing.
 */
#include "services/ads/editor_interstitial.hpp"

#include <utility>

namespace zarn::ads {

EditorInterstitial::EditorInterstitial(common::Log logger, std::shared_ptr<IInterstitialListener> listener,
                                       std::string placementName, float duration, float closeDelay, float failureRate,
                                       std::int32_t adCanvasSortOrder, std::function<void()> OnAdShown,
                                       std::function<void()> OnAdClosed)
    : AbstractInterstitial(std::move(logger), std::move(listener), std::move(placementName)),
      _onShown(std::move(OnAdShown)),
      _onClose(std::move(OnAdClosed)),
      _ad(duration, failureRate, 0.0f, closeDelay, WatchFailureType::ManualClose, plat::Color{1.0f, 0.0f, 1.0f, 0.8f},
          "Interstitial", adCanvasSortOrder) {
    // Capturing this is sound because _ad is a member and EditorAd cannot be copied, so the
    // listeners stay with the object they point to.
    _ad.OnClosed.add_listener([this] { OnEditorAdClosed(); });
    _ad.OnShow.add_listener([this] { OnEditorAdShown(); });
}

void EditorInterstitial::OnEditorAdClosed() {
    OnInterstitialClosed();
    // May end this ad: nothing of it is touched after.
    if (_onClose) _onClose();
}

void EditorInterstitial::OnEditorAdShown() {
    OnInterstitialShown();
    if (_onShown) _onShown();
}

}  // namespace zarn::ads
