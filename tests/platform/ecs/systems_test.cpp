/*
 * Checks system groups and the injection of their slots. A group holds systems by shared pointer,
 * sorts them into roles by their base classes and calls them in passes: pre-init, init and run in
 * the order added, destroy and post-destroy in reverse. Slots built with a pointer to their system
 * are filled by inject(), which has to come before anything reads them. Small systems that log
 * their calls or use their slots make this visible. The global allocation operators are replaced
 * as well, so that one test can show that repeated frames allocate nothing.
 */
#include "platform/ecs/systems.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/base/errors.hpp"
#include "platform/ecs/inject.hpp"

// Counts heap allocations while a test asks for it.
namespace {
// Off by default, so allocations by the test framework and by set-up code are not counted. Atomic
// because the replaced operators serve every thread of the program.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // The default array form of new calls this operator, so array allocations are counted too.
    // Relaxed order is enough because the counter guards no other data.
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for running out of memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The sized form is replaced together with the plain one, so memory from malloc goes back to free
// whichever form the compiler picks.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace plat::ecs {
namespace {

struct Position {
    float x, y, z;
};
struct Speed {
    float value;
};
struct Dead {
    int unused;
};
struct Shared {
    float speed = 2;
};
struct Config {
    float scale = 3;
};
struct Base {
    virtual ~Base() = default;
};
// Lets the tests offer an object under its base type as well as under its own.
struct Derived : Base {};

using Log = std::vector<std::string>;

// Plays all five roles and logs each call under its name. The log is held by reference, so it has
// to outlive the system.
class Full : public ISystem, public IPreInit, public IInit, public IRun, public IDestroy, public IPostDestroy {
public:
    Full(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    std::string_view system_name() const override { return name_; }
    void pre_init(Systems&) override { log_.push_back(name_ + ".pre_init"); }
    void init(Systems&) override { log_.push_back(name_ + ".init"); }
    void run(Systems&) override { log_.push_back(name_ + ".run"); }
    void destroy(Systems&) override { log_.push_back(name_ + ".destroy"); }
    void post_destroy(Systems&) override { log_.push_back(name_ + ".post_destroy"); }

private:
    std::string name_;
    Log& log_;
};

// Has no pre-init, run or post-destroy, so the log shows whether a group passes over a system
// where it has no role.
class InitDestroy final : public ISystem, public IInit, public IDestroy {
public:
    InitDestroy(std::string name, Log& log, bool fail_destroy = false)
        : name_(std::move(name)), log_(log), fail_destroy_(fail_destroy) {}
    std::string_view system_name() const override { return name_; }
    void init(Systems&) override { log_.push_back(name_ + ".init"); }
    void destroy(Systems&) override {
        // Logs before throwing, so the log shows that the call was made even when it fails.
        log_.push_back(name_ + ".destroy");
        if (fail_destroy_) throw std::runtime_error("destroy failed");
    }

private:
    std::string name_;
    Log& log_;
    bool fail_destroy_;
};

// Has no role at all. It is the empty case for roles and the owner of the slots in the failure
// tests.
class Probe final : public ISystem {
public:
    std::string_view system_name() const override { return "Probe"; }
};

TEST(Systems, RolesRunInPassesAndDestroyGoesBackwards) {
    World world;
    Log log;
    Systems systems(world);
    systems.add(std::make_shared<Full>("A", log))
        .add(std::make_shared<InitDestroy>("B", log))
        .add(std::make_shared<Full>("C", log));

    systems.init();
    // A pass finishes for the whole group before the next begins: C is pre-initialised before A is
    // initialised.
    EXPECT_EQ(log, (Log{"A.pre_init", "C.pre_init", "A.init", "B.init", "C.init"}));
    EXPECT_EQ(systems.run_systems().size(), 2u);
    ASSERT_EQ(systems.all_systems().size(), 3u);
    EXPECT_EQ(systems.all_systems()[1]->system_name(), "B");

    log.clear();
    systems.run();
    systems.run();
    EXPECT_EQ(log, (Log{"A.run", "C.run", "A.run", "C.run"}));

    log.clear();
    systems.destroy();
    // Post-destroy starts only after destroy has gone through the whole group, so C.post_destroy
    // comes after A.destroy.
    EXPECT_EQ(log, (Log{"C.destroy", "B.destroy", "A.destroy", "C.post_destroy", "A.post_destroy"}));
    EXPECT_TRUE(systems.all_systems().empty());
    // A second destroy finds an empty group and calls nothing; the log keeps the five entries of
    // the first.
    systems.destroy();
    EXPECT_EQ(log.size(), 5u);
    EXPECT_THROW(systems.run(), InvalidOperationException);
}

TEST(Systems, ASystemsRolesAreTheBasesItHas) {
    Log log;
    Full full("F", log);
    InitDestroy some("S", log);
    Probe none;
    struct Case {
        ISystem* system;
        ISystem::Roles expected;
    };
    // Pointers are compared, not just tested for null: each must be the address of that base
    // within the system. The braces convert &full to the five bases in the order pre-init, init,
    // run, destroy, post-destroy.
    const Case cases[] = {
        {&full, {&full, &full, &full, &full, &full}},
        {&some, {nullptr, &some, nullptr, &some, nullptr}},
        {&none, {}},
    };
    for (const Case& c : cases) {
        for (int ask = 0; ask < 2; ++ask) {
            const ISystem::Roles& roles = c.system->roles();
            EXPECT_EQ(roles.pre_init, c.expected.pre_init) << c.system->system_name();
            EXPECT_EQ(roles.init, c.expected.init) << c.system->system_name();
            EXPECT_EQ(roles.run, c.expected.run) << c.system->system_name();
            EXPECT_EQ(roles.destroy, c.expected.destroy) << c.system->system_name();
            EXPECT_EQ(roles.post_destroy, c.expected.post_destroy) << c.system->system_name();
        }
    }
}

TEST(Systems, GroupLifecycle) {
    World world;
    Log log;
    Systems systems(world);
    auto a = std::make_shared<Full>("A", log);
    systems.add(a);
    EXPECT_THROW(systems.add(a), ArgumentException);
    EXPECT_THROW(systems.add(nullptr), ArgumentNullException);
    systems.run();  // a run-only group is never initialised
    EXPECT_EQ(log, (Log{"A.run"}));
    // A run() alone closes the group to new systems, even though init() has not been called.
    EXPECT_THROW(systems.add(std::make_shared<Full>("B", log)), InvalidOperationException) << "prepared";
    log.clear();
    // Running first does not block init(), and each init() repeats both passes, so a system in
    // such a group must cope with being initialised again.
    systems.init();
    systems.init();  // a state entered twice
    EXPECT_EQ(log, (Log{"A.pre_init", "A.init", "A.pre_init", "A.init"}));
    systems.destroy();
    EXPECT_THROW(systems.run(), InvalidOperationException);
    EXPECT_THROW(systems.init(), InvalidOperationException);
}

TEST(Systems, OneSystemServesTwoGroups) {
    World world;
    Log log;
    auto shared = std::make_shared<Full>("S", log);
    auto first = std::make_unique<Systems>(world);
    Systems second(world);
    first->add(shared);
    second.add(shared);
    first->init();
    second.init();
    log.clear();
    first->run();
    second.run();
    EXPECT_EQ(log, (Log{"S.run", "S.run"}));

    // This calls destroy on the shared system itself, yet the second group goes on running it.
    // After the two resets below the second group holds the only pointer to it.
    first->destroy();
    first.reset();
    shared.reset();
    ASSERT_EQ(second.all_systems().size(), 1u);
    log.clear();
    second.run();
    EXPECT_EQ(log, (Log{"S.run"})) << "the second group keeps the system alive";
}

TEST(Systems, DestroyReachesEverySystemAndRethrowsTheFirstFailure) {
    World world;
    Log log;
    Systems systems(world);
    systems.add(std::make_shared<InitDestroy>("A", log))
        .add(std::make_shared<InitDestroy>("B", log, true))
        .add(std::make_shared<InitDestroy>("C", log));
    systems.init();
    log.clear();
    // B fails in the middle of the backward pass. A is still destroyed and the group emptied
    // before the exception reaches the caller.
    EXPECT_THROW(systems.destroy(), std::runtime_error);
    EXPECT_EQ(log, (Log{"C.destroy", "B.destroy", "A.destroy"}));
    EXPECT_TRUE(systems.all_systems().empty());
}

class Locker final : public ISystem, public IRun {
public:
    Locker(bool leave_locked) : leave_locked_(leave_locked) {}
    std::string_view system_name() const override { return "Locker"; }
    void run(Systems&) override {
        for (Entity e : *filter_) (void)e;
        filter_->lock();
        if (!leave_locked_) filter_->unlock();
    }

private:
    // Passing this ties the slot to its system, which is how inject() finds it without being
    // handed a list of slots.
    InjectFilter<Inc<Position>> filter_{this};
    bool leave_locked_;
};

TEST(Systems, RunNamesASystemThatLeavesAFilterLocked) {
    // The balanced case shows that locking inside run() is allowed; only a lock still held when
    // the system returns is reported.
    for (const bool leave : {false, true}) {
        World world;
        world.pool<Position>().add(world.new_entity());
        Systems systems(world);
        systems.add(std::make_shared<Locker>(leave));
        systems.inject();
        systems.init();
        if (!leave) {
            EXPECT_NO_THROW(systems.run());
            continue;
        }
        try {
            systems.run();
            ADD_FAILURE() << "no exception";
        } catch (const InvalidOperationException& e) {
            EXPECT_NE(e.message().find("Locker"), std::string::npos) << e.message();
        }
    }
}

TEST(Systems, SharedObjectIsTypeChecked) {
    World world;
    Shared shared;
    Systems typed(world, &shared);
    EXPECT_EQ(typed.shared<Shared>(), &shared);
    // Asking for void skips the type check and gives the bare pointer.
    EXPECT_EQ(typed.shared<void>(), &shared);
    EXPECT_THROW(typed.shared<Config>(), InvalidOperationException);

    // The cast drops the type, so the object can then be read only as void; even its real type is
    // refused.
    Systems untyped(world, static_cast<void*>(&shared));
    EXPECT_EQ(untyped.shared<void>(), &shared);
    EXPECT_THROW(untyped.shared<Shared>(), InvalidOperationException);

    Systems none(world);
    // With no shared object the answer is null, not an exception. An InjectShared slot is stricter
    // and makes inject() throw.
    EXPECT_EQ(none.shared<Shared>(), nullptr);
}

TEST(Systems, WorldsByName) {
    World main_world, ui;
    Systems systems(main_world);
    systems.add_world("ui", ui);
    EXPECT_EQ(systems.world(), &main_world);
    EXPECT_EQ(systems.world("ui"), &ui);
    // An unknown name gives null here, while a slot that names an unknown world makes inject()
    // throw.
    EXPECT_EQ(systems.world("nowhere"), nullptr);
    EXPECT_THROW(systems.add_world("ui", main_world), ArgumentException);
    EXPECT_THROW(systems.add_world("", main_world), ArgumentException);
}

struct UiData {
    World* ui = nullptr;
    Shared* shared = nullptr;
    // Called during injection with the group itself, so one slot can gather several values from
    // it.
    void fill(Systems& systems) {
        ui = systems.world("ui");
        shared = systems.shared<Shared>();
    }
};

class Mover final : public ISystem, public IInit, public IRun {
public:
    std::string_view system_name() const override { return "Mover"; }
    void init(Systems&) override { EXPECT_EQ(&world_->pool<Position>(), &*positions_) << "injected before init"; }
    void run(Systems&) override {
        // Adds 2 * 3 = 6 to z per run with the default speed and scale.
        for (Entity e : *moving_) positions_->get(e).z += shared_->speed * config_->scale;
    }

