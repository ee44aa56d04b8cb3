/*
 * Runs the run screen's life and feeds it from the game world. Load creates the pools and fetches
 * the screen, init binds it and starts the perk strip task, run updates it, and destroy or the
 * destructor takes it down. In run, the Create methods turn triggered entities and events into
 * pooled widgets before the run, player, board and badge state is passed on. Widgets are tied to
 * an entity by a PoolComponent, except perk badges, which are handed their pool directly. The
 * screen handle may go empty, so run tests it before the Create methods use it unchecked.
 */
#include "ui/screens/run/screen_run_system.hpp"

#include <exception>
#include <utility>

#include "bootstrap/model/game_state.hpp"
#include "core/tags/data_tags.hpp"
#include "level/model/pool/pool.hpp"
#include "meta/model/gamedata/dasher_collection_helper.hpp"
#include "meta/model/player_profile.hpp"
#include "pickups/model/events/add_extra_board_event.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "pickups/model/events/show_perk_trigger_on_ui_event.hpp"
#include "pickups/perks/perk_container.hpp"
#include "platform/async/frames.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/events/context.hpp"
#include "ui/model/events/game_paused_event.hpp"
#include "ui/model/ui_root.hpp"
#include "ui/screens/run/board_perk_widget.hpp"
#include "ui/screens/run/entity_feedback_widget.hpp"
#include "ui/screens/run/perk_trigger_ui.hpp"
#include "ui/screens/run/powerup_feedback_widget.hpp"
#include "ui/screens/run/trigger_feedback_widget.hpp"
#include "ui/screens/run/value_feedback_widget.hpp"

