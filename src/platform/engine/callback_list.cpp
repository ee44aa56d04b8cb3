/*
 * Keeps one list of components sorted by instance id that callbacks may edit while it is being
 * walked. Outside a walk, edits go straight into entries_. While walking_ is above zero, additions
 * wait in joining_ and removals leave null holes, and settle() applies both when the outermost
 * walk ends.
 */
#include "platform/engine/callback_list.hpp"

#include <algorithm>

namespace plat {

bool CallbackList::id_below(const Entry& entry, InstanceId id) noexcept { return entry.id < id; }
bool CallbackList::by_id(const Entry& a, const Entry& b) noexcept { return a.id < b.id; }

void CallbackList::add(Component& component) {
    const Entry entry{component.instance_id(), &component};
    // With ids 3 and 7 listed, 9 is appended without a search, while 5 takes the lower_bound path
    // below.
    if (entries_.empty() || entries_.back().id < entry.id) {
        if (walking_ == 0) {
            entries_.push_back(entry);
            return;
        }
    } else {
        const auto it = std::lower_bound(entries_.begin(), entries_.end(), entry.id, id_below);
        const bool present = it != entries_.end() && it->id == entry.id;
        // A hole with this id is not refilled during a walk. The component waits in joining_, and
        // settle() drops the hole before merging, so no id ends up listed twice.
        if (present && it->component) return;
        if (walking_ == 0) {
            if (present) it->component = &component;
            else entries_.insert(it, entry);
            return;
        }
    }
    for (const Entry& e : joining_)
        if (e.component == &component) return;
    joining_.push_back(entry);
}

void CallbackList::remove(const Component& component) noexcept {
    const InstanceId id = component.instance_id();
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id, id_below);
    if (it != entries_.end() && it->id == id && it->component == &component) {
        if (walking_ > 0) {
            it->component = nullptr;
            holes_ = true;
        } else {
            entries_.erase(it);
        }
    }
    std::erase_if(joining_, [&](const Entry& e) { return e.component == &component; });
}

void CallbackList::clear() noexcept {
    // During a walk the entries stay, as holes, until it ends.
    for (Entry& e : entries_) e.component = nullptr;
    holes_ = !entries_.empty();
    joining_.clear();
    if (walking_ == 0) settle();
}

void CallbackList::settle() {
    if (holes_) {
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        holes_ = false;
    }
    if (joining_.empty()) return;
    std::sort(joining_.begin(), joining_.end(), by_id);
    const auto old_size = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.insert(entries_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    const auto mid = entries_.begin() + old_size;
    // Joined ids 7 and 9 after 2 and 5 are already in order; 3 and 9 need the merge.
    if (old_size > 0 && mid != entries_.end() && by_id(*mid, *(mid - 1)))
        std::inplace_merge(entries_.begin(), mid, entries_.end(), by_id);
}

}  // namespace plat
