#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/tags/data_tag.hpp"
#include "meta/model/rewards/claim_type.hpp"
#include "platform/engine/object.hpp"
#include "ui/model/events/context.hpp"

namespace plat {
class Material;
class RectTransform;
class Sprite;
}  // namespace plat

namespace zarn::tubeway2 {

class CharactersDataConfig;
class CurrencyBarWidget;
struct SharedData;
namespace Gamedata {
struct DasherCollection;
}

// One claimed reward on its way to the reward screen and its widget. The claim is in the wallet
// already: the widgets count from the balance less Amount up to the balance.
class RewardContext final : public Context {
public:
    std::int32_t Amount = 0;
    std::string Title;
    std::function<void()> OnTapAction;
    // The screen appends its own closing; what is there runs first.
    std::function<void()> OnClosedRewardAction;
    // The currency bar's anchor for the base currency, where the particles fly.
    plat::Handle<plat::RectTransform> Anchor;
    // Of the base currency's look; may be null. The assets stay loaded with their configuration.
    plat::Material* CurrencyMaterial = nullptr;
    plat::Sprite* CurrencyIcon = nullptr;
    plat::Sprite* PortraitSprite = nullptr;
    common::DataTag RewardDataTag;  // for tokens, the dasher's token currency
    tubeway2::ClaimType ClaimType = tubeway2::ClaimType::Invalid;
    // The running game's record and what the token widget looks up; they outlive the screens.
    tubeway2::SharedData* SharedData = nullptr;
    const Gamedata::DasherCollection* DasherCollection = nullptr;
    const tubeway2::CharactersDataConfig* CharactersDataConfig = nullptr;
    plat::Handle<tubeway2::CurrencyBarWidget> CurrencyBar;
};

}  // namespace zarn::tubeway2
