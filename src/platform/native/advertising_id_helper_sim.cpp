/*
 * Simulates an asynchronous Java helper: install registers the class, construct hands out
 * instances, and a valid request on an instance starts a thread that passes the answer to the
 * callback. Class, instances and threads share one AdvertisingIdCore, whose mutex guards the
 * answer, the thread list and the counters. Tests set the answer before the request is made, then
 * use wait_answered to learn that the callbacks have run.
 */
#include "platform/native/advertising_id_helper_sim.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/engine_player.hpp"
#include "platform/native/java_object.hpp"
#include "platform/native/native_runtime.hpp"

namespace plat::native {

using Sim = AdvertisingIdHelperSim;

// Shared by the class and its instances; the answering threads keep it alive, and whoever
// releases it last joins the threads (a thread that releases it itself is left to end).
struct AdvertisingIdCore {
    std::mutex mu;
    std::condition_variable cv;
    Sim::Answer answer;
    // Finished threads stay in this list until the helper or the core is destroyed; nothing prunes
    // it earlier.
    std::vector<std::thread> threads;
    int created = 0, requested = 0, answered = 0;

    // A std::thread destroyed while joinable terminates the process, so each one left is joined or
    // detached. A thread cannot join itself, hence the id check.
    ~AdvertisingIdCore() {
        for (std::thread& t : threads) {
            if (!t.joinable()) continue;
            if (t.get_id() == std::this_thread::get_id()) t.detach();
            else t.join();
        }
    }

    // An exception escaping a thread function would terminate the process, so a failing callback
    // is logged here instead. The request still counts as answered afterwards.
    static void deliver(const JavaObjectRef& callback, const Sim::Answer& answer) noexcept {
        try {
            callback->call(Sim::kCallbackMethod, {JavaValue(answer.AdvertisingId), JavaValue(answer.TrackingEnabled),
                                                  JavaValue(answer.ErrorMsg)});
        } catch (const std::exception& e) {
            ConsoleSink::instance().write(
                LogSeverity::Error, "native",
                "AdvertisingIdHelper: the callback failed: " + type_name_of(e) + ": " + e.what());
        } catch (...) {
            ConsoleSink::instance().write(LogSeverity::Error, "native", "AdvertisingIdHelper: the callback failed.");
        }
    }
};

namespace {

[[noreturn]] void no_method(std::string_view method) {
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(Sim::kClassName) + "." + std::string(method));
}

class AdvertisingIdHelperInstance final : public JavaObject {
public:
    explicit AdvertisingIdHelperInstance(std::shared_ptr<AdvertisingIdCore> core) : core_(std::move(core)) {}

    std::string_view class_name() const override { return Sim::kClassName; }

    JavaValue call(std::string_view method, const JavaArgs& args) override {
        if (method != "RequestAdvertisingIdentifierAsync") no_method(method);
        // A wrong argument count leaves both references null, so it ends in the same
        // IllegalArgumentException as a null or wrongly typed object. A string or number in either
        // place fails earlier, in as_object, with a ClassCastException.
        JavaObjectRef context = args.size() == 2 ? as_object(args[0]) : nullptr;
        JavaObjectRef callback = args.size() == 2 ? as_object(args[1]) : nullptr;
        if (!context || context->class_name() != EnginePlayerClass::kContextClass || !callback ||
            callback->class_name() != Sim::kCallbackInterface)
            throw JavaException("java.lang.IllegalArgumentException: RequestAdvertisingIdentifierAsync takes a " +
                                std::string(EnginePlayerClass::kContextClass) + " and a " +
                                std::string(Sim::kCallbackInterface));
        std::lock_guard lock(core_->mu);
        ++core_->requested;
        // The answer is copied while the lock is held, so a later set_answer does not alter a
        // request already made. The callback runs before the thread takes the lock, which lets it
        // call back into the helper, even to make another request, without deadlocking.
        core_->threads.emplace_back([core = core_, callback = std::move(callback), answer = core_->answer] {
            AdvertisingIdCore::deliver(callback, answer);
            std::lock_guard done(core->mu);
            ++core->answered;
            core->cv.notify_all();
        });
        return {};
    }

private:
    std::shared_ptr<AdvertisingIdCore> core_;
};

}  // namespace

Sim& Sim::install(Engine& engine) { return NativeRuntime::of(engine).install<Sim>(std::string(kClassName)); }

Sim* Sim::find(Engine& engine) { return NativeRuntime::of(engine).find<Sim>(kClassName); }

Sim::AdvertisingIdHelperSim() : core_(std::make_shared<AdvertisingIdCore>()) {}

Sim::~AdvertisingIdHelperSim() {
    std::vector<std::thread> threads;
    {
        // The threads are moved out under the lock but joined after it is released: each needs the
        // same mutex to count its answer, so joining with it held would deadlock.
        std::lock_guard lock(core_->mu);
        threads.swap(core_->threads);
    }
    for (std::thread& t : threads)
        if (t.joinable()) t.join();
}

JavaValue Sim::call_static(std::string_view method, const JavaArgs& /*args*/) { no_method(method); }

JavaObjectRef Sim::construct(const JavaArgs& args) {
    if (!args.empty()) throw JavaException("java.lang.NoSuchMethodError: " + std::string(kClassName) + ".<init>");
    std::lock_guard lock(core_->mu);
    ++core_->created;
    return std::make_shared<AdvertisingIdHelperInstance>(core_);
}

void Sim::set_answer(Answer answer) {
    std::lock_guard lock(core_->mu);
    core_->answer = std::move(answer);
}

bool Sim::wait_answered(std::chrono::milliseconds timeout) {
    std::unique_lock lock(core_->mu);
    // The target is fixed on entry: with 3 requests made and 2 answered it is 3, and a fourth made
    // during the wait does not raise it. With no requests, 0 >= 0 returns true at once.
    const int target = core_->requested;
    return core_->cv.wait_for(lock, timeout, [&] { return core_->answered >= target; });
}

int Sim::instances_created() const {
    std::lock_guard lock(core_->mu);
    return core_->created;
}

int Sim::requests() const {
    std::lock_guard lock(core_->mu);
    return core_->requested;
}

}  // namespace plat::native
