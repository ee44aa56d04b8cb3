#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/errors.hpp"

namespace zarn::ads {

// A hand-over queue was full: its consumer fell behind further than it was made for.
class ConcurrentRingBufferException : public plat::Exception {
public:
    using plat::Exception::Exception;
    std::string_view type_name() const noexcept override { return "zarn::ads::ConcurrentRingBufferException"; }

    // "<type> queue is at capacity and can not handle any more enqueues. This should not happen!"
    static ConcurrentRingBufferException AtCapacity(std::string_view typeName);
};

// The demangled name of a type, "zarn::ads::AdDispatcher", and without its namespaces, "AdDispatcher".
std::string QualifiedTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace zarn::ads
