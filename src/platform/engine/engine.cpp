/*
 * Runs the scene: it owns the root objects, tells components about their life cycle, and drives
 * each frame through a fixed sequence of phases. New objects and components are registered in
 * live_ and brought up to date by sync(), which calls awake and on_enable and queues the start.
 * start_pass() later starts them and puts them on the per-frame callback lists that step() walks.
 * Destruction requests collect in destroy_queue_ and are carried out near the end of step(), so
 * callbacks earlier in the frame can hold plain pointers. Callbacks into components and modules
 * run through guarded(), which turns an exception into a console message.
 */
#include "platform/engine/engine.hpp"

#include <algorithm>
#include <cmath>

#include "platform/async/runtime.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

namespace {
Engine* g_engine = nullptr;

// Appends root first and then its descendants depth first, so a parent stands before its children
// in out.
void collect(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* c : root.transform().children()) collect(c->owner(), out);
}

bool id_less(const Component* a, const Component* b) { return a->instance_id() < b->instance_id(); }
}  // namespace

Engine::Install::Install(Engine* engine) : self(engine) {
    // A second engine fails here while the first stays installed: a constructor that throws gets
    // no destructor call, so g_engine is not cleared.
    if (g_engine) throw InvalidOperationException("An engine is already installed.");
    g_engine = engine;
}

Engine::Install::~Install() {
    if (g_engine == self) g_engine = nullptr;
}

Engine& Engine::current() {
    if (!g_engine) throw InvalidOperationException("No engine is installed.");
    return *g_engine;
}

Engine* Engine::try_current() noexcept { return g_engine; }

Engine::Engine(EngineConfig config)
    : install_(this),
      config_(std::move(config)),
      clock_(config_.real_time ? std::unique_ptr<Clock>(std::make_unique<RealClock>())
                               : std::unique_ptr<Clock>(std::make_unique<ManualClock>())),
      manual_clock_(dynamic_cast<ManualClock*>(clock_.get())),
      runtime_(std::make_unique<async::Runtime>(*clock_, config_.pool)),
      application_(config_),
      screen_(config_.screen_width, config_.screen_height),
      random_(config_.seed),
      scenes_(*this),
      registry_(std::make_unique<TypeRegistry>()),
      backend_(std::make_unique<NullBackend>()),
      start_monotonic_(clock_->monotonic()) {}

Engine::~Engine() {
    // Objects go first, while the runtime and the modules that their on_disable and on_destroy
    // callbacks may use are still there.
    teardown();
    // Waits still pending end canceled while the modules whose coroutines await them still exist.
    runtime_.reset();
    while (!modules_.empty()) {
        // Out of the list before its destructor runs, which may still look modules up.
        std::unique_ptr<EngineModule> last = std::move(modules_.back());
        modules_.pop_back();
        ++modules_version_;
        last.reset();
    }
}

Engine::ModuleLookup& Engine::module_lookup(std::size_t slot) const {
    // Slots appear on demand: asking for slot 5 of a table of 3 grows it to 6 entries.
    if (slot >= module_lookups_.size()) module_lookups_.resize(slot + 1);
    return module_lookups_[slot];
}

async::MainThreadDispatcher& Engine::dispatcher() noexcept { return runtime_->main(); }
async::FrameScheduler& Engine::frames() noexcept { return runtime_->frames(); }

// Reports whatever fn throws and carries on, so one failing callback does not cost the others
// their turn. Being noexcept, it would end the program if the reporting itself threw.
template <class Fn>
void Engine::guarded(Fn&& fn) noexcept {
    try {
        fn();
    } catch (...) {
        ConsoleSink::instance().write_exception(std::current_exception());
    }
}

// ---------------------------------------------------------------------------------------------
// Scene bookkeeping

SceneObject& Engine::create_object(std::string name, Transform* parent) {
    return create_object(std::move(name), parent, {});
}

SceneObject& Engine::create_object(std::string name, Transform* parent, const TransformFactory& factory) {
    if (parent && parent->owner().engine_ != this)
        throw InvalidOperationException("The parent of a new scene object must be in this engine's scene.");
    // The object is given its engine at construction, so it needs no enter_scene(), unlike a tree
    // that comes in through attach().
    auto made = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this, factory));
    SceneObject& ref = *made;
    if (parent) {
        ref.parent_ = &parent->owner();
        ref.hierarchy_changed();
        parent->owner().children_.push_back(std::move(made));
        parent->children_changed();
    } else {
        add_root(std::move(made));
    }
    return ref;
}

