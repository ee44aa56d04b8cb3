// What the tests of start-up item "user-attribution" share: a context on the start-up channel and
// the services as the items before it leave them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "backend/model/auth/auth_service.hpp"
#include "backend/model/network/network_service.hpp"
#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/logs.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "platform/testing/engine_harness.hpp"
#include "services/model/consent_status.hpp"
#include "support/scripted_account.hpp"
#include "support/switched_network.hpp"

namespace zarn::testing {

class StartUpContext final : public tubeway2::IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Logs::Bootstrap(); }
    plat::async::CancellationToken Token() const override { return {}; }
};

// The account as "auth" leaves it, the device on- or offline and the consent "consent" recorded.
inline void PrepareServices(tubeway2::Services& services, plat::testing::EngineHarness& harness,
                            ScriptedAccount::Kind account, bool online, tubeway2::ConsentStatus consent) {
    services.Network = std::make_shared<tubeway2::NetworkService>(std::make_shared<SwitchedNetwork>(online));
    services.Auth =
        std::make_shared<tubeway2::AuthService>(common::Logs::HTTP(), std::make_shared<ScriptedAccount>(account));
    auto loaded = services.Auth->LoadOrInitialize({});
    ASSERT_TRUE(harness.complete(loaded));
    ASSERT_TRUE(loaded.is_succeeded()) << plat::message_of(loaded.exception());
    services.Profile->PlayerProfile()->Consent().Status = consent;
}

}  // namespace zarn::testing
