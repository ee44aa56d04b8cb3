/*
 * Keeps typed values by key in a storage, with a cache in memory in front of it. A read asks the
 * cache, then opens and parses the stored stream and caches the result; when that fails it logs as
 * needed and gives the fallback. A write changes the cache, serializes into a buffer and hands
 * that to the storage. The mutex guards the cache alone and is not held during storage calls, so a
 * read and a write of one key can overlap; Remember settles which value stands.
 */
#include "backend/citadel/default_state_manager.hpp"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "backend/model/citadel/citadel_exception.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;

struct DefaultStateManager::Core {
    Core(common::Log logger, std::shared_ptr<tubeway2::IStorage> storage)
        : Logger(std::move(logger)), Storage(std::move(storage)) {}

    common::Log Logger;
    std::shared_ptr<tubeway2::IStorage> Storage;
    std::mutex Mutex;
    std::map<std::string, std::any, std::less<>> Cache;

    // The cached value by the type rule (the fallback for another type); none when not cached.
    std::optional<std::any> Cached(const std::string& key, const std::any& fallback, const StateCodec& codec) {
        std::lock_guard lock(Mutex);
        const auto found = Cache.find(key);
        if (found == Cache.end()) return std::nullopt;
        // A value cached as int and asked for with a codec for std::string gives the fallback. The
        // entry itself stays, so a later read as int still finds it.
        return std::type_index(found->second.type()) == codec.Type ? found->second : fallback;
    }

    // Keeps what was read unless a write got there first; what is cached then answers.
    std::any Remember(const std::string& key, std::any value, const std::any& fallback, const StateCodec& codec) {
        std::lock_guard lock(Mutex);
        // try_emplace does not replace an entry. If the file gave 3 while a write cached 7 in the
        // meantime, 7 stays and is returned; overwriting would bring back the old value.
        const auto [at, added] = Cache.try_emplace(key, std::move(value));
        return std::type_index(at->second.type()) == codec.Type ? at->second : fallback;
    }

    // The value of the stream, or the fallback for the document null.
    std::any Parse(const std::string& key, plat::Stream& stream, const std::any& fallback, const StateCodec& codec) {
        std::any value = codec.Read(stream);
        stream.close();
        // The fallback is not cached: the next read opens the file again and may bring a different
        // fallback.
        if (!value.has_value()) return fallback;
        return Remember(key, std::move(value), fallback, codec);
    }

    // What a failed read gives.
    std::any Failed(const std::string& key, const std::exception_ptr& failure, const std::any& fallback) const {
        // Rethrown only to sort it by type. A missing file is the normal state of a key never
        // written and is not logged, bad JSON gives a warning, and the rest is logged as an error
        // with its exception.
        try {
            std::rethrow_exception(failure);
        } catch (const plat::FileNotFoundException&) {
        } catch (const ParsingException&) {
            Logger.Warning("Configuration file is not valid json: " + key + ", returning fallback");
        } catch (...) {
            Logger.Error("Error reading configuration: " + key + ", returning fallback");
            Logger.Exception(failure);
        }
        return fallback;
    }
};

namespace {

// Keeps the buffer and the storage until the storage has consumed the one.
Task<> WriteBuffered(Task<> write, std::shared_ptr<plat::MemoryStream>, std::shared_ptr<tubeway2::IStorage>) {
    // The unnamed parameters are held by value in the coroutine frame until this await ends.
    // WriteValue has returned by then, and its own pointers are gone.
    co_await std::move(write);
}

}  // namespace

DefaultStateManager::DefaultStateManager(common::Log logger, std::shared_ptr<tubeway2::IStorage> storage)
    : _core(std::make_shared<Core>(std::move(logger), std::move(storage))) {
    if (!_core->Storage) throw plat::ArgumentNullException("storage");
}

std::any DefaultStateManager::ReadValue(std::string key, std::any fallback, const StateCodec& codec) {
    if (std::optional<std::any> cached = _core->Cached(key, fallback, codec)) return std::move(*cached);
    try {
        const std::unique_ptr<plat::Stream> stream = _core->Storage->ReadStream(key);
        // Parsed inside the try, so a malformed file also ends in the fallback and not in an
        // exception to the caller.
        return _core->Parse(key, *stream, fallback, codec);
    } catch (...) {
        return _core->Failed(key, std::current_exception(), fallback);
    }
}

Task<std::any> DefaultStateManager::ReadValue(std::string key, std::any fallback, const StateCodec& codec,
                                              CancellationToken token) {
    // The static coroutine holds the core itself and does not use this object. The codec stays a
    // reference, so it has to outlive the task.
    return ReadAsync(_core, std::move(key), std::move(fallback), codec, std::move(token));
}

Task<std::any> DefaultStateManager::ReadAsync(std::shared_ptr<Core> core, std::string key, std::any fallback,
                                              const StateCodec& codec, CancellationToken token) {
    if (std::optional<std::any> cached = core->Cached(key, fallback, codec)) co_return std::move(*cached);
    std::exception_ptr failure;
    try {
        Task<std::unique_ptr<plat::Stream>> opening = core->Storage->ReadStream(key, token);
        std::unique_ptr<plat::Stream> stream = co_await std::move(opening);
        // An empty file gets its own warning and does not reach the parser. The length is asked
        // only of streams that can seek.
        if (stream->can_seek() && stream->length() == 0) {
            stream->close();
            core->Logger.Warning("Configuration file was empty: " + key + ", returning fallback");
            co_return fallback;
        }
        co_return core->Parse(key, *stream, fallback, codec);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return core->Failed(key, failure, fallback);
}

// Not a coroutine: caching and serializing are done before it returns, so the codec is needed only
// during the call. A failure up to the start of the storage write is logged and gives a completed
// task, while a later one reaches whoever awaits the task.
Task<> DefaultStateManager::WriteValue(std::string key, std::any value, const StateCodec& codec,
                                       CancellationToken token) {
    {
        std::lock_guard lock(_core->Mutex);
        // Replaces any entry, unlike Remember, so the latest write wins over a value read from the
        // file.
        _core->Cache.insert_or_assign(key, value);
    }
    try {
        auto buffer = std::make_shared<plat::MemoryStream>();
        codec.Write(value, *buffer);
        // Writing leaves the position at the end: after a document of 12 bytes it is 12, and the
        // storage would find nothing left to read.
        buffer->seek(0, plat::SeekOrigin::Begin);
        Task<> write = _core->Storage->WriteTransactional(key, *buffer, std::move(token));
        // Moving the pointer leaves the buffer at its address, so the reference given to the
        // storage stays valid.
        return WriteBuffered(std::move(write), std::move(buffer), _core->Storage);
    } catch (...) {
        _core->Logger.Error("Error writing configuration: " + key);
        _core->Logger.Exception(std::current_exception());
        return plat::async::completed();
    }
}

Task<> DefaultStateManager::Clear(std::string key, CancellationToken token) {
    {
        std::lock_guard lock(_core->Mutex);
        // Erased first, so that the cache no longer answers for the key even if the delete fails.
        _core->Cache.erase(key);
    }
    try {
        return _core->Storage->Delete(key, std::move(token));
    } catch (...) {
        // Turns an immediate failure into a failed task, so the caller meets every storage failure
        // when awaiting.
        return plat::async::from_exception<void>(std::current_exception());
    }
}

}  // namespace zarn::citadel