namespace zarn::tubeway2 {

ScreenRunSystem::ScreenRunSystem(common::Log log, const UIViewHandle& view, UIScreenReference<ScreenRun> reference,
                                 Gamedata::PerksCollection perksCollection, Gamedata::DasherCollection dasherCollection)
    : _log(std::move(log)),
      _view(UIViews::Get(view)),
      _reference(std::move(reference)),
      _perksCollection(std::move(perksCollection)),
      _dasherCollection(std::move(dasherCollection)) {}

// Covers a system that ends without destroy. The overview task uses this object, so it is
// cancelled first. After destroy the screen handle is empty and that part is skipped, but the
// pools are still held, so TearDown is called on them once more.
ScreenRunSystem::~ScreenRunSystem() {
    if (_perkOverviewsScope) _perkOverviewsScope->cancel();
    TearDownPools();
    if (ScreenRun* screen = _screen.try_get()) {
        // Its object goes at the end of the frame, after the world: it lets go of it now.
        screen->SetActive(false);
        screen->Release();
        UnloadScreen();
    }
}

// The pools are made before the wait, and _screen is set only once the view has loaded, so a load
// that throws leaves it empty.
plat::async::Task<> ScreenRunSystem::Load(plat::ecs::Systems&) {
    if (!_reference.RuntimeKeyIsValid())
        throw plat::InvalidOperationException("The UI references name no run screen (RunScreen)");
    EnsurePools();
    ScreenRun* screen = co_await _view.Load(_reference);
    _screen = plat::Handle<ScreenRun>(screen);
}

// Needs Load to have finished: without a screen it stops after filling the helper, and run then
// does nothing.
void ScreenRunSystem::init(plat::ecs::Systems& systems) {
    _helper.Fill(systems);
    ScreenRun* screen = _screen.try_get();
    if (!screen) return;
    SharedData& shared = *_shared;
    // The pause action keeps this pointer, so the systems group must live until the screen's
    // Release drops the action.
    plat::ecs::Systems* group = &systems;
    screen->Init(
        shared.TimelineEvents, *_world, [this, group] { Pause(*group); }, _perksCollection, shared);
    // A task from an earlier init is cancelled before its scope is replaced, so that it does not
    // fill the strip beside the new one.
    if (_perkOverviewsScope) _perkOverviewsScope->cancel();
    _perkOverviewsScope.emplace();
    // init does not wait for this task, so LogOverviewFailure is where its errors surface.
    _perkOverviews = LogOverviewFailure(SetPerkOverviewsAsync(_perkOverviewsScope->token()));
}

void ScreenRunSystem::run(plat::ecs::Systems& systems) {
    ScreenRun* screen = _screen.try_get();
    if (!screen) return;
    plat::ecs::World& world = *_world;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    // The packed entity shows when the player is gone: unpack fails and the filter is asked again.
    // The screen is made active when a player is found, not when it is loaded.
    if (!_playerEntity.unpack(world, player)) {
        player = _playerFilter->first();
        if (player != plat::ecs::kNoEntity) {
            _playerEntity = world.pack(player);
            screen->SetActive(true);
        }
    }
    // The widgets need no player from here; of the steps in run, only UpdatePlayer depends on one.
    CreateScoreWidgets();
    CreatePowerupWidgets();
    CreatePerkVisuals();
    CreateBoardPerkVisuals(systems);
    CreateKeyVisuals(systems);
    SharedData& shared = *_shared;
    if (shared.Run) screen->UpdateRunData(*shared.Run);
    // Both components are tested here because UpdatePlayer reads them with a plain get.
    if (player != plat::ecs::kNoEntity && _boards->has(player) && _players->has(player)) UpdatePlayer(*screen, player);
    for (const BoardStateChangeEvent& e : shared.Events.All<BoardStateChangeEvent>()) screen->OnBoardEvent(e);
    // The events are read and not taken out: CreateBoardPerkVisuals has gone through the same ones
    // earlier in this call.
    for (const AddExtraBoardEvent& e : shared.Events.All<AddExtraBoardEvent>()) screen->OnBadgeEvent(e);
}

void ScreenRunSystem::UpdatePlayer(ScreenRun& screen, plat::ecs::Entity player) {
    const PlayerBoardChargeComponent charge = _boards->get(player);
    // Takes the write when the player has no feedback component: UpdateBoard may clear the prompt
    // flag in it, and that change is dropped with it.
    PlayerBoardFeedbackComponent none;
    PlayerBoardFeedbackComponent* feedback = _feedbacks->try_get(player);
    screen.UpdateBoard(charge, feedback ? *feedback : none);
    const PlayerMagnetComponent* magnet = _playerMagnet->try_get(player);
    // A player without the component gets a default one, so the slot is still updated after the
    // magnet has been removed.
    screen.UpdateMagnet(magnet ? *magnet : PlayerMagnetComponent{});
    if (const PlayerCoinDoublerComponent* doubler = _playerCoinDoubler->try_get(player))
        screen.UpdateCoinDoubler(*doubler);
    if (const plat::Transform* transform = _players->get(player).Transform.try_get())
        screen.UpdatePlayerAnchor(UIRoot::ProjectWorldCoordinate(transform->position()));
}

// Spawns a widget for each entity of the filter whose trigger is set. IsTriggered is cleared last:
// where the template is missing or lacks a half it stays set, and the entity is tried again on the
// next run.
void ScreenRunSystem::CreateScoreWidgets() {
    ScreenRun& screen = _screen.get();
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity e : _scoreFilter) {
        TriggerFeedbackComponent& trigger = _triggers->get(e);
        if (!trigger.IsTriggered) continue;
        const ScoreFeedbackComponent& score = _scores->get(e);
        // With these starting values, a type without a case uses the score template with the
        // multiplier's anchor and value. Score changes the anchor and the value; Multiplier and
        // SecretStar change only the template.
        const plat::Handle<plat::SceneObject>* prefab = &screen.ScoreFeedbackTemplate();
        const plat::Handle<plat::RectTransform>* anchor = &screen.MultiplierAnchor();
        float value = score.Multiplier();
        switch (score.FeedbackType) {
            case ScoreFeedbackType::Score:
                anchor = &screen.ScoreAnchor();
                value = score.Value();
                break;
            case ScoreFeedbackType::Multiplier: prefab = &screen.MultiplierFeedbackTemplate(); break;
            case ScoreFeedbackType::SecretStar: prefab = &screen.SecretStarFeedbackTemplate(); break;
            default: break;
        }
        plat::SceneObject* widget =
            SpawnWidget(*_scorePool, *prefab, screen.transform(), screen.ScoreWidgetOffset(), true, "score feedback");
        if (!widget) continue;
        auto* visual = widget->get_component<ValueFeedbackWidget>();
        auto* completion = widget->get_component<TriggerFeedbackWidget>();
        if (!visual || !completion) {
            _log.ErrorFormat("The score feedback template {0} lacks its ValueFeedbackWidget or TriggerFeedbackWidget",
                             widget->name());
            // The widget has already been taken from the pool, so it has to go back before the
            // loop moves on.
            _scorePool->Despawn(*widget);
            continue;
        }
        // The visual half gets a packed entity, which can later be tested for being alive; the
        // completion half gets the plain one together with its world.
        visual->InjectData(*_shared, world.pack(e), value);
        if (auto* rect = dynamic_cast<plat::RectTransform*>(&widget->transform()))
            visual->InitializeInterpolators(*rect, *anchor);
        completion->InjectData(world, *_shared, e);
        AttachToPool(e, *widget, _scorePool);
        trigger.IsTriggered = false;
    }
}

