#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ecs/entity.hpp"
#include "platform/ecs/type_id.hpp"

namespace plat::ecs {

class World;
class PoolBase;
class Filter;

// Components are plain records: created value-initialised (zeroed) and destroyed on removal.
template <class T>
concept Component = std::is_object_v<T> && !std::is_const_v<T> && !std::is_volatile_v<T> && !std::is_array_v<T> &&
                    std::is_default_constructible_v<T> && std::is_destructible_v<T>;

// A component may bring its own reset, run when it is added and again when it is removed.
template <class T>
concept AutoResettable = requires(T& item) { item.AutoReset(); };

namespace detail {
template <Component T>
PoolBase& pool_of(World& world);
}

// Type lists for InjectFilter<Inc<A, B>, Exc<C>>.
template <class... T>
struct Inc {};
template <class... T>
struct Exc {};

// The component types a filter requires (inc) and rejects (exc). Two masks with the same
// sets compare equal whatever order they were built in. Masks live inline (no allocation),
// so looking a filter up by mask each frame is cheap; they hold up to kMaxTypes types.
class Mask {
public:
    static constexpr int kMaxTypes = 16;

    struct Type {
        int id;
        PoolBase& (*pool)(World&);  // makes the pool exist, since a filter needs every pool it names
    };

    template <Component... T>
    Mask& inc() {
        (add(Type{type_id<T>(), &detail::pool_of<T>}, type_name<T>(), true), ...);
        return *this;
    }
    template <Component... T>
    Mask& exc() {
        (add(Type{type_id<T>(), &detail::pool_of<T>}, type_name<T>(), false), ...);
        return *this;
    }

    std::span<const Type> included() const noexcept { return {types_.data(), static_cast<std::size_t>(inc_)}; }
    std::span<const Type> excluded() const noexcept { return {types_.data() + inc_, static_cast<std::size_t>(exc_)}; }
    std::size_t hash() const noexcept;
    friend bool operator==(const Mask& a, const Mask& b) noexcept;

private:
    void add(const Type& type, std::string_view name, bool include);

    std::array<Type, kMaxTypes> types_{};  // included then excluded, each sorted by id
    int inc_ = 0;
    int exc_ = 0;
};

template <Component... I, Component... E>
Mask make_mask(Inc<I...>, Exc<E...>) {
    Mask mask;
    mask.inc<I...>();
    if constexpr (sizeof...(E) > 0) mask.exc<E...>();
    return mask;
}

// What every pool shares, whatever its component type: membership, counts and the filters
// that watch it.
class PoolBase {
public:
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase();

    int type_id() const noexcept { return type_id_; }
    std::string_view type_name() const noexcept { return type_name_; }
    World& world() const noexcept { return *world_; }
    int count() const noexcept { return count_; }

    bool has(Entity e) const noexcept {
        return static_cast<std::size_t>(e) < items_.size() && items_[static_cast<std::size_t>(e)] != nullptr;
    }

    // Resets and removes the component; removing an entity's last component deletes the entity.
    virtual void del(Entity e) = 0;

protected:
    PoolBase(World& world, int type_id, std::string_view type_name);

    // Throws unless e is alive and lacks this component; makes room for e.
    void check_can_add(Entity e);
    void attach(Entity e, void* item);
    void detach(Entity e);  // item still in place while the filters look at it
    std::int32_t generation_of(Entity e) const noexcept;
    void release_if_empty(Entity e, std::int32_t gen);
    [[noreturn]] void throw_missing(Entity e) const;

    std::vector<void*> items_;  // per entity id: its component, or null

private:
    friend class World;
    friend class Filter;

    virtual void remove_for_delete(Entity e) = 0;

    World* world_;
    int type_id_;
    std::string_view type_name_;
    int count_ = 0;
    std::vector<Filter*> including_;
    std::vector<Filter*> excluding_;
};

// Components of one type. Storage comes in chunks that never move, so a reference from add()
// or get() stays valid until that component is removed, however much the pool grows meanwhile.
template <Component T>
class Pool final : public PoolBase {
public:
    ~Pool() override;

    T& add(Entity e);
    T& get(Entity e) {
        if (!has(e)) [[unlikely]]
            throw_missing(e);
        return *static_cast<T*>(items_[static_cast<std::size_t>(e)]);
    }
    const T& get(Entity e) const {
        if (!has(e)) [[unlikely]]
            throw_missing(e);
        return *static_cast<const T*>(items_[static_cast<std::size_t>(e)]);
    }
    T* try_get(Entity e) noexcept { return has(e) ? static_cast<T*>(items_[static_cast<std::size_t>(e)]) : nullptr; }
    void del(Entity e) override;

private:
    friend class World;

    struct Chunk {
        T* data;
        std::size_t size;
    };
    static constexpr std::size_t kFirstChunk = 64;
    static constexpr std::size_t kMaxChunk = 16384;

