/*
 * Loads what the game needs to start, the way start-up would reach it, and returns each obstacle
 * found as a content problem instead of stopping at the first. Control runs from the first scene
 * to the entry points in it, from each entry point to its game references, and from there to the
 * schedulers, themes, characters, effects and screens. A step that fails ends only the checks that
 * depend on its result. The loads made along the way share one catalog and stay held until the
 * checker is destroyed, so the plain pointers passed between the checks keep pointing at held
 * assets.
 */
#include "start_up_check.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/entrypoint.hpp"
#include "bootstrap/framework/game_systems_options.hpp"
#include "bootstrap/model/game_references.hpp"
#include "core/tags/data_tags.hpp"
#include "level/content/unresolved_themed_tags.hpp"
#include "level/model/configs/level_scheduler_config.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/effects/character_effects.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "services/consent/screen_consent_age.hpp"
#include "services/consent/screen_consent_data.hpp"
#include "services/consent/screen_consent_personalized_ads.hpp"
#include "ui/dialogues/screen_dialogue.hpp"
#include "ui/framework/screen_transition.hpp"
#include "ui/framework/screen_waiting.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/screens/run/screen_run.hpp"
#include "ui/screens/screen_main.hpp"
#include "ui/screens/screen_pause.hpp"
#include "ui/screens/screen_revive.hpp"
#include "ui/screens/screen_run_over.hpp"
#include "ui/screens_the_game_loads.hpp"

namespace zarn::app {

namespace {

using tubeway2::Entrypoint;
using tubeway2::GameReferencesConfig;

// Only what start-up itself meets: the index's own problems are the content check's.
class StartUpCheck {
public:
    // Nothing is mounted or loaded yet; Run does both.
    explicit StartUpCheck(plat::Engine& engine) : _catalog(engine) {}
    // The body runs before the members are destroyed, so the catalog still exists when it takes
    // the handles back. Failed loads are in the list too, since Load stores a handle whatever its
    // outcome.
    ~StartUpCheck() {
        for (plat::LoadHandleBase& handle : _held) _catalog.release(handle);
    }
    // A copy would hold the same handles and release them a second time.
    StartUpCheck(const StartUpCheck&) = delete;
    StartUpCheck& operator=(const StartUpCheck&) = delete;

    // Meant for one call per object: both kinds of return move the collected problems out, and the
    // catalog stays mounted with its loads held afterwards.
    std::vector<plat::ContentProblem> Run(const std::filesystem::path& content_dir, const std::string& first_scene) {
        // Mounting comes first because the loads as well as the file and name lookups for the
        // reports go through this catalog.
        _catalog.mount(content_dir);
        plat::LoadHandle<plat::SceneAsset> scene = Load<plat::SceneAsset>(plat::AssetKey(first_scene));
        // Without the scene there are no entry points to follow, so this one problem is the whole
        // result. The place is a fixed text here because no file lookup has been made yet.
        if (scene.failed()) {
            Report("(start-up)", first_scene, "the first scene does not load: " + scene.error());
            return std::move(_problems);
        }
        const std::string file = FileOf(first_scene);
        std::size_t entries = 0;
        for (const auto& root : scene.result()->roots()) {
            root->for_each_in_subtree([&](plat::SceneObject& object) {
                // Each entry point is followed separately. Two that share the same game references
                // have them checked twice, and a problem in those references is then listed twice.
                for (const Entrypoint* entry : object.get_components<Entrypoint>()) {
                    ++entries;
                    CheckReferences(*entry, file, PathOf(object) + ".Entrypoint._gameReferences");
                }
            });
        }
        if (entries == 0) Report(file, first_scene, "the first scene has no entry point");
        return std::move(_problems);
    }

private:
    template <class T>
    plat::LoadHandle<T> Load(const plat::AssetKey& key) {
        // Waiting here lets callers ask for failure or the result at once. Keeping a handle in the
        // held list is what allows a caller to drop its own and go on using the asset's pointer.
        // Loading one key twice adds two handles, and each is released once.
        plat::LoadHandle<T> handle = _catalog.load<T>(key);
        handle.wait_for_completion();
        _held.push_back(handle);
        return handle;
    }

