#pragma once

#include <any>
#include <string>
#include <typeindex>
#include <utility>

#include "backend/model/citadel/citadel_json.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/stream.hpp"

namespace zarn::citadel {

// How the state store reads and writes one value type: its CitadelJson both ways.
struct StateCodec {
    std::type_index Type;
    // No value for the document null.
    std::any (*Read)(plat::Stream& stream);
    void (*Write)(const std::any& value, plat::Stream& stream);

    template <class T>
    static const StateCodec& Of() {
        static const StateCodec codec{typeid(T), &ReadAs<T>, &WriteAs<T>};
        return codec;
    }

private:
    template <class T>
    static std::any ReadAs(plat::Stream& stream) {
        std::optional<T> value = CitadelJson::Deserialize<T>(stream);
        return value ? std::any(std::move(*value)) : std::any();
    }
    template <class T>
    static void WriteAs(const std::any& value, plat::Stream& stream) {
        CitadelJson::Serialize(std::any_cast<const T&>(value), stream);
    }
};

// The small values the gamedata-service client keeps between runs, one per key. Reads never
// fail: every problem gives the fallback.
class IStateManager {
public:
    virtual ~IStateManager() = default;

    template <class T>
    plat::async::Task<T> Read(std::string key, T fallback, plat::async::CancellationToken token) {
        return As<T>(ReadValue(std::move(key), std::any(std::move(fallback)), StateCodec::Of<T>(), std::move(token)));
    }
    template <class T>
    T Read(std::string key, T fallback) {
        return std::any_cast<T>(ReadValue(std::move(key), std::any(std::move(fallback)), StateCodec::Of<T>()));
    }
    template <class T>
    plat::async::Task<> Write(std::string key, T value, plat::async::CancellationToken token) {
        return WriteValue(std::move(key), std::any(std::move(value)), StateCodec::Of<T>(), std::move(token));
    }
    virtual plat::async::Task<> Clear(std::string key, plat::async::CancellationToken token) = 0;

protected:
    // The value of the codec's type, or the fallback.
    virtual plat::async::Task<std::any> ReadValue(std::string key, std::any fallback, const StateCodec& codec,
                                                  plat::async::CancellationToken token) = 0;
    virtual std::any ReadValue(std::string key, std::any fallback, const StateCodec& codec) = 0;
    virtual plat::async::Task<> WriteValue(std::string key, std::any value, const StateCodec& codec,
                                           plat::async::CancellationToken token) = 0;

private:
    template <class T>
    static plat::async::Task<T> As(plat::async::Task<std::any> pending) {
        std::any value = co_await std::move(pending);
        co_return std::any_cast<T>(std::move(value));
    }
};

}  // namespace zarn::citadel
