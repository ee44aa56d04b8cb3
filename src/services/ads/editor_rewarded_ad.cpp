/*
 * Presents a simulated ad as a rewarded ad, passing its success, close and show events to the base
 * class. A finished countdown reports the reward first and the close later; an ad that fails or is
 * closed early reports only the close.
 */
#include "services/ads/editor_rewarded_ad.hpp"

#include <utility>

#include "services/ads/placement.hpp"

namespace zarn::ads {

EditorRewardedAd::EditorRewardedAd(common::Log logger, std::shared_ptr<IRewardedAdListener> listener,
                                   std::string placementName, float duration, float openDelay, float closeDelay,
                                   float failureRate, WatchFailureType failureType, std::int32_t adCanvasSortOrder,
                                   std::function<void()> OnAdShown, std::function<void()> OnAdClosed)
    : AbstractRewardedAd(std::move(logger), std::move(listener), std::move(placementName)),
      _onClose(std::move(OnAdClosed)),
      _onShown(std::move(OnAdShown)),
      _ad(duration, failureRate, openDelay, closeDelay, failureType, plat::Color{0.0f, 0.0f, 1.0f, 0.8f},
          "RewardedVideo", adCanvasSortOrder) {
    _ad.OnSuccess.add_listener([this] { OnEditorAdSuccess(); });
    _ad.OnClosed.add_listener([this] { OnEditorAdClosed(); });
    _ad.OnShow.add_listener([this] { OnEditorAdShown(); });
}

// The reward comes from the class constants, not from the placement name given to the constructor.
void EditorRewardedAd::OnEditorAdSuccess() { OnRewardedAdSuccess(Placement(RewardPlacementName, RewardName, 1)); }

void EditorRewardedAd::OnEditorAdClosed() {
    OnRewardedAdClosed();
    // May end this ad: nothing of it is touched after.
    if (_onClose) _onClose();
}

void EditorRewardedAd::OnEditorAdShown() {
    OnRewardedAdShown();
    // Calling an empty std::function throws std::bad_function_call, so an action that was not
    // given is skipped.
    if (_onShown) _onShown();
}

}  // namespace zarn::ads
