#pragma once

// Loads simulated ads through the ads manager and records how they ended, for the tests of the
// development provider.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/format.hpp"
#include "services/ads/abstract_interstitial.hpp"
#include "services/ads/abstract_rewarded_ad.hpp"
#include "services/ads/ad_manager.hpp"
#include "services/ads/placement.hpp"

namespace zarn::ads::testing {

// What the listeners heard, in order: "rewarded <status>[ <placement>]", "interstitial <status>".
struct AdEndings {
    std::vector<std::string> List;
};

class AdEndingRewardedListener final : public IRewardedAdListener {
public:
    explicit AdEndingRewardedListener(AdEndings& endings) : _endings(endings) {}
    void OnRewardedAdClosed(RewardedAdStatus status, std::shared_ptr<const Placement> placement) override {
        _endings.List.push_back(plat::format("rewarded {0}", status) +
                                (placement ? " " + placement->getPlacementName() : ""));
    }
    void OnRewardedAdWatchFailure() override { _endings.List.push_back("rewarded watch failure"); }

private:
    AdEndings& _endings;
};

class AdEndingInterstitialListener final : public IInterstitialListener {
public:
    explicit AdEndingInterstitialListener(AdEndings& endings) : _endings(endings) {}
    void OnInterstitialClosed(InterstitialStatus status) override {
        _endings.List.push_back(plat::format("interstitial {0}", status));
    }
    void OnInterstitialWatchFailure() override { _endings.List.push_back("interstitial watch failure"); }

private:
    AdEndings& _endings;
};

// Steps frames until the condition holds; false when it did not within the frames.
using FramesUntil = std::function<bool(const std::function<bool()>& done, int frames)>;

// Requests an ad of the placement, steps until it loaded and creates it with a recording
// listener; null, with a test failure, when the load did not succeed.
class DevelopmentAdSession {
public:
    DevelopmentAdSession(AdEndings& endings, FramesUntil until) : _endings(endings), _until(std::move(until)) {}

    std::shared_ptr<AbstractRewardedAd> LoadRewarded(const std::string& placement) {
        if (!Loaded(placement, [&](AdRequest::Callback done) {
                AdManager::Instance().RequestRewardedAd(placement, RequestType::Single, nullptr, std::move(done));
            }))
            return nullptr;
        return AdManager::Instance().CreateRewardedAd(placement, std::make_shared<AdEndingRewardedListener>(_endings));
    }
    std::shared_ptr<AbstractInterstitial> LoadInterstitial(const std::string& placement) {
        if (!Loaded(placement, [&](AdRequest::Callback done) {
                AdManager::Instance().RequestInterstitial(placement, RequestType::Single, nullptr, std::move(done));
            }))
            return nullptr;
        return AdManager::Instance().CreateInterstitial(placement,
                                                        std::make_shared<AdEndingInterstitialListener>(_endings));
    }

    // Steps until the listeners heard `count` endings in all.
    bool UntilEnded(std::size_t count, int frames = 120) {
        return _until([&] { return _endings.List.size() >= count; }, frames);
    }

private:
    bool Loaded(const std::string& placement, const std::function<void(AdRequest::Callback)>& request) {
        // Shared with the request, which may answer after a failed test has gone on.
        auto response = std::make_shared<std::optional<AdResponse>>();
        request([response](const AdResponse& r) { *response = r; });
        if (!_until([&] { return response->has_value(); }, 600)) {
            ADD_FAILURE() << "the ad of " << placement << " did not load";
            return false;
        }
        if ((*response)->Status != ResponseStatus::Success) {
            ADD_FAILURE() << "the ad of " << placement << " answered " << plat::format("{0}", (*response)->Status);
            return false;
        }
        return true;
    }

    AdEndings& _endings;
    FramesUntil _until;
};

}  // namespace zarn::ads::testing