    explicit Pool(World& world) : PoolBase(world, ecs::type_id<T>(), ecs::type_name<T>()) {}

    void remove_for_delete(Entity e) override { remove(e); }
    void remove(Entity e);
    T* allocate();
    void grow();

    std::vector<Chunk> chunks_;
    std::vector<T*> free_;  // capacity kept at the slot total, so freeing never allocates
    std::size_t capacity_ = 0;
    T* next_ = nullptr;
    T* chunk_end_ = nullptr;
};

// The entities that have every included component and none of the excluded ones, in dense
// order: an entity joins at the end, and a leaving entity's place is taken by the last one.
//
// Iterating locks the filter: entities joining or leaving meanwhile are queued and applied
// in order when the last lock goes, so a loop visits exactly the entities present when it
// started.
//
// Aligned to a cache line so that what a loop touches (below) never straddles two: ~100
// systems start a loop each frame, and the second line showed as a miss.
class alignas(64) Filter {
public:
    struct Sentinel {};
    class Iterator {
    public:
        using value_type = Entity;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Iterator&& other) noexcept
            : filter_(std::exchange(other.filter_, nullptr)), at_(other.at_), end_(other.end_) {}
        Iterator& operator=(Iterator&& other) noexcept {
            if (this != &other) {
                release();
                filter_ = std::exchange(other.filter_, nullptr);
                at_ = other.at_;
                end_ = other.end_;
            }
            return *this;
        }
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator() { release(); }

        Entity operator*() const noexcept { return *at_; }
        Iterator& operator++() noexcept {
            ++at_;
            return *this;
        }
        void operator++(int) noexcept { ++at_; }
        friend bool operator==(const Iterator& it, Sentinel) noexcept { return it.at_ == it.end_; }

    private:
        friend class Filter;
        explicit Iterator(Filter& filter) noexcept;
        void release() noexcept;

        Filter* filter_ = nullptr;
        const Entity* at_ = nullptr;
        const Entity* end_ = nullptr;
    };

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;
    ~Filter();

    int size() const noexcept { return static_cast<int>(dense_.size()); }
    bool empty() const noexcept { return dense_.empty(); }
    Entity first() const noexcept { return dense_.empty() ? kNoEntity : dense_.front(); }
    std::span<const Entity> entities() const noexcept { return dense_; }
    bool contains(Entity e) const noexcept {
        return static_cast<std::size_t>(e) < sparse_.size() && sparse_[static_cast<std::size_t>(e)] != 0;
    }

    Iterator begin() noexcept { return Iterator(*this); }
    Sentinel end() const noexcept { return {}; }

    void lock() noexcept;
    void unlock();  // throws when not locked
    bool is_locked() const noexcept { return locks_ > 0; }

    const Mask& mask() const noexcept { return mask_; }
    World& world() const noexcept { return *world_; }

private:
    friend class World;
    struct Change {
        Entity entity;
        bool add;
    };

    Filter(World& world, const Mask& mask, int capacity);
    bool matches(Entity e, const PoolBase* ignoring = nullptr) const noexcept;
    void add_entity(Entity e);
    void remove_entity(Entity e);
    void release_lock() noexcept;

    // What a loop touches first, so that starting and ending one (a system's filter each frame)
    // read one cache line of the filter rather than three; the mask, looked at only when
    // filters are found or made, last.
    World* world_;
    int locks_ = 0;
    std::vector<Change> pending_;
    std::vector<Entity> dense_;
    std::vector<std::int32_t> sparse_;  // per entity id: index in dense_ + 1, or 0
    std::vector<PoolBase*> inc_;
    std::vector<PoolBase*> exc_;
    Mask mask_;
};

// Entities, their component pools and the filters over them.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Entity new_entity();
    // Removes every component (running resets, in pool creation order), then frees the id.
    void del_entity(Entity e);
    bool is_alive(Entity e) const noexcept {
        return static_cast<std::size_t>(e) < entities_.size() && entities_[static_cast<std::size_t>(e)].gen > 0;
    }
    // Entity slots ever allocated: every id handed out is below it.
    int entity_count() const noexcept { return static_cast<int>(entities_.size()); }
    int alive_count() const noexcept { return alive_; }
    // Positive while alive; after deletion the negated generation the id gets next; 0 out of range.
    std::int32_t generation(Entity e) const noexcept {
        return static_cast<std::size_t>(e) < entities_.size() ? entities_[static_cast<std::size_t>(e)].gen : 0;
    }
    int component_count(Entity e) const noexcept {
        return is_alive(e) ? entities_[static_cast<std::size_t>(e)].components : 0;
    }

    template <Component T>
    Pool<T>& pool();
    // The pool of a type id, if this world has made it.
    PoolBase* find_pool(int type_id) const noexcept {
        const auto id = static_cast<std::size_t>(type_id);
        return id < pool_index_.size() && pool_index_[id] >= 0 ? pools_[static_cast<std::size_t>(pool_index_[id])].get()
                                                               : nullptr;
    }
    std::span<const std::unique_ptr<PoolBase>> pools() const noexcept { return pools_; }

    // The filter for this mask, made on first request and shared by every equal mask after.
    Filter& filter(const Mask& mask, int capacity = 512);

    PackedEntity pack(Entity e) const noexcept;
    PackedEntityWithWorld pack_with_world(Entity e) noexcept;

    // Deletes every entity, running resets. Pools and filters stay (empty) so references into
    // them remain usable; adding entities afterwards fails.
    void destroy();
    bool is_destroyed() const noexcept { return destroyed_; }

    // Filters currently locked; a system that returns with this raised has left a loop open.
    int locked_filter_count() const noexcept { return locked_filters_; }