SceneObject& Engine::attach(std::unique_ptr<SceneObject> tree, Transform* parent) {
    if (!tree) throw ArgumentNullException("tree");
    // The tree must have neither an engine nor a parent; otherwise it would already have an owner
    // or belong to a scene.
    if (tree->engine_ || tree->parent_) throw InvalidOperationException("Only a detached root can be attached.");
    if (parent && parent->owner().engine_ != this)
        throw InvalidOperationException("Attach under an object of this engine's scene.");
    SceneObject& ref = *tree;
    if (parent) {
        ref.parent_ = &parent->owner();
        ref.hierarchy_changed();
        parent->owner().children_.push_back(std::move(tree));
        parent->children_changed();
    } else {
        add_root(std::move(tree));
    }
    // Comes after the tree is linked to its parent or the root list, because this is where awake
    // and on_enable run and they may look at the hierarchy.
    enter_scene(ref);
    return ref;
}

// Takes ownership of the object as a root. Its persistent flag is overwritten with
// keep_persistent, whatever it was before.
void Engine::add_root(std::unique_ptr<SceneObject> object, bool keep_persistent) {
    object->parent_ = nullptr;
    object->hierarchy_changed();
    object->persistent_ = keep_persistent;
    roots_.push_back(std::move(object));
}

std::vector<std::unique_ptr<SceneObject>>& Engine::siblings_of(SceneObject& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

// Hands ownership to the caller, or returns null if the object is not in its owner's list. The
// object's own parent_ is left unchanged, so a caller that keeps the object must set it again, as
// add_root() does.
std::unique_ptr<SceneObject> Engine::take_from_owner(SceneObject& object) {
    if (object.parent_) object.parent_->transform().children_changed();
    auto& list = siblings_of(object);
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &object; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    list.erase(it);
    return out;
}

void Engine::enter_scene(SceneObject& root) {
    std::vector<SceneObject*> nodes;
    collect(root, nodes);
    // The whole subtree gets its engine and registrations before sync_subtree() runs the first
    // callback, so an awake on the root finds its descendants already in the scene.
    for (SceneObject* o : nodes) {
        o->engine_ = this;
        for (auto& c : o->components_) register_component(*c);
    }
    sync_subtree(root);
}

void Engine::register_component(Component& c) {
    // Transforms are kept out of live_, and a second registration does nothing, so live_ holds a
    // component once.
    if (c.registered_ || c.is_transform_) return;
    c.registered_ = true;
    // live_ is sorted by instance id, which unregister_component() relies on for its binary
    // search. With ids 4 and 9 present, 12 is appended and 6 is inserted between them.
    if (live_.empty() || id_less(live_.back(), &c)) {
        live_.push_back(&c);
    } else {
        live_.insert(std::lower_bound(live_.begin(), live_.end(), &c, id_less), &c);
    }
    // A component not yet started joins the callback lists in start_pass() instead, so it gets no
    // update before its start.
    if (c.started_) join_frame_passes(c);
}

void Engine::join_frame_passes(Component& c) {
    // A set bit means the class leaves that callback out, so the component skips that list and can
    // still join the others.
    if (!(c.no_frame_callback_ & Component::kNoUpdate)) updates_.add(c);
    if (!(c.no_frame_callback_ & Component::kNoLateUpdate)) late_updates_.add(c);
    if (!(c.no_frame_callback_ & Component::kNoFixedUpdate)) fixed_updates_.add(c);
}

void Engine::unregister_component(Component& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    const auto it = std::lower_bound(live_.begin(), live_.end(), &c, id_less);
    // The search gives the first entry whose id is not below this one, so the pointer is compared
    // before erasing.
    if (it != live_.end() && *it == &c) live_.erase(it);
    updates_.remove(c);
    late_updates_.remove(c);
    fixed_updates_.remove(c);
}

void Engine::component_added(Component& c) {
    register_component(c);
    sync(c);
}

// Brings one component's notifications into line with its present state. It can be called again at
// any time: with nothing changed, the flags awoken_ and enable_notified_ make it do nothing.
void Engine::sync(Component& c) {
    SceneObject& o = *c.owner_;
    if (tearing_down_ || c.is_transform_ || !o.engine_ || c.dying_ || o.dying_) return;
    if (!c.awoken_ && o.active_in_hierarchy()) {
        // Set before the call, so a nested sync() from inside awake does not awaken the component
        // twice. It stays set even if awake throws.
        c.awoken_ = true;
        guarded([&] { c.awake(); });
    }
    // The callback may have changed anything; decide from the state now.
    const bool want = c.enabled_ && o.engine_ && !c.dying_ && !o.dying_ && c.awoken_ && o.active_in_hierarchy();
    if (want && !c.enable_notified_) {
        c.enable_notified_ = true;
        // Enabling, disabling and enabling again before the next start pass leaves a single queue
        // entry, because start_queued_ stays true until start_pass() takes the entry out. The
        // entry is a handle, so a component destroyed meanwhile is simply skipped there.
        if (!c.started_ && !c.start_queued_) {
            c.start_queued_ = true;
            start_queue_.emplace_back(&c);
        }
        guarded([&] { c.on_enable(); });
    } else if (!want && c.enable_notified_) {
        c.enable_notified_ = false;
        guarded([&] { c.on_disable(); });
    }
}

void Engine::sync_subtree(SceneObject& root) {
    // Each nesting level has its own buffers: a callback that activates another subtree comes back
    // in here at depth 1 and leaves the lists at depth 0 untouched. The buffers are held by
    // pointer so that growing sync_scratch_ does not move one that an outer call is still using.
    if (sync_depth_ == sync_scratch_.size()) sync_scratch_.push_back(std::make_unique<SyncScratch>());
    SyncScratch& scratch = *sync_scratch_[sync_depth_];
    ++sync_depth_;
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{sync_depth_};
    // The subtree and each object's components are taken before any callback runs, as callbacks
    // may change them.
    struct Walk {
        static void PreOrder(SceneObject& o, std::vector<SceneObject*>& out) {
            out.push_back(&o);
            for (const std::unique_ptr<SceneObject>& child : o.children_) PreOrder(*child, out);
        }
    };
    scratch.nodes.clear();
    Walk::PreOrder(root, scratch.nodes);
    for (std::size_t i = 0; i < scratch.nodes.size(); ++i) {
        scratch.nodes[i]->components(scratch.components);
        for (Component* c : scratch.components) sync(*c);
    }
}

void Engine::request_destroy(Object& object) {
    // teardown() removes all objects itself, so requests made by its callbacks are dropped.
    if (tearing_down_) return;
    if (auto* o = dynamic_cast<SceneObject*>(&object)) {
        // The pending flag keeps repeated requests down to one queue entry.
        if (o->destroy_pending_ || o->dying_) return;
        o->destroy_pending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c->destroy_pending_ || c->dying_) return;
        c->destroy_pending_ = true;
    } else {
        throw InvalidOperationException("Only scene objects and components can be destroyed.");
    }
    destroy_queue_.emplace_back(&object);
}

