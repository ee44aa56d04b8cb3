#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "backend/model/citadel/citadel_exception.hpp"
#include "backend/model/citadel/citadel_json.hpp"
#include "backend/model/citadel/i_validatable.hpp"
#include "platform/async/task.hpp"
#include "platform/base/stream.hpp"
#include "platform/base/type_name.hpp"

// Parse-and-validate and hashing steps over the streams the readers hand out.
namespace zarn::citadel::Validated {

inline constexpr std::size_t kBufferSize = 81920;

struct HashedStream {
    std::string Hash;  // SHA-1 text form
    std::unique_ptr<plat::Stream> Stream;
};

template <class T>
struct ValidatedStream {
    T Record;
    std::unique_ptr<plat::Stream> Stream;  // at position 0
};

// The SHA-1 text of the stream from its position to its end; the position is not restored.
std::string CalculateSHA1(plat::Stream& stream);

// Hashes from the stream's position to its end, then seeks it to 0 (its start). The stream must
// be seekable.
HashedStream HashAndRewind(std::unique_ptr<plat::Stream> stream);
plat::async::Task<HashedStream> HashAndRewind(plat::async::Task<std::unique_ptr<plat::Stream>> pending);

namespace detail {

// The record of the stream when it parses and is valid; otherwise the stream is closed and the
// ParsingException or ValidationException passes on.
template <IValidatable T>
T ParseValid(plat::Stream& stream) {
    try {
        std::optional<T> record = CitadelJson::Deserialize<T>(stream);
        if (!record || !record->IsValid())
            throw ValidationException(std::string(plat::type_name<T>()) + " was invalid");
        return std::move(*record);
    } catch (...) {
        stream.close();
        throw;
    }
}

}  // namespace detail

// The record; the stream is closed however it ends.
template <IValidatable T>
plat::async::Task<T> DeserializeAndDispose(plat::async::Task<std::unique_ptr<plat::Stream>> pending) {
    std::unique_ptr<plat::Stream> stream = co_await std::move(pending);
    T record = detail::ParseValid<T>(*stream);
    stream->close();
    co_return record;
}

// The record and the same stream rewound to 0, for the caller to keep the bytes; on a failure
// the stream is closed.
template <IValidatable T>
plat::async::Task<ValidatedStream<T>> DeserializeAndRewind(plat::async::Task<std::unique_ptr<plat::Stream>> pending) {
    std::unique_ptr<plat::Stream> stream = co_await std::move(pending);
    T record = detail::ParseValid<T>(*stream);
    stream->seek(0, plat::SeekOrigin::Begin);
    co_return ValidatedStream<T>{std::move(record), std::move(stream)};
}

}  // namespace zarn::citadel::Validated
