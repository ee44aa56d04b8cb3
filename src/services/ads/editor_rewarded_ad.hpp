#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/log/log.hpp"
#include "services/ads/abstract_rewarded_ad.hpp"
#include "services/ads/editor_ad.hpp"

namespace zarn::ads {

// A rewarded ad shown as a simulated ad: blue, named "RewardedVideo". Its success earns the
// placement "editor_rewarded_ad" ("editor_reward", 1); the actions run after the base reports.
class EditorRewardedAd : public AbstractRewardedAd {
public:
    static constexpr const char* RewardPlacementName = "editor_rewarded_ad";
    static constexpr const char* RewardName = "editor_reward";

    EditorRewardedAd(common::Log logger, std::shared_ptr<IRewardedAdListener> listener, std::string placementName,
                     float duration, float openDelay, float closeDelay, float failureRate, WatchFailureType failureType,
                     std::int32_t adCanvasSortOrder, std::function<void()> OnAdShown, std::function<void()> OnAdClosed);

    // Nothing to let go of: the simulated ad goes with the object.
    void Dispose() override {}

    const EditorAd& Ad() const { return _ad; }

protected:
    void PresentAd() override { _ad.Show(); }

private:
    void OnEditorAdSuccess();
    void OnEditorAdClosed();
    void OnEditorAdShown();

    std::function<void()> _onClose;
    std::function<void()> _onShown;
    // Last: it ends its show before the actions it reports to go.
    EditorAd _ad;
};

}  // namespace zarn::ads