    void CheckReferences(const Entrypoint& entry, const std::string& file, const std::string& where) {
        // An unset reference and a failed load each give one report and end the check, as
        // everything below reads the loaded config.
        if (!entry._gameReferences.runtime_key_is_valid()) {
            Report(file, where, "start-up cannot load the game references: none are set");
            return;
        }
        plat::LoadHandle<GameReferencesConfig> config = Load<GameReferencesConfig>(entry._gameReferences.key());
        if (config.failed()) {
            Report(file, where, "start-up cannot load the game references: " + config.error());
            return;
        }
        const std::string references = FileOf(entry._gameReferences.guid());
        // Prefix for the places in the reports: for a config named Refs, a bad second theme is
        // reported at Refs.References.ThemeConfigs[1].Reference.
        const std::string name = NameOf(entry._gameReferences.guid()) + ".References.";
        const tubeway2::GameReferences& r = config.result()->References;
        // These two calls report the entries that are unset or do not load. Loaded, below, passes
        // over the same entries in silence, so a broken entry is reported once and the theme check
        // works with the rest.
        CheckList(r.LevelSchedulerConfigs, references, name + "LevelSchedulerConfigs");
        CheckList(r.ThemeConfigs, references, name + "ThemeConfigs");
        CheckThemes(Loaded<tubeway2::LevelSchedulerConfig>(r.LevelSchedulerConfigs),
                    Loaded<tubeway2::ThemeConfig>(r.ThemeConfigs), r.PickupSpawnConfig);
        // Stays empty when no roster is set; the effects are then still checked, against no rigs.
        // The roster has to be checked before the effects because it supplies the rigs.
        std::vector<const plat::Template*> rigs;
        if (r.CharactersDataConfig)
            rigs = CheckRoster(*r.CharactersDataConfig, references, name + "CharactersDataConfig");
        if (r.FxConfig) CheckEffects(*r.FxConfig, rigs);
        if (r.UIReferences) CheckScreens(*r.UIReferences);
    }

    // Every screen that is set loads, and its template's root carries the screen its field names,
    // as the layer that loads it wants (a screen not built yet only needs to be a screen); every
    // screen the game loads is set.
    void CheckScreens(const tubeway2::UIReferencesConfig& ui) {
        using namespace tubeway2;
        const std::string file = FileOf(ui.guid());
        const std::string name = ui.name() + ".";
        // The type argument decides what is looked for at the template's root, while the text only
        // names it in the report. The two are matched by hand and have to be changed together.
        CheckScreen<ScreenMain>(ui.MainScreen, file, name + "MainScreen", "ScreenMain");
        CheckScreen<ScreenRun>(ui.RunScreen, file, name + "RunScreen", "ScreenRun");
        CheckScreen<ScreenRunOver>(ui.RunOverScreen, file, name + "RunOverScreen", "ScreenRunOver");
        CheckScreen<ScreenTransition>(ui.TransitionScreen, file, name + "TransitionScreen", "ScreenTransition");
        CheckScreen<ScreenWaiting>(ui.RequestScreen, file, name + "RequestScreen", "ScreenWaiting");
        CheckScreen<ScreenDialogue>(ui.RequestErrorScreen, file, name + "RequestErrorScreen", "ScreenDialogue");
        CheckScreen<ScreenRevive>(ui.ReviveScreen, file, name + "ReviveScreen", "ScreenRevive");
        CheckScreen<ScreenPause>(ui.PauseScreen, file, name + "PauseScreen", "ScreenPause");
        CheckScreen<ScreenConsentAge>(ui.ConsentAgeScreen, file, name + "ConsentAgeScreen", "ScreenConsentAge");
        CheckScreen<ScreenConsentData>(ui.ConsentDataScreen, file, name + "ConsentDataScreen", "ScreenConsentData");
        CheckScreen<ScreenConsentPersonalizedAds>(ui.ConsentAdsScreen, file, name + "ConsentAdsScreen",
                                                  "ScreenConsentPersonalizedAds");
        // Stored as references to the general screen type so that one loop can go through them
        // all.
        const std::pair<const UIScreenReference<>, const char*> later[] = {
            {ui.SettingsScreen, "SettingsScreen"},
            {ui.ScoreLadderScreen, "ScoreLadderScreen"},
            {ui.CharacterDetailsScreen, "CharacterDetailsScreen"},
            {ui.RewardScreen, "RewardScreen"},
            {ui.DasherUnlockRewardScreen, "DasherUnlockRewardScreen"},
            {ui.DasherCollectionScreen, "DasherCollectionScreen"},
            {ui.MysteryBoxReward, "MysteryBoxReward"},
            {ui.MysteryBoxContentsScreen, "MysteryBoxContentsScreen"},
            {ui.ShopScreen, "ShopScreen"},
        };
        for (const auto& [reference, field] : later) CheckScreen<UIScreen>(reference, file, name + field, "UIScreen");
        // CheckScreen passes over an unset reference without a word, so the required ones are
        // found here. Which screens count as required depends on the main menu option, taken from
        // default-constructed options.
        for (const UnsetScreen& unset : UnsetScreensTheGameLoads(ui, GameSystemsOptions{}.EnableMainMenu))
            Report(file, name + unset.Field, std::string("it is not set, yet the game loads it ") + unset.When);
    }

