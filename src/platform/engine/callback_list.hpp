#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/scene_object.hpp"

namespace plat {

// The components that one per-frame callback (update, late update or fixed update) may go to,
// in instance-id order (the engine's order). Most components leave these callbacks out, so a
// pass over this list instead of over every live component, and without a copy of it, is the
// difference between walking a few and walking all of them three or four times a frame.
//
// A walk visits the entries present when it began, in order. A component added meanwhile joins
// when the outermost walk ends; a removed one is not visited after its removal. Main thread only.
class CallbackList {
public:
    void add(Component& component);
    void remove(const Component& component) noexcept;
    void clear() noexcept;

    // call(c) for each entry; after it, an entry for which drop(c) is true leaves the list (its
    // class turned out to leave the callback out).
    template <class Call, class Drop>
    void walk(Call&& call, Drop&& drop);

private:
    struct Entry {
        InstanceId id;
        Component* component;  // null: removed during a walk, gone when it ends
    };
    static bool id_below(const Entry& entry, InstanceId id) noexcept;
    static bool by_id(const Entry& a, const Entry& b) noexcept;
    // After the outermost walk: closes the holes and merges the components that joined.
    void settle();

    std::vector<Entry> entries_;  // by id
    std::vector<Entry> joining_;  // added during a walk, in the order added
    int walking_ = 0;
    bool holes_ = false;
};

template <class Call, class Drop>
void CallbackList::walk(Call&& call, Drop&& drop) {
    ++walking_;
    struct Settle {
        CallbackList& list;
        ~Settle() {
            if (--list.walking_ == 0) list.settle();
        }
    } settle{*this};
    // By index and re-read after each call: entries neither move nor grow during a walk, but a
    // call may remove any of them.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = entries_[i].component;
        if (!c) continue;
        call(*c);
        c = entries_[i].component;
        if (c && drop(*c)) {
            entries_[i].component = nullptr;
            holes_ = true;
        }
    }
}

}  // namespace plat
