/*
 * Simulates a Java-style helper that reports network statuses to a callback, with one thread per
 * instance. CreateInstance makes an instance, report() queues a status on the running ones, and
 * the instance's thread takes it off the queue and calls the callback. Counts of posted and
 * delivered reports tell a waiter when its reports are through. Where both locks are held, the
 * helper's is taken before the instance's, and callbacks run under neither.
 */
#include "platform/native/network_connection_helper_sim.hpp"

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/java_object.hpp"
#include "platform/native/native_runtime.hpp"

namespace plat::native {

using Sim = NetworkConnectionHelperSim;

namespace {

// What a helper instance's thread works on; the thread keeps it alive, so an instance released
// from inside its own callback leaves the thread nothing freed to touch.
struct HelperCore {
    explicit HelperCore(JavaObjectRef callback) : callback(std::move(callback)) {}

    JavaObjectRef callback;
    std::mutex mu;
    std::condition_variable cv;
    std::deque<int> queue;
    // Running totals that are never reset, so a waiter can compare them without knowing which
    // reports are in the queue.
    std::size_t posted = 0, delivered = 0;
    bool stopping = false;

    void run() {
        std::unique_lock lock(mu);
        while (true) {
            cv.wait(lock, [&] { return stopping || !queue.empty(); });
            // Stopping is checked before the queue, so a stopped thread delivers nothing more.
            if (stopping) return;
            const int status = queue.front();
            queue.pop_front();
            // The callback runs unlocked, so it can post to its own instance or shut it down
            // without deadlocking on mu.
            lock.unlock();
            deliver(status);
            lock.lock();
            // Counted only after the callback has returned, so a waiter that wakes up sees the
            // callback's effects.
            ++delivered;
            cv.notify_all();
        }
    }

    // Catches everything, because an exception that left the thread's function would end the
    // process. A failed callback still counts as delivered.
    void deliver(int status) noexcept {
        try {
            callback->call(Sim::kCallbackMethod, {JavaValue(std::int32_t{status})});
        } catch (const std::exception& e) {
            ConsoleSink::instance().write(
                LogSeverity::Error, "native",
                "NetworkConnectionHelper: the status callback failed: " + type_name_of(e) + ": " + e.what());
        } catch (...) {
            ConsoleSink::instance().write(LogSeverity::Error, "native",
                                          "NetworkConnectionHelper: the status callback failed.");
        }
    }
};

}  // namespace

// One helper instance: reports the statuses queued for it, in order, on its own thread.
class NetworkHelperInstance final : public JavaObject {
public:
    explicit NetworkHelperInstance(JavaObjectRef callback) : core_(std::make_shared<HelperCore>(std::move(callback))) {
        // The thread captures the core and not this, so it can finish its loop after a detach,
        // when the instance is gone.
        thread_ = std::thread([core = core_] { core->run(); });
    }
    ~NetworkHelperInstance() override {
        shut_down();
        if (thread_.joinable()) thread_.detach();  // only when released on its own thread
    }

    std::string_view class_name() const override { return Sim::kClassName; }

    JavaValue call(std::string_view method, const JavaArgs& args) override {
        if (method == "ShutDown" && args.empty()) {
            shut_down();
            return {};
        }
        throw JavaException("java.lang.NoSuchMethodError: " + std::string(Sim::kClassName) + "." + std::string(method));
    }

    bool post(int status) {
        std::lock_guard lock(core_->mu);
        if (core_->stopping) return false;
        core_->queue.push_back(status);
        ++core_->posted;
        core_->cv.notify_all();
        return true;
    }

    // Until what was posted so far has been delivered (or the instance stopped); false after the
    // deadline.
    bool wait_delivered(std::optional<std::chrono::steady_clock::time_point> deadline) {
        std::unique_lock lock(core_->mu);
        // The target is fixed on entry, so later reports do not prolong the wait: with 3 posted
        // and 2 delivered it ends at 3, even if a fourth is queued meanwhile. Stopping ends it
        // too, since dropped reports never count as delivered.
        const std::size_t target = core_->posted;
        auto done = [&] { return core_->delivered >= target || core_->stopping; };
        if (!deadline) {
            core_->cv.wait(lock, done);
            return true;
        }
        return core_->cv.wait_until(lock, *deadline, done);
    }

