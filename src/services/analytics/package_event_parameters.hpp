/*
 * Gives typed setters for event parameters, so a caller cannot misspell a key or pass the wrong
 * kind of value. Each setter hands its value straight to SetParameter of the shared base, moving
 * strings in. Nothing here checks that a set is complete or that a value is in range; that is left
 * to the caller.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/model/event_parameters.hpp"

namespace zarn::analytics {

// The parameter sets of the package-level events ("ad_impression", "bootstrap_step", ...). Each
// property stores its value under one fixed key; keys appear in the order the caller sets them.

class AdImpressionParameters : public EventParameters {
public:
    void Ab(std::string value) { SetParameter("ab", std::move(value)); }
    void AdUnit(std::string value) { SetParameter("ad_unit", std::move(value)); }
    void AuctionId(std::string value) { SetParameter("auction_id", std::move(value)); }
    void ConversionValue(std::int32_t value) { SetParameter("conversion_value", value); }
    void Country(std::string value) { SetParameter("country", std::move(value)); }
    // Held as a 32-bit float, good for about seven significant digits, so an amount such as 0.1 is
    // stored as the nearest float.
    void LifetimeRevenue(float value) { SetParameter("lifetime_revenue", value); }
    void LoadingMS(std::int32_t value) { SetParameter("loading_ms", value); }
    void Revenue(float value) { SetParameter("revenue", value); }
    void Placement(std::string value) { SetParameter("placement", std::move(value)); }
    void AdNetwork(std::string value) { SetParameter("ad_network", std::move(value)); }
    void InstanceName(std::string value) { SetParameter("instance_name", std::move(value)); }
    void Precision(std::string value) { SetParameter("precision", std::move(value)); }
    void InstanceID(std::string value) { SetParameter("instance_id", std::move(value)); }
    void SegmentName(std::string value) { SetParameter("segment_name", std::move(value)); }
    // Stored as the text given; no encryption happens here.
    void EncryptedCPM(std::string value) { SetParameter("encrypted_cpm", std::move(value)); }
};

// Uses the same "ad_unit" key as the impression and loaded sets, so a change to the key has to be
// made in all three.
class AdRequestedParameters : public EventParameters {
public:
    void AdUnit(std::string value) { SetParameter("ad_unit", std::move(value)); }
};

class AdLoadedParameters : public EventParameters {
public:
    void AdUnit(std::string value) { SetParameter("ad_unit", std::move(value)); }
    // The key differs from the impression set's "loading_ms", so the two cannot be read under one
    // name.
    void TimeMS(std::int32_t value) { SetParameter("time_ms", value); }
};

class DataRequestParameters : public EventParameters {
public:
    void Type(std::string value) { SetParameter("type", std::move(value)); }
};

class DataResponseParameters : public EventParameters {
public:
    void Type(std::string value) { SetParameter("type", std::move(value)); }
    // The key is "resp", not the method's name: renaming the method leaves the sent data alone,
    // while changing the string does not.
    void Response(std::string value) { SetParameter("resp", std::move(value)); }
    void TimeMS(std::int32_t value) { SetParameter("time_ms", value); }
};

class BootstrapParameters : public EventParameters {
public:
    void Id(std::string value) { SetParameter("id", std::move(value)); }
    void TotalTimeMS(std::int32_t value) { SetParameter("total_time_ms", value); }
};

// Repeats the "id" and "total_time_ms" keys of BootstrapParameters and adds the details of a
// single step.
class BootstrapStepParameters : public EventParameters {
public:
    void Id(std::string value) { SetParameter("id", std::move(value)); }
    // Absent: null.
    void Sequence(std::optional<std::string> value) { SetParameter("seq", Text(std::move(value))); }
    // An empty optional is still passed on, as a null value, instead of the call being skipped;
    // ParameterJson writes such a value as JSON null.
    void Stage(std::optional<std::string> value) { SetParameter("stage", Text(std::move(value))); }
    void Item(std::string value) { SetParameter("item", std::move(value)); }
    void Status(std::string value) { SetParameter("status", std::move(value)); }
    void TimeMS(std::int32_t value) { SetParameter("time_ms", value); }
    void TotalTimeMS(std::int32_t value) { SetParameter("total_time_ms", value); }

private:
    // Tells missing from empty: nullopt becomes the null value, while an empty string stays a
    // string. Both branches build a ParameterValue so that the conditional has one type.
    static ParameterValue Text(std::optional<std::string> value) {
        return value ? ParameterValue(std::move(*value)) : ParameterValue();
    }
};

// No keys of their own: a caller adds keys with SetParameter.
class IAPTransactionParameters : public EventParameters {};
// Separate types and not aliases, so a function that takes one of these sets does not accept
// another.
class IAPTransactionClickParameters : public EventParameters {};
class GameDataParameters : public EventParameters {};
class UserEngagementParameters : public EventParameters {};

}  // namespace zarn::analytics
