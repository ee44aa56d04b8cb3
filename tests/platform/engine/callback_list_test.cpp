/*
 * Checks the order in which a callback list visits components and which edits show up in which
 * walk. A fixture owns six components, and its walk helper turns one pass over the list into a
 * vector of visited indices. The first test edits the list between walks. The second runs a table
 * of edits made from inside a walk, then compares that walk and the one after it with the expected
 * indices.
 */
#include "platform/engine/callback_list.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat::testing {
namespace {

struct Plain : Component {};

// Components 0..n-1 of one detached object, so that their instance ids rise with the index.
class CallbackListTest : public ::testing::Test {
protected:
    CallbackListTest() : holder_(SceneObject::create_detached("holder")) {
        for (int i = 0; i < 6; ++i) items_.push_back(&holder_->add_component<Plain>());
    }

    // Gives -1 for a component that is not one of the six, so a stray visit shows as -1 in the
    // result.
    int index_of(const Component& c) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == &c) return static_cast<int>(i);
        return -1;
    }
    // One walk: the indices visited; at(i) runs right after i is visited; drops are left out.
    std::vector<int> walk(const std::function<void(int)>& at = {}, const std::vector<int>& drops = {}) {
        std::vector<int> seen;
        list.walk(
            [&](Component& c) {
                // Recorded before the action runs, so an entry that removes itself still counts as
                // visited.
                seen.push_back(index_of(c));
                if (at) at(index_of(c));
            },
            [&](const Component& c) {
                // Returning true drops the entry from the list, not from this walk: with drops {1,
                // 3} the walk still sees 0 to 3 and the next one sees {0, 2}.
                for (int d : drops)
                    if (items_[static_cast<std::size_t>(d)] == &c) return true;
                return false;
            });
        return seen;
    }
    Component& item(int i) { return *items_[static_cast<std::size_t>(i)]; }

    CallbackList list;

private:
    std::unique_ptr<SceneObject> holder_;
    std::vector<Component*> items_;
};

TEST_F(CallbackListTest, WalksInInstanceIdOrderWhateverTheOrderOfAdding) {
    // Item 3 is added twice; seven adds must give six visits.
    for (int i : {3, 0, 5, 1, 4, 2, 3}) list.add(item(i));
    EXPECT_EQ(walk(), (std::vector<int>{0, 1, 2, 3, 4, 5})) << "each once, by id";
    list.remove(item(4));
    // Removing an entry that is already gone must change nothing.
    list.remove(item(4));
    EXPECT_EQ(walk(), (std::vector<int>{0, 1, 2, 3, 5}));
    list.clear();
    EXPECT_EQ(walk(), std::vector<int>{});
}

// Changes made while a walk runs: what that walk still visits, and what the next one does.
TEST_F(CallbackListTest, ChangesDuringAWalkShowInTheRightWalk) {
    struct Case {
        const char* name;
        std::vector<int> before;
        std::function<void(CallbackList&, int visited, std::function<Component&(int)> item)> at;
        std::vector<int> drops;
        std::vector<int> this_walk, next_walk;
    };
    const Case cases[] = {
        {"added after the end joins the next walk",
         {0, 2},
         [](CallbackList& l, int v, auto item) {
             if (v == 0) l.add(item(5));
         },
         {},
         {0, 2},
         {0, 2, 5}},
        {"added before the entry being visited joins the next walk in id order",
         {1, 4},
         [](CallbackList& l, int v, auto item) {
             if (v == 4) {
                 // Both new entries sort before 4, the one being visited, so this walk stays {1,
                 // 4}.
                 l.add(item(2));
                 l.add(item(0));
             }
         },
         {},
         {1, 4},
         {0, 1, 2, 4}},
        {"removed ahead of the walk is not visited",
         {0, 1, 2, 3},
         [](CallbackList& l, int v, auto item) {
             if (v == 1) l.remove(item(3));
         },
         {},
         {0, 1, 2},
         {0, 1, 2}},
        {"the entry being visited removes itself",
         {0, 1, 2},
         [](CallbackList& l, int v, auto item) {
             if (v == 1) l.remove(item(1));
         },
         {},
         {0, 1, 2},
         {0, 2}},
        {"added and removed in the same walk never shows",
         {0, 1},
         [](CallbackList& l, int v, auto item) {
             if (v == 0) l.add(item(4));
             if (v == 1) l.remove(item(4));
         },
         {},
         {0, 1},
         {0, 1}},
        {"entries the walk drops are left out of the next one", {0, 1, 2, 3}, {}, {1, 3}, {0, 1, 2, 3}, {0, 2}},
        {"a walk inside a walk changes nothing until the outer one ends",
         {0, 3},
         [](CallbackList& l, int v, auto item) {
             if (v != 0) return;
             // Item 1 may be added on several inner visits, yet it must appear once, and only
             // after the outer walk.
             l.walk([&](Component&) { l.add(item(1)); }, [](const Component&) { return false; });
         },
         {},
         {0, 3},
         {0, 1, 3}},
    };
    for (const Case& k : cases) {
        list.clear();
        for (int i : k.before) list.add(item(i));
        const auto at = [&](int v) {
            // The row that only drops entries has no action, and calling an empty std::function
            // would throw.
            if (k.at) k.at(list, v, [this](int i) -> Component& { return item(i); });
        };
        EXPECT_EQ(walk(at, k.drops), k.this_walk) << k.name;
        // Runs without edits or drops, on the list as the first walk left it.
        EXPECT_EQ(walk(), k.next_walk) << k.name;
    }
}

}  // namespace
}  // namespace plat::testing