    bool running() const {
        std::lock_guard lock(core_->mu);
        return !core_->stopping;
    }

    // Once it returns (called from any other thread) no callback runs any more; reports not yet
    // delivered are dropped.
    void shut_down() {
        {
            std::lock_guard lock(core_->mu);
            core_->stopping = true;
            core_->queue.clear();
            core_->cv.notify_all();
        }
        // Joins after the lock is released, because the thread needs mu to leave its loop. A
        // thread cannot join itself: when the callback itself calls ShutDown, the loop sees
        // stopping after the callback returns and ends by then.
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    }

private:
    std::shared_ptr<HelperCore> core_;
    std::thread thread_;
};

Sim& Sim::install(Engine& engine) { return NativeRuntime::of(engine).install<Sim>(std::string(kClassName)); }

Sim* Sim::find(Engine& engine) { return NativeRuntime::of(engine).find<Sim>(kClassName); }

Sim::NetworkConnectionHelperSim() = default;

Sim::~NetworkConnectionHelperSim() {
    // Callers may still hold references to the instances, so clearing the list alone would not
    // stop their threads.
    for (auto& instance : instances_) instance->shut_down();
}

JavaValue Sim::call_static(std::string_view method, const JavaArgs& args) {
    if (method != "CreateInstance")
        throw JavaException("java.lang.NoSuchMethodError: " + std::string(kClassName) + "." + std::string(method));
    // A wrong number of arguments becomes a null callback and so fails with the same error as a
    // wrong one.
    JavaObjectRef callback = args.size() == 1 ? as_object(args[0]) : nullptr;
    if (!callback || callback->class_name() != kCallbackInterface)
        throw JavaException("java.lang.IllegalArgumentException: CreateInstance takes one " +
                            std::string(kCallbackInterface));
    auto instance = std::make_shared<NetworkHelperInstance>(std::move(callback));
    std::optional<int> initial;
    {
        // Reading the initial status and listing the instance under one lock means a report() that
        // follows reaches the new instance.
        std::lock_guard lock(mu_);
        initial = initial_status_;
        instances_.push_back(instance);
        ++created_;
    }
    // Waits without holding mu_, so the callback may use the helper's controls. There is no
    // deadline: a callback that never returns blocks CreateInstance.
    if (initial && instance->post(*initial)) instance->wait_delivered(std::nullopt);
    return JavaObjectRef(instance);
}

void Sim::set_initial_status(std::optional<int> status) {
    std::lock_guard lock(mu_);
    initial_status_ = status;
}

bool Sim::report(int status) {
    std::lock_guard lock(mu_);
    bool any = false;
    // post stands first in the ||, so that the remaining instances get the status after one has
    // accepted it.
    for (auto& instance : instances_) any = instance->post(status) || any;
    return any;
}

bool Sim::wait_delivered(std::chrono::milliseconds timeout) {
    std::vector<std::shared_ptr<NetworkHelperInstance>> instances;
    {
        std::lock_guard lock(mu_);
        // Waits on a copy, so that callbacks still under way can take mu_.
        instances = instances_;
    }
    // One deadline serves all instances, so the timeout bounds the whole wait and not each
    // instance's share.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool all = true;
    for (auto& instance : instances) all = instance->wait_delivered(deadline) && all;
    return all;
}

int Sim::instances_created() const {
    std::lock_guard lock(mu_);
    return created_;
}

bool Sim::is_running() const {
    std::lock_guard lock(mu_);
    // Instances stay listed after their shutdown, so each is asked whether it still runs.
    for (const auto& instance : instances_)
        if (instance->running()) return true;
    return false;
}

}  // namespace plat::native
