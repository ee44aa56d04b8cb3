/*
 * Runs the perks of a run in two parts. init starts a task that waits for the perk presentation,
 * if there is one, and then calls ApplyPerks, which puts the components of the unlocked perks on
 * each player. From then on run turns the triggers that perk systems leave on entities into UI
 * events, looking up their icons in the shared icon map of PerkContainer.
 */
#include "pickups/perks/player_perks_run_system.hpp"

#include <exception>
#include <utility>

#include "meta/model/gamedata/dasher_collection_helper.hpp"
#include "pickups/model/events/show_perk_trigger_on_ui_event.hpp"
#include "pickups/perks/perk_container.hpp"
#include "platform/async/frames.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

PlayerPerksRunSystem::PlayerPerksRunSystem(common::Log log, Gamedata::DasherCollection dashers,
                                           Gamedata::PerksCollection perks, PerkOverviewsFinder findOverviews)
    : _log(std::move(log)),
      _dashers(std::move(dashers)),
      _perks(std::move(perks)),
      _findOverviews(std::move(findOverviews)) {}

void PlayerPerksRunSystem::init(plat::ecs::Systems&) {
    _overviews = _findOverviews ? _findOverviews() : nullptr;
    if (!_overviews) _log.Warning("There is no run screen to present the perks: they apply at once");
    _activation = ActivatePerksAsync();
}

plat::async::Task<> PlayerPerksRunSystem::ActivatePerksAsync() {
    if (_overviews) {
        // The local copy keeps the presentation alive for as long as the wait polls it, whatever
        // happens to the member.
        const std::shared_ptr<const IPerkOverviewsUI> overviews = _overviews;
        auto presented = [overviews] { return !overviews->IsPlaying(); };
        co_await plat::Engine::current().frames().wait_until(std::move(presented), _lifetime.token());
    }
    ApplyPerks();
}

void PlayerPerksRunSystem::ApplyPerks() {
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity player : _players) {
        if (_shared->Profile) {
            const common::DataTag character = _shared->Profile->Character();
            const Gamedata::Dasher& dasher = Gamedata::DasherCollectionHelper::GetDasherOrDefault(_dashers, character);
            const std::int32_t level = _shared->Profile->GetDasherLevel(character);
            for (const std::int32_t id : dasher.Perks) {
                const Perks::IPerk* perk = PerkContainer::TryGetValue(id);
                // An unknown id is passed over without a log entry here; PlayerPreparePerksSystem
                // already warns about it while loading.
                if (!perk) continue;
                // The try surrounds a single perk, so a missing record or a failed add ends that
                // perk alone. Components it added before failing are not removed.
                try {
                    if (perk->IsUnlocked(_perks, level)) perk->Use(_perks, world, player, *_shared);
                } catch (...) {
                    _log.ErrorFormat("The perk {0} of the dasher {1} could not be applied", perk->ToString(),
                                     dasher.DataTag);
                    _log.Exception(std::current_exception());
                }
            }
        } else {
            _log.Warning("There is no player profile to take the dasher from: no perks apply");
        }
        // Takes the player out of the _players filter, so a later ApplyPerks does not use the
        // perks twice. This also happens without a profile or after a failed perk, neither of
        // which is tried again.
        _initialized->add(player);
    }
}

void PlayerPerksRunSystem::run(plat::ecs::Systems&) {
    const PerkContainer::IconMap& icons = PerkContainer::PerkIconsMap();
    for (const plat::ecs::Entity e : _triggered) {
        for (const PerkTriggeredEvent& trigger : _triggerEvents->get(e).All()) {
            const auto icon = icons.find(trigger.PerkDataTag);
            // A perk without an icon is still announced, with an empty sprite handle.
            _shared->Events.Push(ShowPerkTriggerOnUIEvent{
                trigger.PerkDataTag, icon == icons.end() ? plat::Handle<plat::Sprite>{} : icon->second});
        }
        // Removed once its triggers are passed on, or the next frame would announce them again.
        _triggerEvents->del(e);
    }
}

}  // namespace zarn::tubeway2
