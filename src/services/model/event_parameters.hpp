#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/errors.hpp"
#include "services/model/invalid_cast_exception.hpp"
#include "services/model/parameter_value.hpp"

namespace zarn::analytics {

// The base of every parameter set: one map of parameters in the order their keys were first set.
// A copy is a set of its own; SharedParameters hands out the map itself, which is how a poster
// gives its event the parameters (and must not change them after posting).
class EventParameters {
public:
    EventParameters() : _parameters(std::make_shared<ParameterMap>()) {}
    EventParameters(const EventParameters& other) : _parameters(std::make_shared<ParameterMap>(*other._parameters)) {}
    EventParameters& operator=(const EventParameters& other) {
        if (this != &other) _parameters = std::make_shared<ParameterMap>(*other._parameters);
        return *this;
    }
    virtual ~EventParameters() = default;

    const ParameterMap& Parameters() const { return *_parameters; }
    std::shared_ptr<const ParameterMap> SharedParameters() const { return _parameters; }

    // Adds the key or replaces its value (in place).
    void SetParameter(std::string_view key, ParameterValue value) { _parameters->Set(key, std::move(value)); }
    // SetParameter for every entry, in the other map's order; an absent map does nothing.
    void SetParameters(const ParameterMap* other) {
        if (!other) return;
        for (const auto& [key, value] : *other) SetParameter(key, value);
    }

    // The value under the key as exactly T: KeyNotFoundException when the key was never set,
    // InvalidCastException when it holds another type (an explicit null included).
    template <class T>
    T GetParameter(std::string_view key) const {
        const ParameterValue& value = Stored(key);
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        throw InvalidCastException("The parameter \"" + std::string(key) + "\" holds another type.");
    }
    // As GetParameter, for a parameter that may be an explicit null (nullopt then).
    template <class T>
    std::optional<T> GetNullableParameter(std::string_view key) const {
        const ParameterValue& value = Stored(key);
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        throw InvalidCastException("The parameter \"" + std::string(key) + "\" holds another type.");
    }

private:
    const ParameterValue& Stored(std::string_view key) const {
        const ParameterValue* value = _parameters->Find(key);
        if (!value) throw plat::KeyNotFoundException("The parameter \"" + std::string(key) + "\" was never set.");
        return *value;
    }

    std::shared_ptr<ParameterMap> _parameters;
};

}  // namespace zarn::analytics