// Works out the kind of object and passes the call to that type's own destroy(). Anything else, an
// asset for example, is refused with its name in the message.
void Engine::destroy(Object& object) {
    if (auto* o = dynamic_cast<SceneObject*>(&object)) {
        o->destroy();
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        c->destroy();
    } else {
        throw InvalidOperationException("Destroying '" + object.name() +
                                        "' is not allowed: only scene objects and components can be destroyed.");
    }
}

void Engine::destroy_pending() {
    // Destruction callbacks may ask for more; a bounded number of rounds keeps a callback that
    // always does from hanging the frame (the rest waits for the next one).
    for (int round = 0; round < 64 && !destroy_queue_.empty(); ++round) {
        // The queue is moved out before it is worked through, so requests made by the callbacks
        // collect in a fresh one for the next round and do not disturb this loop.
        std::vector<Handle<Object>> queue = std::move(destroy_queue_);
        destroy_queue_.clear();
        for (const Handle<Object>& h : queue) {
            Object* o = h.try_get();
            // If a parent and its child were both queued, destroying the parent frees the child
            // too, and the child's handle then yields null.
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o)) {
                destroy_object_now(*so);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                destroy_component_now(*c);
            }
        }
    }
}

// Works in whole passes over the subtree: mark everything as dying, send on_disable, send
// on_destroy, and only then detach and free. A component's on_destroy can therefore still reach
// its siblings and children, which exist but are already disabled.
void Engine::destroy_object_now(SceneObject& object) {
    if (object.dying_) return;
    std::vector<SceneObject*> nodes;
    collect(object, nodes);
    for (SceneObject* o : nodes) {
        // From here sync() and request_destroy() ignore these objects and components, so a
        // callback can neither enable them again nor queue them a second time.
        o->dying_ = true;
        for (auto& c : o->components_) c->dying_ = true;
    }
    for (SceneObject* o : nodes)
        for (Component* c : o->components())
            if (c->enable_notified_) {
                // Cleared before the call, so the component is not told twice that it was
                // disabled.
                c->enable_notified_ = false;
                guarded([&] { c->on_disable(); });
            }
    // Components that never awoke get no on_destroy, which keeps the two calls paired.
    for (SceneObject* o : nodes)
        for (Component* c : o->components())
            if (c->awoken_ && !c->is_transform_) guarded([&] { c->on_destroy(); });

    // Ownership moves to this local, which keeps the subtree in memory until the reset at the end,
    // after live_ and the callback lists have dropped their pointers to it.
    std::unique_ptr<SceneObject> owned = take_from_owner(object);
    // Callbacks may have changed the subtree: everything under it now goes.
    nodes.clear();
    collect(object, nodes);
    for (SceneObject* o : nodes) {
        for (auto& c : o->components_) {
            unregister_component(*c);
            c->mark_gone();
        }
        o->mark_gone();
    }
    owned.reset();
}