void ScreenRunSystem::CreatePowerupWidgets() {
    ScreenRun& screen = _screen.get();
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity e : _powerupFilter) {
        TriggerFeedbackComponent& trigger = _triggers->get(e);
        if (!trigger.IsTriggered) continue;
        const common::DataTag tag = _powerups->get(e).PowerupTag;
        for (const TaggedPowerupWidget& slot : screen.PowerupWidgets()) {
            // Only a slot with the collected tag gives the widget a place to fly to. Without one
            // nothing is spawned, and the trigger stays set.
            if (slot.Tag != tag) continue;
            plat::SceneObject* widget = SpawnWidget(*_scorePool, screen.PowerUpTemplate(), screen.transform(),
                                                    screen.PowerupWidgetOffset(), true, "power-up feedback");
            if (!widget) break;
            auto* visual = widget->get_component<PowerupFeedbackWidget>();
            auto* completion = widget->get_component<TriggerFeedbackWidget>();
            if (!visual || !completion) {
                _log.ErrorFormat(
                    "The power-up feedback template {0} lacks its PowerupFeedbackWidget or TriggerFeedbackWidget",
                    widget->name());
                _scorePool->Despawn(*widget);
                break;
            }
            // The completion half gets its entity before Init starts the timeline, whose signal
            // calls OnCompleted on that half.
            completion->InjectData(world, *_shared, e);
            visual->Init(*_shared, world.pack(e), tag);
            // Stays empty if the slot's widget is gone, and is passed on that way.
            plat::Handle<plat::RectTransform> end;
            if (const PowerupDurationWidget* duration = slot.Widget.try_get())
                end = plat::Handle<plat::RectTransform>(dynamic_cast<plat::RectTransform*>(&duration->transform()));
            if (auto* rect = dynamic_cast<plat::RectTransform*>(&widget->transform()))
                visual->InitializeInterpolators(*rect, end);
            AttachToPool(e, *widget, _scorePool);
            trigger.IsTriggered = false;
            // The first matching slot ends the search, so two slots with one tag still give a
            // single widget.
            break;
        }
    }
}

// A badge has no entity and no PoolComponent. Setup is handed the pool along with the icon, and
// only the error path returns a badge from here.
void ScreenRunSystem::CreatePerkVisuals() {
    ScreenRun& screen = _screen.get();
    for (const ShowPerkTriggerOnUIEvent& e : _shared->Events.All<ShowPerkTriggerOnUIEvent>()) {
        // Without an authored parent the badge hangs under the screen itself.
        plat::Transform* parent = screen.PerkTriggerTransform().try_get();
        plat::SceneObject* badge =
            SpawnWidget(*_perkTriggerPool, screen.PerkTriggerTemplate(), parent ? *parent : screen.transform(),
                        screen.PerkTriggerOffset(), false, "perk trigger");
        if (!badge) continue;
        if (auto* ui = badge->get_component<PerkTriggerUI>()) ui->Setup(e.Icon, _perkTriggerPool);
        else {
            _log.ErrorFormat("The perk trigger template {0} has no PerkTriggerUI", badge->name());
            _perkTriggerPool->Despawn(*badge);
        }
    }
}

