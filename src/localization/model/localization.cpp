/*
 * Forwards loads and text lookups to the system held in one process-wide FacadeState, a
 * NullLocalizationSystem until Initialize replaces it. Lookups ask for the current provider on
 * each call. Synchronous loads tell the listeners directly; asynchronous ones pass through
 * AfterLoad to NotifyAfter, which waits for the load, moves to the captured context with ResumeOn,
 * records the outcome and then tells them. The state has no lock, so its users must stay on the
 * main thread.
 */
#include "localization/model/localization.hpp"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "core/log/logs.hpp"
#include "localization/model/null_localization_system.hpp"
#include "platform/async/context.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/threads.hpp"

namespace zarn::localization {
namespace {

using plat::async::detail::ContextRef;

// Scheduler stays empty until Initialize, and AfterLoad takes an empty one as the sign to hand the
// load back unchanged.
struct FacadeState {
    bool Initialized = false;
    std::shared_ptr<ILocalizationSystem> System = std::make_shared<NullLocalizationSystem>();
    ContextRef Scheduler;
    std::vector<LocalizationListenerHandle> Listeners;
    std::string LastLoadFailure;
};

// Never destroyed: texts may be read until the process ends.
FacadeState*& StatePointer() {
    // Built at the first call, so it does not depend on the order in which static objects are
    // initialized. The pointer is returned by reference so that ResetForTests can swap the state.
    static FacadeState* state = new FacadeState();
    return state;
}
FacadeState& State() { return *StatePointer(); }

std::shared_ptr<const ITranslationProvider> Provider() { return State().System->TranslationProvider(); }

// Continues the awaiting coroutine on the context; a context that has shut refuses it, and the
// coroutine then ends canceled.
class ResumeOn {
public:
    explicit ResumeOn(ContextRef context) : _context(std::move(context)) {}

    bool await_ready() const noexcept { return _context.is_current(); }
    bool await_suspend(std::coroutine_handle<> handle) {
        // Once posted, the coroutine may run (and this awaiter go) before we return.
        auto resumer = std::make_shared<plat::async::detail::Resumer>(handle);
        // std::function may copy its target; through the shared pointer the copies hold the same
        // resumer.
        std::function<void()> resume = [resumer] { resumer->resume(); };
        if (_context.try_post(resume)) return true;
        // The context will not run the function, so the coroutine goes on here: returning false
        // resumes it on this thread, where await_resume sees _refused and throws.
        resumer->release();
        _refused = true;
        return false;
    }
    void await_resume() const {
        if (_refused)
            throw plat::OperationCanceledException(
                "The main thread stopped before the localization listeners were told.");
    }

private:
    ContextRef _context;
    bool _refused = false;
};

}  // namespace

bool Localization::IsInitialized() { return State().Initialized; }

void Localization::Initialize(std::shared_ptr<ILocalizationSystem> system) {
    FacadeState& state = State();
    // The checks come before the first change, so a refused call leaves the installed system as it
    // was.
    if (state.Initialized) throw plat::Exception("Localization has already been initialized");
    if (!plat::sys::MainThread::is_current())
        throw plat::Exception("Localization must be initialized on the main thread");
    if (!system) throw plat::ArgumentNullException("system");
    plat::async::Runtime* runtime = plat::async::Runtime::try_current();
    // Without a runtime, the context current at this call takes the notices.
    state.Scheduler = runtime ? ContextRef(&runtime->main()) : ContextRef::current();
    state.System = std::move(system);
    state.Initialized = true;
}

plat::async::Task<> Localization::LoadAsync(plat::async::CancellationToken token) {
    return AfterLoad(State().System->LoadAsync(std::move(token)));
}

void Localization::Load() {
    State().System->Load();
    // Reached only when the load did not throw; a failed synchronous load goes to the caller and
    // the listeners are not told.
    NotifyListeners();
}

plat::async::Task<> Localization::LoadAsync(const plat::Culture* culture, plat::async::CancellationToken token) {
    return AfterLoad(State().System->LoadAsync(culture, std::move(token)));
}

void Localization::Load(const plat::Culture* culture) {
    State().System->Load(culture);
    NotifyListeners();
}

void Localization::Unload() { State().System->Unload(); }

bool Localization::IsRightToLeftText() { return Provider()->IsRightToLeftText(); }

std::shared_ptr<const Translations> Localization::Translations() {
    std::shared_ptr<const ITranslationProvider> provider = Provider();
    const zarn::localization::Translations& table = provider->GetTranslations();
    // The aliasing constructor points at the table but shares ownership of the provider, so the
    // table outlives a language switch while the caller holds it.
    return std::shared_ptr<const zarn::localization::Translations>(std::move(provider), &table);
}

std::optional<plat::Culture> Localization::CurrentCulture() {
    const std::shared_ptr<const ITranslationProvider> provider = Provider();
    // The pointer is valid only as long as the provider, hence the local owner above and the copy
    // returned.
    if (const plat::Culture* culture = provider->Culture()) return *culture;
    return std::nullopt;
}

std::optional<std::vector<plat::Culture>> Localization::AvailableCultures() { return State().System->GetCultures(); }

bool Localization::HasString(const std::string& key) { return Provider()->HasString(key); }

std::string Localization::GetString(const std::string& key) { return Provider()->GetString(key); }

std::string Localization::GetPlural(const std::string& key, std::int32_t number) {
    return Provider()->GetPlural(key, number);
}

void Localization::RegisterListener(LocalizationListenerHandle listener) {
    State().Listeners.push_back(std::move(listener));
}

void Localization::UnregisterListener(const LocalizationListenerHandle& listener) {
    std::vector<LocalizationListenerHandle>& listeners = State().Listeners;
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if (it->SameListener(listener)) {
            // Erasing invalidates the iterator, so the search ends here. With A, B, A in the list,
            // unregistering A leaves B, A; an unknown listener changes nothing.
            listeners.erase(it);
            return;
        }
    }
}

