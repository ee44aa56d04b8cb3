/*
 * Keeps each filter's entity list dense and current, and gives masks one canonical form. A Mask
 * stores its included types first and its excluded ones after, each run sorted by id, so the same
 * sets compare and hash alike whatever order they were built in. While a filter is locked, joins
 * and leaves queue in pending_ and are replayed when the last lock goes, so the array under an
 * iteration does not move.
 */
#include <string>

#include "platform/base/errors.hpp"
#include "platform/ecs/world.hpp"

namespace plat::ecs {

namespace {
constexpr std::size_t kPendingReserve = 64;

bool holds(std::span<const Mask::Type> types, int id) {
    return std::any_of(types.begin(), types.end(), [id](const Mask::Type& t) { return t.id == id; });
}

bool same_ids(std::span<const Mask::Type> x, std::span<const Mask::Type> y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const Mask::Type& l, const Mask::Type& r) { return l.id == r.id; });
}
}  // namespace

// ---- Mask ----

void Mask::add(const Type& type, std::string_view name, bool include) {
    if (holds(include ? excluded() : included(), type.id))
        throw ArgumentException(std::string(name) + " is both included and excluded", "mask");
    // Tested before the size limit, so naming a type twice is harmless even in a full mask.
    if (holds(include ? included() : excluded(), type.id)) return;
    if (inc_ + exc_ == kMaxTypes)
        throw ArgumentException("a mask holds at most " + std::to_string(kMaxTypes) + " component types; " +
                                    std::string(name) + " is one too many",
                                "mask");
    const int begin = include ? 0 : inc_;
    const int end = include ? inc_ : inc_ + exc_;
    int at = begin;
    while (at < end && types_[static_cast<std::size_t>(at)].id < type.id) ++at;
    // Shifts everything from the insertion point one place right, the excluded run too when an
    // included type goes in. With 2, 7 included and 4 excluded, including 5 gives 2, 5, 7, 4.
    std::copy_backward(types_.begin() + at, types_.begin() + inc_ + exc_, types_.begin() + inc_ + exc_ + 1);
    types_[static_cast<std::size_t>(at)] = type;
    ++(include ? inc_ : exc_);
}

std::size_t Mask::hash() const noexcept {
    std::size_t h = 0x9e3779b97f4a7c15ull;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    for (const Type& t : included()) mix(static_cast<std::size_t>(t.id));
    mix(0);  // ids start at 1, so 0 separates the two lists
    for (const Type& t : excluded()) mix(static_cast<std::size_t>(t.id));
    return h;
}

bool operator==(const Mask& a, const Mask& b) noexcept {
    return same_ids(a.included(), b.included()) && same_ids(a.excluded(), b.excluded());
}

// ---- Filter ----

Filter::Filter(World& world, const Mask& mask, int capacity) : world_(&world), mask_(mask) {
    dense_.reserve(static_cast<std::size_t>(capacity));
    pending_.reserve(kPendingReserve);
}

Filter::~Filter() = default;

// With `ignoring`, an excluded pool is passed over, which answers whether e would match if it
// lacked that one component.
bool Filter::matches(Entity e, const PoolBase* ignoring) const noexcept {
    for (const PoolBase* pool : inc_)
        if (!pool->has(e)) return false;
    for (const PoolBase* pool : exc_)
        if (pool != ignoring && pool->has(e)) return false;
    return true;
}

void Filter::add_entity(Entity e) {
    if (locks_ > 0) {
        pending_.push_back(Change{e, true});
        return;
    }
    if (contains(e)) return;
    const auto index = static_cast<std::size_t>(e);
    if (index >= sparse_.size()) sparse_.resize(std::max(index + 1, sparse_.size() * 2), 0);
    dense_.push_back(e);
    // Holds the slot plus one, so that 0 can mean absent: the first entity in the list stores 1.
    sparse_[index] = static_cast<std::int32_t>(dense_.size());
}

void Filter::remove_entity(Entity e) {
    if (locks_ > 0) {
        pending_.push_back(Change{e, false});
        return;
    }
    if (!contains(e)) return;
    const auto index = static_cast<std::size_t>(e);
    const auto slot = static_cast<std::size_t>(sparse_[index] - 1);
    sparse_[index] = 0;
    // The last entity fills the gap. Removing 4 from 4, 9, 6 leaves 6, 9 and sets the entry of 6
    // to 1; when the removed entity was itself last, nothing moves.
    const Entity last = dense_.back();
    dense_.pop_back();
    if (slot < dense_.size()) {
        dense_[slot] = last;
        sparse_[static_cast<std::size_t>(last)] = static_cast<std::int32_t>(slot + 1);
    }
}

void Filter::lock() noexcept {
    // The world counts locked filters, not locks, so nested locks on one filter count once.
    if (locks_++ == 0) ++world_->locked_filters_;
}

void Filter::unlock() {
    if (locks_ == 0) throw InvalidOperationException("the filter is not locked");
    release_lock();
}

void Filter::release_lock() noexcept {
    // locks_ is already 0 when the replay starts, so add_entity and remove_entity act at once
    // instead of appending to the list being walked.
    if (--locks_ > 0) return;
    --world_->locked_filters_;
    // Changes apply in the order they happened, so a leave-then-join lands at the end as usual.
    for (const Change& change : pending_) {
        if (change.add) add_entity(change.entity);
        else remove_entity(change.entity);
    }
    pending_.clear();
}

Filter::Iterator::Iterator(Filter& filter) noexcept : filter_(&filter) {
    // Locked before the raw pointers are taken, since a later join could reallocate the dense
    // array.
    filter.lock();
    at_ = filter.dense_.data();
    end_ = at_ + filter.dense_.size();
}

void Filter::Iterator::release() noexcept {
    if (filter_) std::exchange(filter_, nullptr)->release_lock();
}

}  // namespace plat::ecs