    InjectWorld world_{this};
    InjectWorld ui_{this, "ui"};
    InjectPool<Position> positions_{this};
    InjectPool<Position> ui_positions_{this, "ui"};
    InjectFilter<Inc<Position, Speed>, Exc<Dead>> moving_{this};
    InjectFilter<Inc<Position>> ui_all_{this, "ui"};
    InjectShared<Shared> shared_{this};
    InjectCustom<Config> config_{this};
    InjectCustom<Base> base_{this};
    InjectData<UiData> data_{this};
};

TEST(Inject, FillsEverySlotKind) {
    World main_world, ui;
    Shared shared;
    Config config;
    Derived derived;
    auto mover = std::make_shared<Mover>();
    Systems systems(main_world, &shared);
    systems.add_world("ui", ui).add(mover);
    // Custom objects are found again by exact type. derived is entered as Base because the slot
    // asks for Base; entered under its own type it would not be found.
    systems.inject({custom(config), custom<Base>(derived)});

    EXPECT_EQ(&*mover->world_, &main_world);
    EXPECT_EQ(&*mover->ui_, &ui);
    EXPECT_EQ(&*mover->positions_, &main_world.pool<Position>());
    EXPECT_EQ(&*mover->ui_positions_, &ui.pool<Position>());
    // The mask lists its types in another order than the slot does, but equal masks share one
    // filter, so the addresses match.
    EXPECT_EQ(&*mover->moving_, &main_world.filter(Mask().exc<Dead>().inc<Speed, Position>()));
    EXPECT_EQ(&*mover->ui_all_, &ui.filter(Mask().inc<Position>()));
    EXPECT_EQ(&*mover->shared_, &shared);
    EXPECT_EQ(&*mover->config_, &config);
    EXPECT_EQ(&*mover->base_, static_cast<Base*>(&derived));
    EXPECT_EQ(mover->data_->ui, &ui);
    EXPECT_EQ(mover->data_->shared, &shared);

    const Entity moving = main_world.new_entity();
    main_world.pool<Position>().add(moving);
    main_world.pool<Speed>().add(moving);
    // Has everything the moving filter includes plus Dead, so its z must stay at zero.
    const Entity dead = main_world.new_entity();
    main_world.pool<Position>().add(dead);
    main_world.pool<Speed>().add(dead);
    main_world.pool<Dead>().add(dead);
    systems.init();
    systems.run();
    EXPECT_EQ(main_world.pool<Position>().get(moving).z, 6.0f);
    EXPECT_EQ(main_world.pool<Position>().get(dead).z, 0.0f);
}

TEST(Inject, FailuresNameTheSystemAndWhatIsMissing) {
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* message_part;
    };
    // Each case must throw with a message that holds both the owner's name and the part given
    // here, so that a failure can be traced to one slot of one system.
    const Case cases[] = {
        {"missing custom",
         [] {
             World w;
             auto probe = std::make_shared<Probe>();
             Systems s(w);
             s.add(probe);
             // A slot need not be a member of its system. It ties itself to probe when
             // constructed, so it has to exist before inject() is called.
             InjectCustom<Config> slot{probe.get()};
             s.inject();
         },
         "Config"},
        {"custom under another type is not an exact match",
         [] {
             World w;
             Derived derived;
             auto probe = std::make_shared<Probe>();
             Systems s(w);
             s.add(probe);
             InjectCustom<Base> slot{probe.get()};
             // custom(derived) is entered as Derived, and the search for Base does not consider
             // derived types.
             s.inject({custom(derived)});
         },
         "Base"},
        {"unknown world",
         [] {
             World w;
             auto probe = std::make_shared<Probe>();
             Systems s(w);
             s.add(probe);
             InjectPool<Position> slot{probe.get(), "nowhere"};
             s.inject();
         },
         "nowhere"},
        {"shared of another type",
         [] {
             World w;
             Config config;
             auto probe = std::make_shared<Probe>();
             Systems s(w, &config);
             s.add(probe);
             InjectShared<Shared> slot{probe.get()};
             s.inject();
         },
         "Shared"},
        {"no shared object",
         [] {
             World w;
             auto probe = std::make_shared<Probe>();
             Systems s(w);
             s.add(probe);
             InjectShared<Shared> slot{probe.get()};
             s.inject();
         },
         "Shared"},
        {"slot read before injection",
         [] {
             auto probe = std::make_shared<Probe>();
             // No group is needed here: the slot knows its owner from the constructor and can name
             // it when read too early.
             InjectPool<Position> slot{probe.get()};
             (void)slot->count();
         },
         "InjectPool<"},
        {"data read before injection",
         [] {
             auto probe = std::make_shared<Probe>();
             InjectData<UiData> slot{probe.get()};
             (void)slot->ui;
         },
         "InjectData<"},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const InvalidOperationException& e) {
            EXPECT_NE(e.message().find("Probe"), std::string::npos) << c.name << ": " << e.message();
            EXPECT_NE(e.message().find(c.message_part), std::string::npos) << c.name << ": " << e.message();
        }
    }
    World w;
    Config a, b;
    Systems s(w);
    // Two objects of one type would leave a slot no way to choose between them, so the call is
    // refused even with no system in the group.
    EXPECT_THROW(s.inject({custom(a), custom(b)}), ArgumentException);
}

// One frame of work that ends with the same members it began with: movers are advanced, a quarter
// of them leave through Dead and come back, and one entity is made and deleted. Pools and lists
// therefore need no more room from frame to frame.
class Churn final : public ISystem, public IRun {
public:
    std::string_view system_name() const override { return "Churn"; }
    void run(Systems&) override {
        for (Entity e : *moving_) {
            positions_->get(e).x += speed_->get(e).value;
            // The loop holds a lock on moving_, so entities marked Dead leave that filter only
            // after it and each is still moved once.
            if (e % 4 == 0) dead_->add(e);
        }
        // dead_filter_ keeps its list until this loop ends, so removing Dead inside it skips
        // nobody. The entities rejoin moving_ at its end, which changes the order but not the
        // membership.
        for (Entity e : *dead_filter_) dead_->del(e);
        // From the second frame on this finds an existing filter by a mask built on the spot,
        // which must not allocate either. Entity 0 was first when the filter was filled and never
        // loses Position or Speed, so it stays in front.
        if (world_->filter(Mask().inc<Speed>().inc<Position>()).first() != 0) throw std::logic_error("first");
        // Its id is freed again below and comes back in the next frame, so the number of ids stops
        // growing after the first.
        const Entity spawned = world_->new_entity();
        positions_->add(spawned);
        world_->del_entity(spawned);
    }

private:
    InjectWorld world_{this};
    InjectPool<Position> positions_{this};
    InjectPool<Speed> speed_{this};
    InjectPool<Dead> dead_{this};
    InjectFilter<Inc<Position, Speed>, Exc<Dead>> moving_{this};
    InjectFilter<Inc<Dead>> dead_filter_{this};
};

TEST(Systems, SteadyFramesDoNotAllocate) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        const Entity e = world.new_entity();
        world.pool<Position>().add(e);
        world.pool<Speed>().add(e).value = 1;
    }
    Systems systems(world);
    systems.add(std::make_shared<Churn>());
    systems.inject();
    systems.init();
    systems.run();  // warms pools and filters up to their working size
    g_allocations = 0;
    // Counting starts after the warm-up and stops before the assertions, which may allocate on
    // their own.
    g_counting = true;
    for (int frame = 0; frame < 10; ++frame) systems.run();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    // One warm-up frame and ten counted ones at speed 1 make 11. Entity 0 is among those marked
    // Dead in each frame, so this also shows that leaving and rejoining costs no move.
    EXPECT_EQ(world.pool<Position>().get(0).x, 11.0f);
}

}  // namespace
}  // namespace plat::ecs
