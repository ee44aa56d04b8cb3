#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/log/log.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/type_name.hpp"

namespace zarn::common {

// What discovery asks of each instance it creates: whether it can serve on this device and build.
class IInstanceValidator {
public:
    virtual ~IInstanceValidator() = default;
    virtual bool IsValidInstance() const = 0;
};

// The kinds of one family of services (ad providers, attribution providers), in the order they
// were added, each with the factory that creates it. C++ cannot list the classes deriving from a
// base, so each kind is added here by hand; discovery then picks the one valid instance.
template <class Base, class... Args>
class InstanceRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>(Args...)>;

    struct Entry {
        std::string TypeName;
        Factory Create;
    };

    // Adds T under its qualified name, created as T(args...).
    template <class T>
    void Add() {
        static_assert(std::is_base_of_v<Base, T>, "a registered kind must derive from the registry's base");
        Add(std::string(plat::type_name<T>()),
            [](Args... args) -> std::unique_ptr<Base> { return std::make_unique<T>(std::forward<Args>(args)...); });
    }

    // A kind under the given name. ArgumentException when the name is taken or the factory empty:
    // a kind listed twice would make every discovery find several valid instances.
    void Add(std::string typeName, Factory create) {
        if (!create) throw plat::ArgumentNullException("create");
        for (const Entry& entry : _entries)
            if (entry.TypeName == typeName)
                throw plat::ArgumentException("The kind " + typeName + " is registered already.", "typeName");
        _entries.push_back(Entry{std::move(typeName), std::move(create)});
    }

    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    // Creates one instance of every kind with the arguments and returns the only valid one. A
    // kind that throws or yields nothing is logged and skipped; none or several valid instances
    // are logged as errors and give null.
    std::unique_ptr<Base> FindValidInstance(const Log& logger, Args... args) const {
        std::vector<std::pair<const Entry*, std::unique_ptr<Base>>> found;
        for (const Entry& entry : _entries) {
            try {
                std::unique_ptr<Base> instance = entry.Create(args...);
                if (!instance) {
                    logger.ErrorFormat("Could not create provider of type {0}", entry.TypeName);
                    continue;
                }
                if (instance->IsValidInstance()) found.emplace_back(&entry, std::move(instance));
            } catch (const std::exception& e) {
                logger.ErrorFormat("Exception while creating instance of type {0}. {1}", entry.TypeName, e.what());
            } catch (...) {
                logger.ErrorFormat("Exception while creating instance of type {0}. {1}", entry.TypeName,
                                   "an exception of unknown type");
            }
        }
        if (found.empty()) {
            logger.Error("Could not find any valid provider!");
            return nullptr;
        }
        if (found.size() > 1) {
            logger.Error("We found multiple valid providers. This should not happen. The found types are:");
            for (const auto& [entry, instance] : found) logger.Error(entry->TypeName);
            return nullptr;
        }
        return std::move(found.front().second);
    }

private:
    std::vector<Entry> _entries;
};

}  // namespace zarn::common
