/*
 * Pairs an experiment with a variant, both "default" until set, and ties the two fields to their
 * JSON keys through a JsonRecord specialisation. The defaulted constructor has to stay, because
 * the two-argument one suppresses the implicit default.
 */
#pragma once

#include <string>
#include <tuple>

#include "core/json/json_record.hpp"

namespace zarn::citadel {

// The experiment and variant a player is assigned to.
struct ClientExperiment {
    static constexpr const char* DefaultExperiment = "default";
    static constexpr const char* DefaultVariant = "default";

    std::string Experiment = DefaultExperiment;
    std::string Variant = DefaultVariant;

    ClientExperiment() = default;
    ClientExperiment(std::string experiment, std::string variant)
        : Experiment(std::move(experiment)), Variant(std::move(variant)) {}

    static const ClientExperiment& Default();

    // "experiment/variant".
    std::string ToString() const { return Experiment + "/" + Variant; }

    friend bool operator==(const ClientExperiment&, const ClientExperiment&) = default;
};

// The value is built on the first call, once even when threads race, and lives until the program
// exits, so callers may keep the reference. It is shared and const: copy it to change a field.
inline const ClientExperiment& ClientExperiment::Default() {
    static const ClientExperiment value;
    return value;
}

}  // namespace zarn::citadel

namespace zarn::common {

template <>
struct JsonRecord<citadel::ClientExperiment> {
    using E = citadel::ClientExperiment;
    static constexpr auto Fields =
        std::tuple{JsonMember("experiment", &E::Experiment), JsonMember("variant", &E::Variant)};
};

}  // namespace zarn::common
