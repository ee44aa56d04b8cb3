#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plat {

class Animator;
struct AnimatorStateInfo;

// Behaviour attached to a state of a controller: the animator calls it when the state is
// entered, on every evaluation while the state plays (also the one it was entered in) and when
// it is left, the old state's exit before the new state's enter. Each animator plays its own
// copies, so a behaviour may keep state of its own. Register a kind as
//     registry.polymorphic<StateBehaviour, MyBehaviour>("MyBehaviour");
// and derive it from StateBehaviourOf<MyBehaviour>.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual std::unique_ptr<StateBehaviour> clone() const = 0;

    virtual void on_state_enter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void on_state_update(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void on_state_exit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

    // What the content check reports about an animator whose controller carries this behaviour
    // (for instance a component the behaviour needs beside the animator).
    virtual void check_animator(const Animator& /*animator*/, std::vector<std::string>& /*problems*/) const {}
};

template <class Self>
class StateBehaviourOf : public StateBehaviour {
public:
    std::unique_ptr<StateBehaviour> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

// A state's behaviours; copies are deep.
struct StateBehaviours {
    std::vector<std::unique_ptr<StateBehaviour>> items;

    StateBehaviours() = default;
    StateBehaviours(const StateBehaviours& other) { *this = other; }
    StateBehaviours& operator=(const StateBehaviours& other) {
        if (this == &other) return *this;
        items.clear();
        for (const auto& b : other.items)
            if (b) items.push_back(b->clone());
        return *this;
    }
    StateBehaviours(StateBehaviours&&) noexcept = default;
    StateBehaviours& operator=(StateBehaviours&&) noexcept = default;
};

}  // namespace plat
