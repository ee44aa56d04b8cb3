/*
 * Takes an ordered group of systems through injection, initialisation, repeated runs and teardown.
 * The group goes from Open to Prepared to Destroyed: systems join only while it is open, prepare()
 * sorts them into one list per role, and init(), run() and destroy() walk those lists. inject() is
 * a step of its own that none of the others calls, so it has to come before any role that reads a
 * slot.
 */
#include "platform/ecs/systems.hpp"

#include <algorithm>
#include <exception>

#include "platform/base/errors.hpp"

namespace plat::ecs {

// ---- InjectSlot / ISystem ----

InjectSlot::InjectSlot(ISystem* owner) : owner_(owner) {
    if (!owner) throw ArgumentNullException("owner");
    owner->slots_.push_back(this);
}

InjectSlot::~InjectSlot() {
    // Members die before their system's base, so the owner is still there to forget us.
    auto& slots = owner_->slots_;
    slots.erase(std::remove(slots.begin(), slots.end(), this), slots.end());
}

World& InjectSlot::resolve_world(Systems& systems, std::string_view world_name) const {
    World* world = systems.world(world_name);
    if (!world) fail("no world named '" + std::string(world_name) + "' in this group");
    return *world;
}

void InjectSlot::fail(std::string_view message) const {
    throw InvalidOperationException(std::string(owner_->system_name()) + ": " + std::string(message));
}

// Builds messages such as "Mover: InjectPool<Position> used before injection"; the angle brackets
// are left out when no type is given.
void InjectSlot::throw_not_injected(std::string_view slot, std::string_view type) const {
    std::string what(slot);
    if (!type.empty()) what += "<" + std::string(type) + ">";
    fail(what + " used before injection");
}

void InjectSlot::fail_no_shared(std::string_view type) const {
    fail("InjectShared<" + std::string(type) + "> but the group has no shared object");
}

void InjectSlot::fail_no_custom(std::string_view type) const {
    fail("no custom object of type " + std::string(type) + " was given to inject()");
}

ISystem::~ISystem() = default;

// The role interfaces are not bases of ISystem, so finding them takes a cast across the finished
// object. During construction the object is not yet its final class; the casts would miss roles,
// and the cache would keep that answer.
const ISystem::Roles& ISystem::roles() {
    if (!roles_found_) {
        roles_ = Roles{dynamic_cast<IPreInit*>(this), dynamic_cast<IInit*>(this), dynamic_cast<IRun*>(this),
                       dynamic_cast<IDestroy*>(this), dynamic_cast<IPostDestroy*>(this)};
        roles_found_ = true;
    }
    return roles_;
}

// ---- Systems ----

Systems::Systems(World& world, void* shared) : world_(&world), shared_(shared) { all_worlds_.push_back(world_); }

Systems::~Systems() = default;

Systems& Systems::add(std::shared_ptr<ISystem> system) {
    if (!system) throw ArgumentNullException("system");
    if (state_ != State::Open)
        throw InvalidOperationException("cannot add " + std::string(system->system_name()) +
                                        ": the group is already prepared");
    // Compares object identity, so two separate objects of the same system class can both join.
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end())
        throw ArgumentException(std::string(system->system_name()) + " is already in this group", "system");
    systems_.push_back(std::move(system));
    return *this;
}

Systems& Systems::add_world(std::string name, World& world) {
    if (name.empty()) throw ArgumentException("a named world needs a name", "name");
    for (const auto& [existing, _] : named_worlds_)
        if (existing == name) throw ArgumentException("a world named '" + name + "' is already in this group", "name");
    named_worlds_.emplace_back(std::move(name), &world);
    // all_worlds_ feeds locked_filters(). A world registered under two names is counted twice
    // there, which does no harm because run() only compares one total with another.
    all_worlds_.push_back(&world);
    return *this;
}

World* Systems::world(std::string_view name) const noexcept {
    if (name.empty()) return world_;
    for (const auto& [existing, world] : named_worlds_)
        if (existing == name) return world;
    return nullptr;
}

void Systems::throw_shared_mismatch(std::string_view asked) const {
    // Type ids start at 1, so 0 marks a shared object passed as a plain void pointer.
    if (shared_type_ == 0)
        throw InvalidOperationException("the shared object was given untyped; it cannot be read as " +
                                        std::string(asked));
    throw InvalidOperationException("the shared object is " + std::string(shared_type_name_) + ", not " +
                                    std::string(asked));
}

