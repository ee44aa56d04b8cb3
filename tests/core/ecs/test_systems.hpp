/*
 * Provides base classes whose role methods do nothing but append "<ClassName>.<role>" to a trace
 * shared by the systems of a test, so that a test can compare the order of calls as a list of
 * strings. A concrete system passes itself as the template argument and supplies a static
 * ClassName.
 */
#pragma once

// Small systems for the builder and state-machine tests: each records its role calls.
#include <memory>
#include <string>
#include <vector>

#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/async/task.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::common::testing {

using Trace = std::vector<std::string>;

template <class Self>
class Traced : public EcsSystem<Self> {
public:
    explicit Traced(Trace* trace = nullptr) : trace_(trace) {}

protected:
    // Without a trace the call is dropped, so a system can be default constructed when its calls
    // are of no interest.
    void Note(const char* role) const {
        if (trace_) trace_->push_back(std::string(Self::ClassName) + "." + role);
    }

private:
    // Not owned: the trace must outlive each system that writes to it.
    Trace* trace_;
};

// Runs only.
template <class Self>
class RunOnly : public Traced<Self>, public plat::ecs::IRun {
public:
    using Traced<Self>::Traced;
    void run(plat::ecs::Systems&) override { this->Note("run"); }
};

// Takes every role.
template <class Self>
class EveryRole : public Traced<Self>,
                  public plat::ecs::IPreInit,
                  public plat::ecs::IInit,
                  public plat::ecs::IRun,
                  public plat::ecs::IDestroy,
                  public plat::ecs::IPostDestroy,
                  public IEcsLoadSystem,
                  public IEcsDefocusSystem {
public:
    using Traced<Self>::Traced;
    void pre_init(plat::ecs::Systems&) override { this->Note("pre_init"); }
    void init(plat::ecs::Systems&) override { this->Note("init"); }
    void run(plat::ecs::Systems&) override { this->Note("run"); }
    void destroy(plat::ecs::Systems&) override { this->Note("destroy"); }
    void post_destroy(plat::ecs::Systems&) override { this->Note("post_destroy"); }
    // Returns an already completed task, so loading never waits unless a derived class overrides
    // this.
    plat::async::Task<> Load(plat::ecs::Systems&) override {
        this->Note("load");
        return plat::async::completed();
    }
    void Defocus(plat::ecs::Systems&) override { this->Note("defocus"); }
};

}  // namespace zarn::common::testing