void Localization::NotifyListeners() {
    std::vector<LocalizationListenerHandle>& listeners = State().Listeners;
    // The count is read anew on every step: a listener may register or unregister others.
    for (std::size_t i = 0; i < listeners.size();) {
        // A copy, not a reference: a listener that registers another may make the vector
        // reallocate during Notify.
        const LocalizationListenerHandle entry = listeners[i];
        bool gone = false;
        try {
            gone = !entry.Notify();
        } catch (const plat::MissingObjectException&) {
            gone = true;
        } catch (...) {
            common::Logs::Localization().Warning("A localization listener failed to show its texts again: " +
                                                 plat::type_name_of(std::current_exception()) + ": " +
                                                 plat::message_of(std::current_exception()));
        }
        // The list may have changed during Notify, so the slot is erased only if it still holds
        // this listener. The index then stays put: with B gone from A, B, C at index 1, C moves to
        // 1 and is told next.
        if (gone && i < listeners.size() && listeners[i].SameListener(entry)) {
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

plat::async::Task<> Localization::AfterLoad(plat::async::Task<> load) {
    const ContextRef& scheduler = State().Scheduler;
    // With no context to return to, the caller gets the system's own task, with its failure still
    // in it.
    if (!scheduler) return load;
    return NotifyAfter(std::move(load), scheduler);
}

// The context comes by value, so the coroutine keeps its own copy across its suspensions, whatever
// happens to the state.
plat::async::Task<> Localization::NotifyAfter(plat::async::Task<> load, ContextRef scheduler) {
    std::exception_ptr failure;
    try {
        co_await std::move(load).resume_anywhere();
    } catch (...) {
        // The loaders have logged why; the caller only waits for the listeners to be told.
        failure = std::current_exception();
    }
    // The move to the context happens outside the handler, since co_await is not allowed inside a
    // catch block. After a failed load the listeners are told as well.
    ResumeOn mainThread(std::move(scheduler));
    co_await mainThread;
    // Set before the notices, so a listener asking for LastLoadFailure sees this load's outcome; a
    // success clears the earlier text.
    State().LastLoadFailure = failure ? plat::message_of(failure) : std::string();
    NotifyListeners();
}

std::string Localization::LastLoadFailure() { return State().LastLoadFailure; }

// References obtained from State() before this call dangle afterwards; the new state is
// uninitialized and has no listeners.
void Localization::ResetForTests() {
    FacadeState*& state = StatePointer();
    delete state;
    state = new FacadeState();
}

}  // namespace zarn::localization
