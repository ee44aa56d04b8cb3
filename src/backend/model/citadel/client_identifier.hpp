#pragma once

#include <string>

namespace zarn::citadel {

// Which client asks the service: game, version, platform text, the project's secret and the
// experiment variant ("default" when none).
struct ClientIdentifier {
    static constexpr const char* DefaultVariant = "default";

    std::string Game;
    std::string Version;
    std::string Platform;
    std::string Secret;
    std::string Variant = DefaultVariant;

    ClientIdentifier() = default;
    ClientIdentifier(std::string game, std::string version, std::string platform, std::string secret,
                     std::string variant)
        : Game(std::move(game)),
          Version(std::move(version)),
          Platform(std::move(platform)),
          Secret(std::move(secret)),
          Variant(std::move(variant)) {}

    bool IsVariant() const { return Variant != DefaultVariant; }
    ClientIdentifier WithVariant(std::string variant) const {
        ClientIdentifier copy = *this;
        copy.Variant = std::move(variant);
        return copy;
    }
    ClientIdentifier WithoutVariant() const { return WithVariant(DefaultVariant); }

    // "game/version/platform (variant)": for messages, so the secret stays out of it.
    std::string ToString() const { return Game + "/" + Version + "/" + Platform + " (" + Variant + ")"; }

    friend bool operator==(const ClientIdentifier&, const ClientIdentifier&) = default;
};

}  // namespace zarn::citadel
