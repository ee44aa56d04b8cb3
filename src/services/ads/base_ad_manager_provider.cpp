#include "services/ads/base_ad_manager_provider.hpp"

#include "services/ads/abstract_interstitial.hpp"
#include "services/ads/abstract_rewarded_ad.hpp"
#include "services/ads/ad_request_manager.hpp"

namespace zarn::ads {

using PairedHandlerId = BaseAdManagerProvider::PairedHandlerId;

PairedHandlerId BaseAdManagerProvider::AddOnAnyAdOpened(std::function<void()> handler) {
    return PairedHandlerId{OnAnyInterstitialOpened.Add(handler), OnAnyAdPlayedAction.Add(handler)};
}

void BaseAdManagerProvider::RemoveOnAnyAdOpened(PairedHandlerId id) {
    OnAnyInterstitialOpened.Remove(id.Interstitial);
    OnAnyAdPlayedAction.Remove(id.AnyAd);
}

PairedHandlerId BaseAdManagerProvider::AddOnAnyAdClosed(std::function<void()> handler) {
    return PairedHandlerId{OnAnyInterstitialClosed.Add(handler), OnAnyAdClosedAction.Add(handler)};
}

void BaseAdManagerProvider::RemoveOnAnyAdClosed(PairedHandlerId id) {
    OnAnyInterstitialClosed.Remove(id.Interstitial);
    OnAnyAdClosedAction.Remove(id.AnyAd);
}

BaseAdManagerProvider::HandlerId BaseAdManagerProvider::AddOnImpressionSuccess(
    std::function<void(const ImpressionData&)> handler) {
    return OnImpressionDataSuccess.Add(std::move(handler));
}
void BaseAdManagerProvider::RemoveOnImpressionSuccess(HandlerId id) { OnImpressionDataSuccess.Remove(id); }

BaseAdManagerProvider::HandlerId BaseAdManagerProvider::AddOnRewardedAdLoaded(
    std::function<void(std::int64_t)> handler) {
    return OnRewardedVideoLoaded.Add(std::move(handler));
}
void BaseAdManagerProvider::RemoveOnRewardedAdLoaded(HandlerId id) { OnRewardedVideoLoaded.Remove(id); }

BaseAdManagerProvider::HandlerId BaseAdManagerProvider::AddOnInterstitialAdLoaded(
    std::function<void(std::int64_t)> handler) {
    return OnInterstitialLoaded.Add(std::move(handler));
}
void BaseAdManagerProvider::RemoveOnInterstitialAdLoaded(HandlerId id) { OnInterstitialLoaded.Remove(id); }

BaseAdManagerProvider::HandlerId BaseAdManagerProvider::AddOnRewardedVideoRequested(std::function<void()> handler) {
    return OnRewardedVideoRequest.Add(std::move(handler));
}
void BaseAdManagerProvider::RemoveOnRewardedVideoRequested(HandlerId id) { OnRewardedVideoRequest.Remove(id); }

BaseAdManagerProvider::HandlerId BaseAdManagerProvider::AddOnInterstitialAdRequested(std::function<void()> handler) {
    return OnInterstitialRequest.Add(std::move(handler));
}
void BaseAdManagerProvider::RemoveOnInterstitialAdRequested(HandlerId id) { OnInterstitialRequest.Remove(id); }

void BaseAdManagerProvider::RequestInterstitial(const std::string& placement, AdRequest::TokenSource tokenSource,
                                                AdRequest::Callback callback, RequestType requestType) {
    std::shared_ptr<AdRequest> request =
        CreateInterstitialAdRequest(placement, std::move(callback), std::move(tokenSource), requestType);
    AdRequestManager::Instance()->EnqueueInterstitial(std::move(request));
}

void BaseAdManagerProvider::RequestRewardedAd(const std::string& placementName, AdRequest::Callback callback,
                                              AdRequest::TokenSource tokenSource, RequestType requestType) {
    std::shared_ptr<AdRequest> request =
        CreateRewardedAdRequest(placementName, std::move(callback), std::move(tokenSource), requestType);
    AdRequestManager::Instance()->EnqueueRewardedAd(std::move(request));
}

bool BaseAdManagerProvider::Play(AbstractInterstitial& interstitial) {
    OnAnyInterstitialOpened.Raise();
    interstitial.Play();
    return true;
}

bool BaseAdManagerProvider::Play(AbstractRewardedAd& rewardedAd) {
    _isAnyRewardedAdPlaying = true;
    OnAnyAdPlayedAction.Raise();
    return rewardedAd.Play();
}

void BaseAdManagerProvider::OnRewardedAdClosed() {
    _isAnyRewardedAdPlaying = false;
    OnAnyAdClosedAction.Raise();
}

void BaseAdManagerProvider::OnInterstitialClosed() { OnAnyInterstitialClosed.Raise(); }

}  // namespace zarn::ads
