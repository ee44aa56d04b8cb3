#pragma once

// The request services of the development ad provider: they answer as valid and load
// simulated ads as their request configurations say, drawing from the engine's seeded random
// source. Test code: the game ships no provider.
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "platform/engine/engine.hpp"
#include "services/ads/base_ad_service.hpp"
#include "services/ads/editor_interstitial_request.hpp"
#include "services/ads/editor_rewarded_ad_request.hpp"

namespace zarn::ads::testing {

// When each request in flight finishes loading, in seconds after it was sent; a load that
// never finishes waits out the request's time limit.
class DevelopmentLoads {
public:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    void Start(const AdRequest& request, double readyAfter) { _readyAfter[request.Id] = readyAfter; }
    bool IsCompleted(const AdRequest& request) const {
        const auto it = _readyAfter.find(request.Id);
        return it == _readyAfter.end() || request.ElapsedSeconds() >= it->second;
    }

    static float Draw() { return plat::Engine::current().random().value(); }

private:
    std::unordered_map<std::int32_t, double> _readyAfter;
};

class DevelopmentRewardedAdService final : public BaseRewardedAdService {
public:
    bool IsValidInstance() const override { return true; }

    void OnStartRequest(AdRequest& request) override {
        auto* simulated = dynamic_cast<EditorRewardedAdRequest*>(&request);
        if (!simulated) return;
        const RewardedAdRequestConfiguration& c = simulated->Configuration;
        bool available = c.AdAvailability() == AdAvailability::Always ||
                         (c.AdAvailability() == AdAvailability::Sometimes && DevelopmentLoads::Draw() < 0.5f);
        if (available && c.RequestTimeoutProbability() > DevelopmentLoads::Draw()) available = false;
        _loads.Start(request, available ? static_cast<double>(c.RequestWaitTime()) : DevelopmentLoads::Never);
        simulated->OnLoadTriggered.Raise();
    }
    bool IsRequestCompleted(AdRequest& request) override { return _loads.IsCompleted(request); }

private:
    DevelopmentLoads _loads;
};

class DevelopmentInterstitialAdService final : public BaseInterstitialAdService {
public:
    bool IsValidInstance() const override { return true; }

    void OnStartRequest(AdRequest& request) override {
        auto* simulated = dynamic_cast<EditorInterstitialRequest*>(&request);
        if (!simulated) return;
        const InterstitialRequestConfiguration& c = simulated->Configuration;
        const bool fails = c.RequestFailureRate() > DevelopmentLoads::Draw();
        _loads.Start(request, fails ? DevelopmentLoads::Never : static_cast<double>(c.RequestWaitTime()));
        simulated->OnLoadTriggered.Raise();
    }
    bool IsRequestCompleted(AdRequest& request) override { return _loads.IsCompleted(request); }

private:
    DevelopmentLoads _loads;
};

}  // namespace zarn::ads::testing