// The counterpart of destroy_object_now() for a single component, with the same order of disable,
// destroy, unregister and free; the owner stays in the scene.
void Engine::destroy_component_now(Component& c) {
    if (c.dying_) return;
    c.dying_ = true;
    if (c.enable_notified_) {
        c.enable_notified_ = false;
        guarded([&] { c.on_disable(); });
    }
    if (c.awoken_) guarded([&] { c.on_destroy(); });
    SceneObject& owner = *c.owner_;  // the erase below frees c
    auto& list = owner.components_;
    // Looked up only after the callbacks, since they may add components to the owner, which could
    // invalidate an earlier iterator.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    unregister_component(c);
    c.mark_gone();
    if (it != list.end()) {
        list.erase(it);
        owner.components_changed();
    }
}

void Engine::teardown() noexcept {
    // Every remaining object goes as if destroyed; callbacks that make new objects make them
    // without callbacks, and those go too.
    tearing_down_ = true;
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        // By handle: a callback may move a later root below one destroyed before it, which frees it.
        std::vector<Handle<SceneObject>> roots;
        for (const auto& r : roots_) roots.emplace_back(r.get());
        for (const Handle<SceneObject>& r : roots)
            if (SceneObject* root = r.try_get()) guarded([&] { destroy_object_now(*root); });
    }
    // Roots still left after eight rounds are freed here without on_disable or on_destroy. The
    // lists cleared below may still point into them, so nothing may walk those lists in between.
    roots_.clear();
    live_.clear();
    updates_.clear();
    late_updates_.clear();
    fixed_updates_.clear();
    start_queue_.clear();
    destroy_queue_.clear();
}

// Copies the component's whole object, children included, and then asks the clone context which
// new component stands for the original.
Component& Engine::instantiate_component(const Component& component, Transform* parent) {
    CloneContext context(*registry_);
    instantiate(component.owner(), parent, context);
    for (const std::string& p : context.problems()) ConsoleSink::instance().write(LogSeverity::Warning, "Engine", p);
    auto* copy = dynamic_cast<Component*>(context.remap(const_cast<Component*>(&component)));
    // Getting null or the original back means no copy of this component was made.
    if (!copy || copy == &component)
        throw InvalidOperationException("The component could not be copied: its type is not registered.");
    return *copy;
}

SceneObject& Engine::instantiate(const SceneObject& source, Transform* parent) {
    CloneContext context(*registry_);
    SceneObject& copy = instantiate(source, parent, context);
    for (const std::string& p : context.problems()) ConsoleSink::instance().write(LogSeverity::Warning, "Engine", p);
    return copy;
}

