#pragma once

#include "platform/base/errors.hpp"
#include "platform/sys/json_reader.hpp"

namespace zarn::common {

// JSON null where a record that cannot be absent is expected.
class NullRecordException : public plat::InvalidOperationException {
public:
    NullRecordException() : plat::InvalidOperationException("typecode is null, struct not supported") {}
    std::string_view type_name() const noexcept override { return "zarn::common::NullRecordException"; }
};

// Consumes a JSON null and throws; otherwise consumes nothing.
inline void ThrowIfNullRecord(plat::sys::JsonReader& reader) {
    if (reader.read_is_null()) throw NullRecordException();
}

}  // namespace zarn::common
