/*
 * Builds the tree of start-up steps; the steps themselves run later, when the sequence is
 * executed. The root order is initialize, preload-begin, update, services, player, analytics,
 * user-attribution and preload-end. Stages made with Concurrently run their children side by side,
 * while those made with Sequentially keep them in order. Steps work on the shared Services, and
 * some also share a SequenceState that holds the references, the content signals and the asset
 * preloader.
 */
#include "bootstrap/bootstrapping.hpp"

#include <memory>
#include <utility>

#include "backend/auth/auth_service_bootstrapper.hpp"
#include "backend/citadel/citadel_update_bootstrapper.hpp"
#include "backend/citadel/gamedata_ready_signals.hpp"
#include "backend/citadel/meta_environment_bootstrapper.hpp"
#include "backend/citadel/meta_gamedata_bootstrapper.hpp"
#include "backend/network/network_service_bootstrapper.hpp"
#include "bootstrap/framework/asset_preload_bootstrapper.hpp"
#include "bootstrap/framework/bootstrap_builder.hpp"
#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/framework/bootstrapping_extensions.hpp"
#include "bootstrap/framework/build_bootstrapper.hpp"
#include "bootstrap/framework/framerate_bootstrapper.hpp"
#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "core/engine/asset_reference_typeless.hpp"
#include "core/log/logs.hpp"
#include "localization/system/localization_bootstrapper.hpp"
#include "meta/profile/profile_service_bootstrapper.hpp"
#include "platform/async/task.hpp"
#include "services/analytics/analytics_bootstrapper.hpp"
#include "services/attribution/user_attribution_bootstrapper.hpp"
#include "services/consent/consent_age_bootstrapper.hpp"
#include "services/consent/consent_data_bootstrapper.hpp"
#include "services/consent/consent_personalized_ads_bootstrapper.hpp"
#include "services/crashreporting/crash_reporting_bootstrapper.hpp"
#include "ui/dialogues/error_screen_bootstrapper.hpp"
#include "ui/model/configs/ui_references_config.hpp"