void Systems::inject(std::vector<InjectObject> customs) {
    // The whole list is checked before any slot is touched, so a null or doubled custom object
    // leaves all slots as they were. A slot that fails later leaves the ones before it filled.
    for (std::size_t i = 0; i < customs.size(); ++i) {
        if (!customs[i].object) throw ArgumentNullException("customs: " + std::string(customs[i].type_name));
        for (std::size_t j = 0; j < i; ++j)
            if (customs[j].type == customs[i].type)
                throw ArgumentException("two custom objects of type " + std::string(customs[i].type_name), "customs");
    }
    for (const auto& system : systems_)
        for (InjectSlot* slot : system->inject_slots()) slot->inject(*this, customs);
}

// Does nothing once the group has left Open, so callers need not check first. The role lists hold
// raw pointers, which stay valid because systems_ shares ownership of the objects behind them.
void Systems::prepare() {
    if (state_ != State::Open) return;
    for (const auto& system : systems_) {
        ISystem* s = system.get();
        const ISystem::Roles& roles = s->roles();
        if (roles.pre_init) pre_init_.push_back(roles.pre_init);
        if (roles.init) init_.push_back(roles.init);
        if (roles.run) {
            run_.push_back(roles.run);
            run_owners_.push_back(s);
        }
        if (roles.destroy) destroy_.push_back(roles.destroy);
        if (roles.post_destroy) post_destroy_.push_back(roles.post_destroy);
    }
    state_ = State::Prepared;
}

void Systems::init() {
    if (state_ == State::Destroyed) throw InvalidOperationException("the group is destroyed");
    prepare();
    // Every pre_init is done before the first init, so an init can build on what any system's
    // pre_init set up. An exception ends the call with the group already Prepared, and a later
    // destroy() still reaches systems whose init never ran.
    for (IPreInit* role : pre_init_) role->pre_init(*this);
    for (IInit* role : init_) role->init(*this);
}

int Systems::locked_filters() const noexcept {
    int total = 0;
    for (const World* world : all_worlds_) total += world->locked_filter_count();
    return total;
}

void Systems::run() {
    if (state_ != State::Prepared) [[unlikely]] {
        if (state_ == State::Destroyed) throw InvalidOperationException("the group is destroyed");
        prepare();
    }
    // Nothing runs between one system's end and the next one's start, so the count after one
    // is the count before the next: one look per system instead of two.
    int locked = locked_filters();
    for (std::size_t i = 0; i < run_.size(); ++i) {
        run_[i]->run(*this);
        const int now = locked_filters();
        // Measured against the count before the system ran, not against zero, so a group can run
        // while its caller is iterating. Starting from 1, a system that returns with 1 passes and
        // one that returns with 2 throws.
        if (now > locked) [[unlikely]]
            throw InvalidOperationException(std::string(run_owners_[i]->system_name()) + " left a filter locked");
        // Also follows the count down: if a system releases an outer lock, the next one is judged
        // against the lower number.
        locked = now;
    }
}

void Systems::destroy() {
    if (state_ == State::Destroyed) return;
    // A group that was never initialised or run still needs its role lists, or no destroy role
    // would be found.
    prepare();
    std::exception_ptr first;
    for (auto it = destroy_.rbegin(); it != destroy_.rend(); ++it) {
        try {
            (*it)->destroy(*this);
        } catch (...) {
            // Only the first failure is kept for the rethrow; later ones are dropped.
            if (!first) first = std::current_exception();
        }
    }
    for (auto it = post_destroy_.rbegin(); it != post_destroy_.rend(); ++it) {
        try {
            (*it)->post_destroy(*this);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    // The raw role pointers go before systems_, whose clearing may delete the objects they point
    // to.
    pre_init_.clear();
    init_.clear();
    run_.clear();
    run_owners_.clear();
    destroy_.clear();
    post_destroy_.clear();
    systems_.clear();
    // Set before the rethrow, so a second destroy() does nothing even when a system failed during
    // the first.
    state_ = State::Destroyed;
    if (first) std::rethrow_exception(first);
}

}  // namespace plat::ecs