void ScreenRunSystem::CreateBoardPerkVisuals(plat::ecs::Systems& systems) {
    ScreenRun& screen = _screen.get();
    plat::ecs::World& world = *_world;
    for (const AddExtraBoardEvent& e : _shared->Events.All<AddExtraBoardEvent>()) {
        // Only an activating event shows a widget; a deactivating one just switches the badge,
        // through OnBadgeEvent.
        if (!e.Activate) continue;
        plat::SceneObject* widget = SpawnWidget(*_boardPerkFeedbackPool, screen.BoardPerkFeedback(), screen.transform(),
                                                screen.PowerupWidgetOffset(), true, "extra-board feedback");
        if (!widget) continue;
        auto* visual = widget->get_component<BoardPerkWidget>();
        auto* completion = widget->get_component<BoardPerkFeedbackWidget>();
        if (!visual || !completion) {
            _log.ErrorFormat(
                "The extra-board feedback template {0} lacks its BoardPerkWidget or BoardPerkFeedbackWidget",
                widget->name());
            _boardPerkFeedbackPool->Despawn(*widget);
            continue;
        }
        // The event brings no entity, so one is made to carry the PoolComponent. It is made after
        // the template checks, so a template that lacks a half leaves no empty entity in the
        // world.
        const plat::ecs::Entity entity = world.new_entity();
        completion->InjectData(systems, *_shared, entity);
        visual->Init(*_shared, world.pack(entity));
        if (auto* rect = dynamic_cast<plat::RectTransform*>(&widget->transform()))
            visual->InitializeInterpolators(*rect, screen.BoardAnchor());
        AttachToPool(entity, *widget, _boardPerkFeedbackPool);
    }
}

void ScreenRunSystem::CreateKeyVisuals(plat::ecs::Systems& systems) {
    ScreenRun& screen = _screen.get();
    plat::ecs::World& world = *_world;
    // Each pickup gets its own widget and entity, and nothing in the event is needed for that.
    // Unlike the extra-board widget, this one is given no interpolator targets.
    for (const KeyPickedUp& e : _shared->Events.All<KeyPickedUp>()) {
        (void)e;
        plat::SceneObject* widget = SpawnWidget(*_keyFeedbackPool, screen.KeyFeedback(), screen.transform(),
                                                screen.KeyWidgetOffset(), true, "key feedback");
        if (!widget) continue;
        auto* visual = widget->get_component<KeyPerkWidget>();
        auto* completion = widget->get_component<KeyFeedbackWidget>();
        if (!visual || !completion) {
            _log.ErrorFormat("The key feedback template {0} lacks its KeyPerkWidget or KeyFeedbackWidget",
                             widget->name());
            _keyFeedbackPool->Despawn(*widget);
            continue;
        }
        const plat::ecs::Entity entity = world.new_entity();
        completion->InjectData(systems, *_shared, entity);
        visual->Init(*_shared, world.pack(entity));
        AttachToPool(entity, *widget, _keyFeedbackPool);
    }
}