private:
    friend class PoolBase;
    friend class Filter;

    struct EntityData {
        std::int32_t gen;  // > 0 alive; otherwise minus the generation the id gets next
        std::int32_t components;
    };

    PoolBase& add_pool(std::unique_ptr<PoolBase> pool);
    void on_added(Entity e, PoolBase& pool);
    void on_removing(Entity e, PoolBase& pool);
    void release(Entity e) noexcept;

    std::vector<EntityData> entities_;
    std::vector<Entity> recycled_;  // LIFO
    std::vector<std::unique_ptr<PoolBase>> pools_;
    std::vector<int> pool_index_;  // type id -> index in pools_, or -1
    Filter* find_filter(const Mask& mask, std::size_t hash) const noexcept;
    void index_filter(Filter* filter, std::size_t hash);

    std::vector<std::unique_ptr<Filter>> filters_;
    // The filters by their mask's hash, open addressing with linear probing (a power-of-two
    // size, at most half full): systems look filters up by mask every frame, and a flat table
    // answers in one probe where a node map chased pointers.
    struct FilterSlot {
        std::size_t hash = 0;
        Filter* filter = nullptr;  // null: empty
    };
    std::vector<FilterSlot> filter_index_;
    int alive_ = 0;
    int locked_filters_ = 0;
    bool destroyed_ = false;
};

// ---- templates ----

namespace detail {
template <Component T>
PoolBase& pool_of(World& world) {
    return world.pool<T>();
}
}  // namespace detail

template <Component T>
Pool<T>& World::pool() {
    if (PoolBase* existing = find_pool(ecs::type_id<T>())) [[likely]]
        return static_cast<Pool<T>&>(*existing);
    return static_cast<Pool<T>&>(add_pool(std::unique_ptr<PoolBase>(new Pool<T>(*this))));
}

template <Component T>
Pool<T>::~Pool() {
    for (void* item : items_)
        if (item) static_cast<T*>(item)->~T();
    std::allocator<T> alloc;
    for (const Chunk& chunk : chunks_) alloc.deallocate(chunk.data, chunk.size);
}

template <Component T>
T& Pool<T>::add(Entity e) {
    check_can_add(e);
    T* item = allocate();
    ::new (static_cast<void*>(item)) T();
    if constexpr (AutoResettable<T>) {
        try {
            item->AutoReset();
        } catch (...) {
            item->~T();
            free_.push_back(item);
            throw;
        }
    }
    attach(e, item);
    return *item;
}

template <Component T>
void Pool<T>::del(Entity e) {
    if (!has(e)) return;
    const std::int32_t gen = generation_of(e);
    remove(e);
    release_if_empty(e, gen);
}

template <Component T>
void Pool<T>::remove(Entity e) {
    T* item = static_cast<T*>(items_[static_cast<std::size_t>(e)]);
    if constexpr (AutoResettable<T>) {
        item->AutoReset();
        if (items_[static_cast<std::size_t>(e)] != item) return;  // the reset removed it already
    }
    detach(e);
    item->~T();
    free_.push_back(item);
}

template <Component T>
T* Pool<T>::allocate() {
    if (!free_.empty()) {
        T* item = free_.back();
        free_.pop_back();
        return item;
    }
    if (next_ == chunk_end_) grow();
    return next_++;
}

template <Component T>
void Pool<T>::grow() {
    const std::size_t size = chunks_.empty() ? kFirstChunk : std::min(chunks_.back().size * 2, kMaxChunk);
    chunks_.reserve(chunks_.size() + 1);
    free_.reserve(capacity_ + size);
    std::allocator<T> alloc;
    T* data = alloc.allocate(size);
    chunks_.push_back(Chunk{data, size});
    capacity_ += size;
    next_ = data;
    chunk_end_ = data + size;
}

}  // namespace plat::ecs