    template <class T, class Reference>
    void CheckScreen(const Reference& reference, const std::string& file, const std::string& where,
                     const char* screen) {
        // An unset screen is no problem at this point, since some screens may be left out.
        if (!reference.RuntimeKeyIsValid()) return;
        const plat::LoadHandle<plat::Template> loaded = Load<plat::Template>(reference.RuntimeKey());
        if (loaded.failed()) {
            Report(file, where, "the screen does not load: " + loaded.error());
            return;
        }
        // A missing template and a template without a root both end up as a null root, and so get
        // the same report as a root that lacks the screen.
        const plat::SceneObject* root = loaded.result() ? loaded.result()->root() : nullptr;
        if (!root || !root->get_component<T>())
            Report(file, where, "the template " + NameOf(reference.Guid()) + " has no " + screen + " at its root");
    }

    // The themes the run may show: each can become the active one, and each lends a template for
    // every tag the schedulers' chunks spawn.
    void CheckThemes(const std::vector<tubeway2::LevelSchedulerConfig*>& schedulers,
                     const std::vector<tubeway2::ThemeConfig*>& themes, const tubeway2::PickupSpawnConfig* pickups) {
        // An empty text means that the theme can be activated.
        for (const tubeway2::ThemeConfig* theme : themes)
            if (std::string problem = theme->ActivationProblem(); !problem.empty())
                Report(FileOf(theme->guid()), "$", std::move(problem));
        for (const tubeway2::LevelSchedulerConfig* config : schedulers) {
            // A config without a scheduler has no chunks to look through.
            tubeway2::LevelScheduler* scheduler = config->LevelScheduler();
            if (!scheduler) continue;
            for (const tubeway2::UnresolvedThemedTag& u : tubeway2::UnresolvedThemedTags(*scheduler, pickups, themes))
                Report(FileOf(u.Theme->guid()), "$",
                       "no theme of the chain of " + u.Theme->name() + " has a template for " + u.Tag.ToString() +
                           ", which the node " + u.Node + " of the chunk " + u.Chunk + " of " + config->name() +
                           " spawns: the run places nothing there");
        }
    }

    // The loaded assets of a list's entries that load.
    template <class T, class NamedReference>
    std::vector<T*> Loaded(const std::vector<NamedReference>& list) {
        // Keeps the order of the list but not its indexes, because entries that are unset or give
        // no asset are left out. The pointers are borrowed from the handles that Load keeps.
        std::vector<T*> loaded;
        for (const NamedReference& entry : list)
            if (entry.Reference.runtime_key_is_valid())
                if (T* asset = Load<T>(entry.Reference.key()).result()) loaded.push_back(asset);
        return loaded;
    }

    // Every character's animator plays one base controller, so that a system that looks a layer
    // up once (the board layer) finds it at the same index for every character.
    // Returns the rigs of the characters that load.
    std::vector<const plat::Template*> CheckRoster(const tubeway2::CharactersDataConfig& roster,
                                                   const std::string& file, const std::string& where) {
        // Pairs each roster entry with its loaded data. The entry pointers lead into the roster
        // itself, so the list must not outlive it.
        std::vector<std::pair<const tubeway2::CharacterMetaInfo*, const tubeway2::CharacterDataConfig*>> characters;
        std::vector<const plat::Template*> rigs;
        for (const tubeway2::CharacterMetaInfo& entry : roster.CharactersDataConfigs) {
            if (!entry.Config.runtime_key_is_valid()) continue;
            const tubeway2::CharacterDataConfig* character =
                Load<tubeway2::CharacterDataConfig>(entry.Config.key()).result();
            // A character that gave no data stays in the list as a null beside its entry, so the
            // controller check still learns of it; only the rig list leaves it out.
            characters.emplace_back(&entry, character);
            if (character && character->_rigComponent) rigs.push_back(character->_rigComponent);
        }
        for (std::string& problem : tubeway2::CharactersDataConfig::ControllerProblems(characters))
            Report(file, where, std::move(problem));
        return rigs;
    }