// Returns null after logging when the template is missing, so callers must test the result. A
// spawned widget is the caller's to deal with: it has to be attached, handed its pool or
// despawned.
plat::SceneObject* ScreenRunSystem::SpawnWidget(Pool& pool, const plat::Handle<plat::SceneObject>& prefab,
                                                plat::Transform& parent, float offset, bool scale,
                                                std::string_view what) {
    const plat::SceneObject* source = prefab.try_get();
    if (!source) {
        _log.ErrorFormat("The run screen {0} has no {1} template", _screen->owner().name(), what);
        return nullptr;
    }
    plat::SceneObject& widget = pool.Spawn(*source, &parent);
    float y = offset;
    // The player anchor's height is added to the offset: an offset of 50 with the anchor at y -120
    // puts the widget at y -70. Its x and z are 0 in the parent's coordinates.
    if (const plat::RectTransform* anchor = _screen->PlayerAnchor().try_get()) y += anchor->local_position().y;
    widget.transform().set_local_position(plat::Vec3(0.0f, y, 0.0f));
    // With scale set, a reused widget does not keep a local scale left from earlier use. Perk
    // badges pass false and keep the scale they have.
    if (scale) widget.transform().set_local_scale(plat::Vec3(1.0f, 1.0f, 1.0f));
    return &widget;
}

void ScreenRunSystem::AttachToPool(plat::ecs::Entity e, plat::SceneObject& widget, const std::shared_ptr<Pool>& pool) {
    // A widget already attached (a gain spawned twice) goes back before the new one takes its place.
    if (_pools->has(e)) _pools->del(e);
    PoolComponent& attached = _pools->add(e);
    attached.PooledObject = plat::Handle<plat::SceneObject>(&widget);
    // The component shares ownership, so the pool lives at least as long as the attachment.
    // destroy also compares this pointer to find the entities the system made itself.
    attached.Pool = pool;
}

// Called by the pause button through the action given to the screen in init, so it runs on a press
// and not as a step of run.
void ScreenRunSystem::Pause(plat::ecs::Systems&) {
    SharedData& shared = *_shared;
    // The pause screen exists only in the run: a press in the intro would pause nothing.
    const plat::ecs::Entity player = _playerMarker->first();
    if (shared.State.Current != GameState::Run || player == plat::ecs::kNoEntity) return;
    // Asks about a real entity, so the test for kNoEntity has to come first.
    if (_helper.IsDying(player)) return;
    auto context = std::make_shared<Context>();
    context->ActivateImmideatly = true;
    UIScreenRegistration::PushScreenEvent(*_uiFilter, *_uiEventPool,
                                          UIScreenEvent{common::DataTags::Screens::PauseScreen, context, true});
    // The profile takes in the run's data before GamePausedEvent is pushed, so code that reacts to
    // the event finds it updated.
    if (shared.Profile && shared.Run) shared.Profile->UpdateFromRun(*shared.Run, false);
    shared.Events.Push(GamePausedEvent{});
}

// Builds the strip's entries in the sorted order of the dasher's perks. What it throws passes
// through SetPerkOverviewsAsync to LogOverviewFailure and ends as warnings, so the run goes on
// without these entries.
std::vector<PerkOverviewsUI::Overview> ScreenRunSystem::GetOverviews() {
    PlayerProfile* profile = _shared->Profile.get();
    if (!profile) throw plat::InvalidOperationException("There is no player profile to take the dasher from");
    const common::DataTag character = profile->Character();
    const Gamedata::Dasher& dasher = Gamedata::DasherCollectionHelper::GetDasherOrDefault(_dasherCollection, character);
    std::vector<PerkOverviewsUI::Overview> overviews(dasher.Perks.size());
    const std::vector<std::int32_t> sorted = PerkContainer::GetSortedPerksForPlayer(dasher, _perksCollection);
    const std::int32_t level = profile->GetDasherLevel(character);
    const PerkContainer::IconMap& icons = PerkContainer::PerkIconsMap();
    // The list was sized from dasher.Perks and is written by index, so sorted must not hold more
    // entries than that.
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const Perks::IPerk* perk = PerkContainer::TryGetValue(sorted[i]);
        const auto icon = icons.find(sorted[i]);
        if (!perk || icon == icons.end())
            throw plat::KeyNotFoundException("The perk " + common::DataTag(sorted[i]).ToString() + " of the dasher " +
                                             std::to_string(dasher.DataTag) + " has no icon");
        // A locked perk is listed too, with its flag false, so a perk needs an icon whether or not
        // it is unlocked.
        overviews[i] = PerkOverviewsUI::Overview{perk->IsUnlocked(_perksCollection, level), icon->second};
    }
    return overviews;
}

