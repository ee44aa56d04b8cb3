#pragma once

#include <memory>
#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

class ProfileService;
class ReviveConfig;

// Stand-in for the revive screen until it exists, in two systems that share one offer record:
// - ReviveOfferStandInSystem, where the revive screen would watch the deaths, keeps the run in
//   the profile and writes it when a revive is offered;
// - TimelineRequestStandInSystem, in the early group, answers the offer a frame later the way
//   the screen's buttons would: accepts when wanted and affordable (the revive prompt ends and
//   the revive-to-run timeline is requested), else declines (the revive-to-end-run timeline).
struct ReviveOfferStandIn {
    bool Offered = false;
};

class ReviveOfferStandInSystem final : public common::EcsSystem<ReviveOfferStandInSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "ReviveOfferStandInSystem";

    // profile may be null: nothing is written.
    ReviveOfferStandInSystem(std::shared_ptr<ReviveOfferStandIn> offer, ProfileService* profile);

    void run(plat::ecs::Systems& systems) override;

private:
    std::shared_ptr<ReviveOfferStandIn> _offer;
    ProfileService* _profile;
    plat::ecs::InjectShared<SharedData> _shared{this};
};

class TimelineRequestStandInSystem final : public common::EcsSystem<TimelineRequestStandInSystem>,
                                           public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TimelineRequestStandInSystem";

    // revive may be null: an offer is declined.
    TimelineRequestStandInSystem(std::shared_ptr<ReviveOfferStandIn> offer, const ReviveConfig* revive,
                                 bool wantsRevive);

    void run(plat::ecs::Systems& systems) override;

private:
    void AnswerOffer();

    std::shared_ptr<ReviveOfferStandIn> _offer;
    const ReviveConfig* _revive;
    bool _wantsRevive;
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