    // The effects the game plays on the characters show on every character's rig.
    void CheckEffects(const tubeway2::FxConfig& fx, const std::vector<const plat::Template*>& rigs) {
        // Entries with no theme set are skipped, so positions here need not match those in the
        // config.
        std::vector<const tubeway2::VfxThemeConfig*> themes;
        for (const tubeway2::TaggedVfxThemeConfigReference& entry : fx.ThemeConfigs)
            if (entry.Reference.runtime_key_is_valid())
                themes.push_back(Load<tubeway2::VfxThemeConfig>(entry.Reference.key()).result());
        for (std::string& problem :
             tubeway2::CharacterEffectProblems(fx, themes, common::DataTags::Vfx::Themes_CharacterDefault, rigs))
            Report(FileOf(fx.guid()), "$", std::move(problem));
    }

    // The game plays the first entry (another one only when debugging picks it), so every entry
    // must load and an empty list stops the game's build.
    template <class NamedReference>
    void CheckList(const std::vector<NamedReference>& list, const std::string& file, const std::string& where) {
        // With an empty list the loop below does nothing, so this is the only report. Otherwise
        // each entry is checked, and one bad entry does not hide the next.
        if (list.empty()) Report(file, where, "start-up needs at least one entry and the list is empty");
        for (std::size_t i = 0; i < list.size(); ++i)
            CheckReference(list[i].Reference, file, where + "[" + std::to_string(i) + "].Reference");
    }

    template <class T>
    void CheckReference(const plat::AssetReference<T>& reference, const std::string& file, const std::string& where) {
        // Tested before loading so that a reference nobody filled in reads differently from an
        // asset that is set but fails to load.
        if (!reference.runtime_key_is_valid()) {
            Report(file, where, "start-up cannot load it: no asset is set");
            return;
        }
        const plat::LoadHandle<T> loaded = Load<T>(reference.key());
        if (loaded.failed()) Report(file, where, "start-up cannot load it: " + loaded.error());
    }

    // Takes an asset's guid or the scene's key. A key the catalog does not know gives the same
    // placeholder that Run uses when the first scene fails, so a report has a file text either
    // way.
    std::string FileOf(const std::string& key) const {
        const auto info = _catalog.find(plat::AssetKey(key));
        return info ? info->file : "(start-up)";
    }
    // Falls back to the key itself, so that a message about an unknown asset still tells which one
    // was meant.
    std::string NameOf(const std::string& key) const {
        const auto info = _catalog.find(plat::AssetKey(key));
        return info ? info->name : key;
    }
    // Recurses up to the root and joins the names on the way back: C under B under the root A
    // gives A/B/C. Siblings with the same name get the same path.
    static std::string PathOf(const plat::SceneObject& object) {
        return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
    }

    // Problems are kept in the order in which the checks find them, without removing duplicates.
    void Report(std::string file, std::string where, std::string problem) {
        _problems.push_back(plat::ContentProblem{std::move(file), std::move(where), std::move(problem)});
    }

    // Declared ahead of the handles because members are destroyed in reverse order: the handle
    // list goes first and the catalog outlives it.
    plat::AssetCatalog _catalog;
    std::vector<plat::LoadHandleBase> _held;
    std::vector<plat::ContentProblem> _problems;
};

}  // namespace

// Runs one checker over the content directory and hands back its problems; an empty list means
// that none of the checks found anything.
std::vector<plat::ContentProblem> check_start_up(plat::Engine& engine, const std::filesystem::path& content_dir,
                                                 const std::string& first_scene) {
    // The problems come back as lines; the console would only repeat them.
    plat::ConsoleCapture quiet;
    // Created after the console capture and therefore destroyed before it, so the releases in the
    // checker's destructor also happen while the capture exists.
    StartUpCheck check(engine);
    return check.Run(content_dir, first_scene);
}

}  // namespace zarn::app