// The overload that leaves the context to the caller, who can look up copies in it afterwards and
// has to report its problems. The copy is renamed while still detached, so its awake already sees
// the final name.
SceneObject& Engine::instantiate(const SceneObject& source, Transform* parent, CloneContext& context) {
    if (parent && parent->owner().engine_ != this)
        throw InvalidOperationException("Instantiate under an object of this engine's scene.");
    std::unique_ptr<SceneObject> copy = registry_->copy_tree(source, context);
    copy->set_name(source.name() + "(Clone)");
    return attach(std::move(copy), parent);
}

void Engine::for_each_scene_object(const std::function<void(SceneObject&)>& fn, bool include_inactive) const {
    // The roots are listed first, so fn may create new ones without upsetting the loop; those are
    // not visited.
    std::vector<SceneObject*> roots;
    for (const auto& r : roots_) roots.push_back(r.get());
    for (SceneObject* r : roots) r->for_each_in_subtree(fn, include_inactive);
}

void Engine::set_render_backend(std::unique_ptr<IRenderBackend> backend) {
    // A null backend is replaced by a NullBackend, so step() can use backend_ without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

void Engine::build_snapshot(FrameSnapshot& out) {
    out.frame = time_.frame_count;
    out.screen_width = screen_.width();
    out.screen_height = screen_.height();
    // step() passes the same snapshot_ each frame, so the previous frame's entries have to go
    // before the modules add theirs.
    out.cameras.clear();
    out.renderables.clear();
    out.lights.clear();
    out.quads.clear();
    out.texts.clear();
    out.debug_lines.clear();
    for (std::size_t i = 0; i < modules_.size(); ++i) guarded([&] { modules_[i]->fill_snapshot(out, *this); });
    ++snapshots_built_;
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::set_time_scale(float scale) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected too; infinity is caught by the second test.
    if (!(scale >= 0.0f) || !std::isfinite(scale))
        throw ArgumentOutOfRangeException("scale", "The time scale must be a finite number >= 0.");
    time_.time_scale = scale;
}

void Engine::step(float dt) {
    if (phase_) throw InvalidOperationException("Engine::step was called from inside a frame.");
    if (!std::isfinite(dt) || dt < 0.0f)
        throw ArgumentOutOfRangeException("dt", "A frame's delta must be a finite number of seconds >= 0.");
    // Clears phase_ however the frame ends. It is created after the checks above, so a rejected
    // nested call leaves the outer frame's phase in place.
    struct PhaseReset {
        std::optional<Phase>& phase;
        ~PhaseReset() { phase.reset(); }
    } reset{phase_};

    // Phase 0: time.
    phase_ = Phase::BeginFrame;
    ++time_.frame_count;
    time_.unscaled_delta = dt;
    // With a time scale of 0.5, a dt of 0.02 gives a delta of 0.01, while unscaled_delta stays
    // 0.02.
    time_.delta = dt * time_.time_scale;
    scaled_time_ += time_.delta;
    unscaled_time_ += dt;
    time_.time = static_cast<float>(scaled_time_);
    time_.unscaled_time = static_cast<float>(unscaled_time_);
    // Moves by the unscaled dt, so the time scale does not affect this clock. It has to come
    // before the reading below, which would otherwise lag a frame behind.
    if (manual_clock_) manual_clock_->advance(from_seconds(static_cast<double>(dt)));
    const double realtime = to_seconds(clock_->monotonic() - start_monotonic_);
    const double real_delta = realtime - last_realtime_;
    last_realtime_ = realtime;
    time_.realtime_since_startup = realtime;
    runtime_->frames().begin_frame(time_.frame_count);
    apply_notices();
    notify_modules(Phase::BeginFrame);

    run_phase(Phase::Input);

    phase_ = Phase::Timers;
    guarded([&] { runtime_->timers().fire_due(); });
    // A deterministic pool does its queued work at this fixed point of the frame, after the due
    // timers.
    if (runtime_->pool().is_deterministic()) guarded([&] { runtime_->pool().drain(); });
    notify_modules(Phase::Timers);

    phase_ = Phase::FixedStep;
    {
        // During fixed steps time_.delta and time_.time hold the fixed values, so these copies are
        // put back afterwards for the rest of the frame.
        const float frame_delta = time_.delta;
        const float frame_time = time_.time;
        const double fixed = time_.fixed_delta;
        fixed_accumulator_ += time_.delta;
        // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries about 0.01 into
        // the next frame. A time scale of 0 adds nothing, so no new steps build up.
        while (fixed_accumulator_ >= fixed) {
            fixed_accumulator_ -= fixed;
            fixed_time_ += fixed;
            time_.delta = time_.fixed_delta;
            time_.time = static_cast<float>(fixed_time_);
            frame_pass(fixed_updates_, Component::kNoFixedUpdate, [](Component& c) { c.fixed_update(); });
            notify_modules(Phase::FixedStep);
        }
        time_.delta = frame_delta;
        time_.time = frame_time;
    }

    phase_ = Phase::Start;
    // Runs before the update pass, so a component started here gets its first update in the same
    // frame.
    start_pass();
    notify_modules(Phase::Start);

    phase_ = Phase::Update;
    frame_pass(updates_, Component::kNoUpdate, [](Component& c) { c.update(); });
    notify_modules(Phase::Update);

    phase_ = Phase::MainThreadPump;
    guarded([&] { runtime_->main().pump(); });
    notify_modules(Phase::MainThreadPump);

    phase_ = Phase::FrameAwaiters;
    {
        async::FrameTimings timings;
        timings.frame = time_.frame_count;
        timings.delta = time_.delta;
        timings.unscaled_delta = time_.unscaled_delta;
        timings.real_delta = real_delta;
        guarded([&] { runtime_->frames().tick(timings); });
    }
    notify_modules(Phase::FrameAwaiters);

    run_phase(Phase::Animation);

    phase_ = Phase::LateStart;
    // Picks up components enabled since the first start pass, for example by an update. They get
    // late_update in this frame and their first update in the next.
    start_pass();
    notify_modules(Phase::LateStart);

    phase_ = Phase::LateUpdate;
    frame_pass(late_updates_, Component::kNoLateUpdate, [](Component& c) { c.late_update(); });
    notify_modules(Phase::LateUpdate);

    run_phase(Phase::Camera);
    run_phase(Phase::Audio);

    phase_ = Phase::Render;
    notify_modules(Phase::Render);
    // A backend that draws nothing spares the modules the work of filling a snapshot; they are
    // still told about the render phase.
    if (backend_->draws()) {
        build_snapshot(snapshot_);
        guarded([&] { backend_->present(snapshot_); });
    }

    phase_ = Phase::EndOfFrame;
    // Comes before the quit notice, so components destroyed in this frame no longer receive
    // on_app_quit.
    destroy_pending();
    if (application_.quit_requested_ && !application_.quit_handled_) {
        // Set before the callbacks, so the quit notice goes out once even though quit_requested_
        // stays set in later frames.
        application_.quit_handled_ = true;
        each_live_component([](Component& c) { return c.awoken_ && c.owner_->active_in_hierarchy(); },
                            [](Component& c) { c.on_app_quit(); });
        for (std::size_t i = 0; i < modules_.size(); ++i) guarded([&] { modules_[i]->on_app_quit(*this); });
    }
    notify_modules(Phase::EndOfFrame);
}

void Engine::run_phase(Phase phase) {
    phase_ = phase;
    notify_modules(phase);
}

void Engine::notify_modules(Phase phase) {
    // Goes by index and reads the size anew each time, so a module added by a callback does not
    // break the loop and is reached in the same pass.
    for (std::size_t i = 0; i < modules_.size(); ++i) guarded([&] { modules_[i]->on_phase(phase, *this); });
}

template <class Pick, class Call>
void Engine::each_live_component(Pick&& pick, Call&& call) {
    // A copy: callbacks may add components (they join from the next pass). Nothing is deleted
    // before the end of the frame, so the pointers hold. Only the rare application notices walk
    // every live component; the frame passes walk their callback lists.
    const std::vector<Component*> snapshot = live_;
    for (Component* c : snapshot)
        if (c->registered_ && !c->dying_ && pick(*c)) guarded([&] { call(*c); });
}

template <class Call>
void Engine::frame_pass(CallbackList& list, std::uint8_t left_out, Call&& call) {
    // Components added by a callback join from the next pass; nothing is deleted before the end
    // of the frame. The first call of a callback the class leaves out takes it off the list.
    list.walk(
        [&](Component& c) {
            // A component that is inactive or disabled is passed over but stays on the list, so
            // enabling it again needs no new registration.
            if (!(c.no_frame_callback_ & left_out) && !c.dying_ && c.started_ && c.is_active_and_enabled())
                guarded([&] { call(c); });
        },
        [left_out](const Component& c) { return (c.no_frame_callback_ & left_out) != 0; });
}

void Engine::start_pass() {
    // A start() that enables further components queues them for the next start pass, not this one.
    std::vector<Handle<Component>> queue = std::move(start_queue_);
    start_queue_.clear();
    for (const Handle<Component>& h : queue) {
        Component* c = h.try_get();
        if (!c) continue;
        // Cleared even if the component is skipped below, so that a component disabled before its
        // start is queued again when it is next enabled.
        c->start_queued_ = false;
        if (c->started_ || c->dying_ || !c->is_active_and_enabled()) continue;
        c->started_ = true;
        // An unregistered component is left off the lists here; register_component() adds it if it
        // is registered later, because started_ is already set.
        if (c->registered_) join_frame_passes(*c);
        guarded([&] { c->start(); });
    }
}

void Engine::apply_notices() {
    // Notices raised by the callbacks below land in the emptied list and are handled in the next
    // frame.
    std::vector<Application::Notice> notices = std::move(application_.notices_);
    application_.notices_.clear();
    auto live = [](Component& c) { return c.awoken_ && c.owner_->active_in_hierarchy(); };
    for (const Application::Notice& n : notices) {
        switch (n.kind) {
            case Application::Notice::Kind::Focus:
                // Repeating the current state tells nobody: a focus notice of true while already
                // focused ends here.
                if (application_.focused_ == n.value) break;
                application_.focused_ = n.value;
                each_live_component(live, [v = n.value](Component& c) { c.on_app_focus(v); });
                break;
            case Application::Notice::Kind::Pause:
                if (application_.paused_ == n.value) break;
                application_.paused_ = n.value;
                each_live_component(live, [v = n.value](Component& c) { c.on_app_pause(v); });
                for (std::size_t i = 0; i < modules_.size(); ++i)
                    guarded([&] { modules_[i]->on_app_pause(n.value, *this); });
                break;
            case Application::Notice::Kind::DeepLink:
                // Stored before the event fires, so listeners that read the launch address see the
                // new one.
                application_.launch_url_ = n.url;
                guarded([&] { application_.on_deep_link.invoke(n.url); });
                break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Scenes

std::vector<SceneObject*> Scenes::roots() const {
    std::vector<SceneObject*> out;
    for (const auto& r : engine_.roots_)
        if (!r->persistent_) out.push_back(r.get());
    return out;
}

std::vector<SceneObject*> Scenes::persistent_roots() const {
    std::vector<SceneObject*> out;
    for (const auto& r : engine_.roots_)
        if (r->persistent_) out.push_back(r.get());
    return out;
}

void Scenes::dont_destroy_on_load(SceneObject& object) {
    if (object.engine_ != &engine_ || object.parent_) {
        ConsoleSink::instance().write(
            LogSeverity::Warning, "Engine",
            "dont_destroy_on_load only works for root objects of the scene ('" + object.name() + "').");
        return;
    }
    // The flag is kept on the root alone; is_persistent() finds it for a descendant by climbing to
    // the root.
    object.persistent_ = true;
}

bool Scenes::is_persistent(const SceneObject& object) const noexcept {
    const SceneObject* o = &object;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

void Scenes::unload_scene() {
    // Persistent roots are not in this list and so survive. roots() returns a copy, so destroying
    // objects does not disturb the loop.
    for (SceneObject* r : roots()) r->destroy();
}

void Scenes::add_after_first_scene_loaded(std::function<void(Engine&)> hook) {
    if (!hook) return;
    // After the first scene has loaded there is nothing to wait for, so the hook runs at once,
    // inside this call.
    if (first_loaded_) {
        hook(engine_);
        return;
    }
    after_first_.push_back(std::move(hook));
}

void Scenes::mark_first_scene_loaded() {
    if (first_loaded_) return;
    // Set before the hooks run, so a hook that registers another has it run at once instead of
    // waiting in a list that is not worked through again.
    first_loaded_ = true;
    std::vector<std::function<void(Engine&)>> hooks = std::move(after_first_);
    after_first_.clear();
    for (auto& h : hooks) h(engine_);
}

}  // namespace plat