namespace zarn::tubeway2::Bootstrapping {

namespace {

// What the tree's items share for as long as the tree lives.
struct SequenceState {
    // A copy, so the steps do not depend on the caller's object after the sequence is built.
    GameReferences References;
    // Connects steps of different stages: "citadel" gets the whole object, while "environment" and
    // "load" each get one task from it.
    std::shared_ptr<GamedataReadySignals> Signals = std::make_shared<GamedataReadySignals>();
    // Empty until MakeDefaultSequence has collected the preload list. "preload-begin" and
    // "preload-end" must use the same instance, as the second waits for what the first began.
    std::shared_ptr<AssetPreloadBootstrapper> Preloader;
};

// The items of other subsystems take the services by reference: the operation holds them beside
// the item, so they live for as long as the item can run.
BootstrapFunc Holding(std::shared_ptr<Services> services, std::shared_ptr<IBootstrapExecutable> item) {
    // The task returned by Execute may go on using the item after this call returns, so the stored
    // function, which owns both pointers, has to live until that task ends.
    return [services = std::move(services), item = std::move(item)](const IBootstrapContext& ctx) {
        return item->Execute(ctx);
    };
}

// The same for an item added as an executable.
class HeldExecutable final : public IBootstrapExecutable {
public:
    HeldExecutable(std::shared_ptr<Services> services, std::shared_ptr<IBootstrapExecutable> item)
        : _services(std::move(services)), _item(std::move(item)) {}
    plat::async::Task<> Execute(const IBootstrapContext& ctx) override { return _item->Execute(ctx); }

private:
    // Declared before the item on purpose of lifetime: members are destroyed in reverse order, so
    // the item goes while the services it refers to still exist.
    std::shared_ptr<Services> _services;
    std::shared_ptr<IBootstrapExecutable> _item;
};

// The items that start start-up, all at once.
void Initialize(BootstrapStageBuilder& initialize, const std::shared_ptr<Services>& services,
                const GameReferences& references, bool enableDebugging) {
    initialize.AddItem("build", std::make_shared<BuildBootstrapper>(services));
    // This item stores a plain reference to the services and therefore needs Holding; "build"
    // takes the shared pointer itself and is added directly.
    initialize.AddItem("network", Holding(services, std::make_shared<NetworkServiceBootstrapper>(*services)));
    initialize.AddItem("crash-reporting", std::make_shared<CrashReportingBootstrapper>());
    initialize.AddItem("framerate", std::make_shared<FramerateBootstrapper>(60));
    initialize.AddItem("localization", std::make_shared<localization::LocalizationBootstrapper>(), 1, false);
    // Without UI references the reference is empty and the item fails on it.
    initialize.AddItem("errorpopup",
                       std::make_shared<ErrorScreenBootstrapper>(
                           services, references.UIReferences ? references.UIReferences->RequestErrorScreen
                                                             : UIScreenReference<ScreenDialogue>()),
                       1, false);
    if (enableDebugging) {
        // "debug" (the debug settings) joins here when the debug tools exist.
    }
}

}  // namespace

std::shared_ptr<const BootstrapSequence> MakeDefaultSequence(std::shared_ptr<Services> services,
                                                             const GameReferences& references, bool enableDebugging) {
    // Step lambdas capture this pointer by value, which keeps the state alive until the last of
    // them is destroyed.
    auto state = std::make_shared<SequenceState>();
    state->References = references;
    // Stays empty when both config lists are empty. The preloader is made all the same, so the two
    // preload steps have an object to call.
    common::AssetReferenceTypelessExtensions::ReferenceList preloads;
    // Always the first entries, also when debug settings pick others later.
    if (!state->References.ThemeConfigs.empty())
        common::AssetReferenceTypelessExtensions::AddReference(preloads,
                                                               state->References.ThemeConfigs.front().Reference);
    if (!state->References.LevelSchedulerConfigs.empty())
        common::AssetReferenceTypelessExtensions::AddReference(
            preloads, state->References.LevelSchedulerConfigs.front().Reference);
    state->Preloader = std::make_shared<AssetPreloadBootstrapper>(std::move(preloads));

    // The builder lambdas capture locals by reference and so must run before this function
    // returns. Lambdas stored as steps run later and must capture by value, as the preload ones
    // do.
    return BootstrapBuilder::BuildSequential([&](BootstrapSequenceBuilder& root) {
        BootstrappingExtensions::Concurrently(root, "initialize", [&](BootstrapStageBuilder& initialize) {
            Initialize(initialize, services, state->References, enableDebugging);
        });
        // Begun right after "initialize" and awaited only at the very end, so loading can overlap
        // the steps in between.
        root.AddItem("preload-begin", [state](const IBootstrapContext& ctx) { return state->Preloader->Begin(ctx); });
        BootstrappingExtensions::Concurrently(root, "update", [&](BootstrapStageBuilder& update) {
            // Must be given the same Signals object from which "environment" and "load" take their
            // tasks; with a second object the two sides would not be connected.
            update.AddItem("citadel", Holding(services, std::make_shared<CitadelUpdateBootstrapper>(
                                                            *services, CitadelUpdateBootstrapper::DefaultDeadline,
                                                            state->Signals)));
        });
        // "meta" and "gamedata" run side by side, so a step in one must not count on a step in the
        // other having finished.
        BootstrappingExtensions::Concurrently(root, "services", [&](BootstrapStageBuilder& stage) {
            // The account belongs to the environment that "environment" picks.
            BootstrappingExtensions::Sequentially(stage, "meta", [&](BootstrapSequenceBuilder& meta) {
                meta.AddItem("environment", Holding(services, std::make_shared<MetaEnvironmentBootstrapper>(
                                                                  *services, state->Signals->ManifestReady.task())));
                meta.AddItem("auth", Holding(services, std::make_shared<AuthServiceBootstrapper>(*services)));
            });
            BootstrappingExtensions::Sequentially(stage, "gamedata", [&](BootstrapSequenceBuilder& gamedata) {
                gamedata.AddItem("load", Holding(services, std::make_shared<MetaGamedataBootstrapper>(
                                                               *services, state->Signals->GamedataReady.task())));
            });
        });
        BootstrappingExtensions::Sequentially(root, "player", [&](BootstrapSequenceBuilder& player) {
            // Comes after the whole "services" stage, so the environment, sign-in and game data
            // steps have ended before the profile step starts.
            player.AddItem("profile", Holding(services, std::make_shared<ProfileServiceBootstrapper>(*services)));
            // Without UI references the references are empty and each step logs its failed load.
            const UIReferencesConfig* ui = state->References.UIReferences;
            // Run one at a time, in the order age, data, ads, so that the steps do not compete for
            // the screen.
            BootstrappingExtensions::Sequentially(player, "consent", [&](BootstrapSequenceBuilder& consent) {
                // HeldExecutable is used here instead of Holding because the step is passed as an
                // executable object and not as a function; the lifetime rule is the same.
                BootstrappingExtensions::AddItemWithInteraction(
                    consent, "age",
                    std::make_shared<HeldExecutable>(
                        services, std::make_shared<ConsentAgeBootstrapper>(
                                      *services, ui ? ui->ConsentAgeScreen : UIScreenReference<ScreenConsentAge>())));
                BootstrappingExtensions::AddItemWithInteraction(
                    consent, "data",
                    std::make_shared<HeldExecutable>(
                        services, std::make_shared<ConsentDataBootstrapper>(
                                      *services, ui ? ui->ConsentDataScreen : UIScreenReference<ScreenConsentData>())));
                BootstrappingExtensions::AddItemWithInteraction(
                    consent, "ads",
                    std::make_shared<HeldExecutable>(
                        services,
                        std::make_shared<ConsentPersonalizedAdsBootstrapper>(
                            *services, ui ? ui->ConsentAdsScreen : UIScreenReference<ScreenConsentPersonalizedAds>())));
            });
        });
        // Placed after "player", so the consent steps have ended before analytics and then
        // attribution start.
        root.AddItem("analytics", Holding(services, std::make_shared<AnalyticsBootstrapper>(*services)));
        root.AddItem("user-attribution", Holding(services, std::make_shared<UserAttributionBootstrapper>(
                                                               common::Logs::UserAttribution(), *services,
                                                               UserAttributionBootstrapper::DefaultTokenDeadline)));
        // The last step, so the sequence does not complete before the wait for the preloaded
        // assets has ended.
        root.AddItem("preload-end",
                     [state](const IBootstrapContext& ctx) { return state->Preloader->WaitForCompletion(ctx); });
    });
}

}  // namespace zarn::tubeway2::Bootstrapping
