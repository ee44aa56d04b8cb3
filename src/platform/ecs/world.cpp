/*
 * Creates and recycles entities, owns the component pools and tells filters when an entity starts
 * or stops matching. Each entity slot has a component count and a generation, which is positive
 * while the entity lives and negative while its id waits for reuse. Pools report each change
 * through on_added and on_removing, which reach only the filters that name that pool. Filters are
 * shared per mask and found through a hash table with linear probing.
 */
#include "platform/ecs/world.hpp"

#include <limits>
#include <string>

#include "platform/base/errors.hpp"

namespace plat::ecs {

namespace {
constexpr std::size_t kInitialEntities = 256;
// Resets that add components to the entity being deleted could otherwise keep it alive forever.
constexpr int kMaxDeletePasses = 8;

std::string entity_text(Entity e) { return "entity " + std::to_string(e); }
}  // namespace

// ---- PoolBase ----

PoolBase::PoolBase(World& world, int type_id, std::string_view type_name)
    : world_(&world), type_id_(type_id), type_name_(type_name) {}

PoolBase::~PoolBase() = default;

// Has to run before attach(), which indexes items_ without a check. Sizing to the entity capacity
// spares repeated growth: with room for 256 entities, the first add to entity 3 makes 256 entries,
// not 4.
void PoolBase::check_can_add(Entity e) {
    if (world_->destroyed_)
        throw InvalidOperationException("cannot add " + std::string(type_name_) + " to " + entity_text(e) +
                                        ": the world is destroyed");
    if (!world_->is_alive(e))
        throw InvalidOperationException("cannot add " + std::string(type_name_) + " to " + entity_text(e) +
                                        ": the entity is not alive");
    if (has(e)) throw InvalidOperationException(entity_text(e) + " already has " + std::string(type_name_));
    const auto index = static_cast<std::size_t>(e);
    if (index >= items_.size()) items_.resize(std::max(index + 1, world_->entities_.capacity()), nullptr);
}

void PoolBase::attach(Entity e, void* item) {
    // Stored before the world is told, because the filters' match test asks this pool about e as
    // well.
    items_[static_cast<std::size_t>(e)] = item;
    ++count_;
    world_->on_added(e, *this);
}

void PoolBase::detach(Entity e) {
    // The reverse order of attach(): the world is told while the component is still in place, so
    // filters can tell that e matched until now.
    world_->on_removing(e, *this);
    items_[static_cast<std::size_t>(e)] = nullptr;
    --count_;
}

std::int32_t PoolBase::generation_of(Entity e) const noexcept { return world_->generation(e); }

void PoolBase::release_if_empty(Entity e, std::int32_t gen) {
    auto& data = world_->entities_[static_cast<std::size_t>(e)];
    // The generation shows whether the id still belongs to the incarnation the caller worked on;
    // if it was deleted and reused meanwhile, the new entity must be left alone. An entity whose
    // last component is gone is released.
    if (data.gen == gen && data.components == 0) world_->release(e);
}

void PoolBase::throw_missing(Entity e) const {
    throw InvalidOperationException(entity_text(e) + " has no " + std::string(type_name_));
}

// ---- World ----

World::World() {
    // Both vectors start with the same capacity, and new_entity() grows them together; release()
    // counts on this.
    entities_.reserve(kInitialEntities);
    recycled_.reserve(kInitialEntities);
}

World::~World() {
    try {
        destroy();
    } catch (...) {
        // A throwing reset cannot be reported from here; the pools still free every component.
    }
}

Entity World::new_entity() {
    if (destroyed_) throw InvalidOperationException("cannot create an entity: the world is destroyed");
    Entity e;
    if (!recycled_.empty()) {
        e = recycled_.back();
        recycled_.pop_back();
        auto& data = entities_[static_cast<std::size_t>(e)];
        // release() stored the next generation negated, so flipping the sign revives the id. An
        // entity freed at generation 1 waits as -2 and returns as 2, and handles packed with 1 no
        // longer unpack.
        data.gen = -data.gen;
    } else {
        if (entities_.size() >= static_cast<std::size_t>(std::numeric_limits<Entity>::max()))
            throw InvalidOperationException("cannot create an entity: every id is in use");
        if (entities_.size() == entities_.capacity()) {
            // Recycling must never allocate, so the free list always has room for every id.
            const std::size_t capacity = std::max(kInitialEntities, entities_.capacity() * 2);
            entities_.reserve(capacity);
            recycled_.reserve(capacity);
        }
        e = static_cast<Entity>(entities_.size());
        entities_.push_back(EntityData{1, 0});
    }
    ++alive_;
    return e;
}

void World::del_entity(Entity e) {
    if (!is_alive(e)) return;
    const auto index = static_cast<std::size_t>(e);
    const std::int32_t gen = entities_[index].gen;
    // Looked up afresh on each call and not through a kept reference: removing a component can
    // create entities, which may reallocate entities_, or can release this very entity.
    auto same_and_busy = [&] { return entities_[index].gen == gen && entities_[index].components > 0; };
    // A pass can leave components behind when a reset adds one to a pool already visited, so
    // passes repeat until none is left. Needing a ninth pass throws, with the entity still alive.
    for (int pass = 0; same_and_busy(); ++pass) {
        if (pass == kMaxDeletePasses)
            throw InvalidOperationException(entity_text(e) + " keeps gaining components while being deleted");
        // By index: a reset may create pools.
        for (std::size_t i = 0; i < pools_.size() && same_and_busy(); ++i)
            if (pools_[i]->has(e)) pools_[i]->remove_for_delete(e);
    }
    // A changed generation means this incarnation was already released during the removals;
    // releasing it again would put the id on the free list twice.
    if (entities_[index].gen == gen) release(e);
}

void World::release(Entity e) noexcept {
    auto& data = entities_[static_cast<std::size_t>(e)];
    // Wraps from 2147483647 to 1, passing over 0, which is kept for handles that refer to nothing.
    const std::int32_t next = data.gen == std::numeric_limits<std::int32_t>::max() ? 1 : data.gen + 1;
    data.gen = -next;
    data.components = 0;
    // Does not allocate, as the free list has room for every id, so the function can be noexcept.
    recycled_.push_back(e);
    --alive_;
}

PoolBase& World::add_pool(std::unique_ptr<PoolBase> pool) {
    const auto id = static_cast<std::size_t>(pool->type_id());
    // pool_index_ maps a type id to a position in pools_, with -1 for types that have no pool in
    // this world.
    if (id >= pool_index_.size()) pool_index_.resize(id + 1, -1);
    pools_.push_back(std::move(pool));
    pool_index_[id] = static_cast<int>(pools_.size() - 1);
    return *pools_.back();
}

void World::on_added(Entity e, PoolBase& pool) {
    ++entities_[static_cast<std::size_t>(e)].components;
    for (Filter* filter : pool.including_)
        if (filter->matches(e)) filter->add_entity(e);
    // The entity now has a component these filters exclude. Those it would match without it are
    // the ones that listed it: for Inc<A>, Exc<B>, an entity with A that gains B is taken out.
    for (Filter* filter : pool.excluding_)
        if (filter->matches(e, &pool)) filter->remove_entity(e);
}

// Runs while the pool still has the component. A plain match therefore finds the including filters
// that list e now, and a match ignoring this pool finds the excluding ones that e joins once the
// component is gone.
void World::on_removing(Entity e, PoolBase& pool) {
    for (Filter* filter : pool.including_)
        if (filter->matches(e)) filter->remove_entity(e);
    for (Filter* filter : pool.excluding_)
        if (filter->matches(e, &pool)) filter->add_entity(e);
    --entities_[static_cast<std::size_t>(e)].components;
}

Filter& World::filter(const Mask& mask, int capacity) {
    if (mask.included().empty()) throw ArgumentException("a filter needs at least one included component", "mask");
    if (capacity < 0) throw ArgumentOutOfRangeException("capacity", "capacity cannot be negative");
    const std::size_t hash = mask.hash();
    // One filter exists per mask, and a repeated request returns it, leaving its capacity
    // unchanged.
    if (Filter* existing = find_filter(mask, hash)) return *existing;

    std::unique_ptr<Filter> filter(new Filter(*this, mask, capacity));
    for (const Mask::Type& type : mask.included()) filter->inc_.push_back(&type.pool(*this));
    for (const Mask::Type& type : mask.excluded()) filter->exc_.push_back(&type.pool(*this));
    // Entities that already match are added here, so a filter made late starts complete; from then
    // on the pool hooks keep it current.
    for (Entity e = 0; e < entity_count(); ++e)
        if (is_alive(e) && filter->matches(e)) filter->add_entity(e);

    Filter* raw = filter.get();
    // Room first, so that the push after indexing cannot fail and leave the index dangling.
    if (filters_.size() == filters_.capacity()) filters_.reserve(std::max<std::size_t>(16, filters_.size() * 2));
    index_filter(raw, hash);
    filters_.push_back(std::move(filter));
    // From here on, component changes in these pools reach the filter.
    for (PoolBase* pool : raw->inc_) pool->including_.push_back(raw);
    for (PoolBase* pool : raw->exc_) pool->excluding_.push_back(raw);
    return *raw;
}

Filter* World::find_filter(const Mask& mask, std::size_t hash) const noexcept {
    if (filter_index_.empty()) return nullptr;
    const std::size_t wrap = filter_index_.size() - 1;
    // The probe ends because index_filter() keeps at least half the slots empty. Wrapping with a
    // bit mask needs a power-of-two size, which holds as the table starts at 64 and doubles.
    for (std::size_t i = hash & wrap;; i = (i + 1) & wrap) {
        const FilterSlot& slot = filter_index_[i];
        if (!slot.filter) return nullptr;
        if (slot.hash == hash && slot.filter->mask() == mask) return slot.filter;
    }
}

void World::index_filter(Filter* filter, std::size_t hash) {
    // Counts the filter about to be added, which is not in filters_ yet. A table of 64 takes 32
    // filters; the 33rd makes 66 > 64 and doubles it to 128. The recursive calls then find enough
    // room and do not grow it again.
    if ((filters_.size() + 1) * 2 > filter_index_.size()) {
        std::vector<FilterSlot> old = std::move(filter_index_);
        filter_index_.assign(std::max<std::size_t>(64, old.size() * 2), FilterSlot{});
        for (const FilterSlot& slot : old)
            if (slot.filter) index_filter(slot.filter, slot.hash);
    }
    const std::size_t wrap = filter_index_.size() - 1;
    std::size_t i = hash & wrap;
    while (filter_index_[i].filter) i = (i + 1) & wrap;
    filter_index_[i] = FilterSlot{hash, filter};
}

PackedEntity World::pack(Entity e) const noexcept {
    // A dead entity packs with generation 0, which never unpacks, so packing needs no check by the
    // caller.
    return is_alive(e) ? PackedEntity{e, generation(e)} : PackedEntity{e, 0};
}

PackedEntityWithWorld World::pack_with_world(Entity e) noexcept {
    return is_alive(e) ? PackedEntityWithWorld{this, e, generation(e)} : PackedEntityWithWorld{this, e, 0};
}

void World::destroy() {
    if (destroyed_) return;
    // By index: a reset may still create entities, which are deleted too.
    for (Entity e = 0; e < entity_count(); ++e) del_entity(e);
    // Set only after the loop, so resets can still create entities and add components while it
    // runs. If a deletion throws, the world does not count as destroyed.
    destroyed_ = true;
}

// ---- packed entities ----

bool PackedEntity::unpack(const World& world, Entity& entity) const noexcept {
    entity = kNoEntity;
    // The range tests come before generation(id), which needs a valid index. Rejecting gen <= 0
    // keeps a handle from matching the negative generation stored for a free id.
    if (world.is_destroyed() || gen <= 0 || id < 0 || id >= world.entity_count() || world.generation(id) != gen)
        return false;
    entity = id;
    return true;
}

bool PackedEntityWithWorld::unpack(Entity& entity) const noexcept {
    entity = kNoEntity;
    return world != nullptr && PackedEntity{id, gen}.unpack(*world, entity);
}

bool PackedEntityWithWorld::unpack(World*& out_world, Entity& entity) const noexcept {
    // Both outputs are reset on failure, so the caller does not keep a world or entity from an
    // earlier call.
    out_world = nullptr;
    if (!unpack(entity)) return false;
    out_world = world;
    return true;
}

}  // namespace plat::ecs