plat::async::Task<> ScreenRunSystem::SetPerkOverviewsAsync(plat::async::CancellationToken token) {
    // The screen's own strip, asked each frame until it shows: no search of the scene per frame.
    auto shown = [this]() -> PerkOverviewsUI* {
        // The screen is looked up afresh on each call, so no pointer is held from one frame to the
        // next.
        const ScreenRun* screen = _screen.try_get();
        PerkOverviewsUI* strip = screen ? screen->PerkOverviewsUI() : nullptr;
        return strip && strip->owner().active_in_hierarchy() ? strip : nullptr;
    };
    auto found = [shown] { return shown() != nullptr; };
    co_await plat::Engine::current().frames().wait_until(std::move(found), token);
    // The wait only reported that a strip was showing, so it is fetched again here, and a strip
    // that has gone since ends the task quietly.
    PerkOverviewsUI* strip = shown();
    if (!strip) co_return;
    const std::vector<PerkOverviewsUI::Overview> overviews = GetOverviews();
    strip->SetPerkSprites(overviews);
}

// The task is passed by value, so this coroutine owns what it awaits. Cancellation is a normal end
// and is not logged.
plat::async::Task<> ScreenRunSystem::LogOverviewFailure(plat::async::Task<> overviews) {
    try {
        co_await overviews;
    } catch (const plat::OperationCanceledException&) {
        // Ended with the screen.
    } catch (...) {
        // A catch-all gives no exception object, so the current one is fetched to read its type
        // and message.
        const std::exception_ptr failure = std::current_exception();
        _log.Warning("ScreenRunSystem: Error while setting the perk overviews");
        _log.WarningFormat(" - Type: {0}", plat::type_name_of(failure));
        _log.Warning(" - Message: " + plat::message_of(failure));
    }
}

// The order matters: the task is cancelled, the system's own entities are deleted while their
// PoolComponents can still be read, the pools are torn down, and the screen pushes its removal
// events before it is unloaded and the handle emptied.
void ScreenRunSystem::destroy(plat::ecs::Systems&) {
    if (_perkOverviewsScope) {
        _perkOverviewsScope->cancel();
        _perkOverviewsScope.reset();
    }
    // The extra-board and key entities are this system's own; in flight, no widget ends them now.
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity e : _pooled) {
        const std::shared_ptr<Pool>& pool = _pools->get(e).Pool;
        // Score and power-up entities came in through filters and are left alone: their widgets
        // belong to _scorePool, so the comparison passes them over.
        if (pool && (pool == _boardPerkFeedbackPool || pool == _keyFeedbackPool)) world.del_entity(e);
    }
    TearDownPools();
    if (ScreenRun* screen = _screen.try_get()) screen->Destroy(_shared->TimelineEvents);
    UnloadScreen();
}

// Pools that exist are kept, so a second Load goes on with the same ones.
void ScreenRunSystem::EnsurePools() {
    if (!_scorePool) _scorePool = std::make_shared<Pool>();
    if (!_boardPerkFeedbackPool) _boardPerkFeedbackPool = std::make_shared<Pool>();
    if (!_keyFeedbackPool) _keyFeedbackPool = std::make_shared<Pool>();
    if (!_perkTriggerPool) _perkTriggerPool = std::make_shared<Pool>();
}

// The pointers stay set afterwards: this empties the pools' use here without giving up ownership
// of them.
void ScreenRunSystem::TearDownPools() {
    for (const std::shared_ptr<Pool>& pool : {_scorePool, _boardPerkFeedbackPool, _keyFeedbackPool, _perkTriggerPool})
        if (pool) pool->TearDown();
}

// Can be called when the screen is already gone; then only the handle is cleared.
void ScreenRunSystem::UnloadScreen() {
    if (ScreenRun* screen = _screen.try_get()) _view.Unload(*screen);
    _screen.reset();
}

}  // namespace zarn::tubeway2
