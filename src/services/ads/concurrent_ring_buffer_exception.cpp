/*
 * Builds the message for a full queue and turns runtime type information into readable names
 * through the C++ ABI's demangler. The short name is cut from the qualified one, so both fall back
 * to the raw name when demangling fails.
 */
#include "services/ads/concurrent_ring_buffer_exception.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zarn::ads {

ConcurrentRingBufferException ConcurrentRingBufferException::AtCapacity(std::string_view typeName) {
    return ConcurrentRingBufferException(
        std::string(typeName) + " queue is at capacity and can not handle any more enqueues. This should not happen!");
}

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = QualifiedTypeName(type);
    // A template's arguments carry namespaces of their own: cut before them.
    const std::size_t arguments = name.find('<');
    // Searching back from the '<' turns "a::Box<b::C>" into "Box<b::C>"; without a '<' the whole
    // name is searched.
    const std::size_t separator = name.rfind("::", arguments);
    if (separator != std::string::npos) name.erase(0, separator + 2);
    return name;
}

}  // namespace zarn::ads
