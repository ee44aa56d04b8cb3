/*
 * Defines the components and assets that the fixture content is made of, with helpers to find that
 * content. Each type lists its fields in reflect(), which ties a key in the JSON to a C++ member,
 * and register_fixture_types() gives each type its name in content. Registration has to come
 * before content is loaded or checked, because type names are looked up there.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

// The types the fixture content under tests/fixtures/content uses.
namespace plat::testing {

// Logs its lifecycle, so tests see wake/enable/destroy of instances.
class Spinner : public Component {
public:
    // Shared by all Spinners and not owned. A test points it at its own vector and has to set it
    // back to null before that vector goes, since on_destroy() writes here too. Null turns logging
    // off.
    static inline std::vector<std::string>* log = nullptr;

    float speed = 0.0f;
    Handle<Transform> target;
    std::string label;

    // The strings are the keys used in content files: renaming one breaks the fixtures, renaming
    // the member does not.
    static void reflect(TypeBuilder<Spinner>& t) {
        t.field("speed", &Spinner::speed).field("target", &Spinner::target).field("label", &Spinner::label);
    }

protected:
    void awake() override { note("awake"); }
    void on_destroy() override { note("destroy"); }

private:
    // Entries are the owning object's name and the event, so an object named "Sample" logs
    // "Sample.awake".
    void note(const char* what) {
        if (log) log->push_back(owner().name() + "." + what);
    }
};

class Marker : public Component {
public:
    int value = 0;
    static void reflect(TypeBuilder<Marker>& t) { t.field("value", &Marker::value); }
};

// A chain of configuration assets: next is a direct dependency.
class LeafConfig : public Asset {
public:
    int value = 0;
    LeafConfig* next = nullptr;
    static void reflect(TypeBuilder<LeafConfig>& t) {
        t.field("value", &LeafConfig::value).field("next", &LeafConfig::next);
    }
};

// Covers the different ways to refer to content. prefab and greeting are direct references, null
// when unset; text and icon keep a key, and the asset behind it is loaded on request.
class GameConfig : public Asset {
public:
    int level = 0;
    Template* prefab = nullptr;
    TextAsset* greeting = nullptr;
    std::shared_ptr<LeafConfig> leaf;
    std::vector<LeafConfig*> leaves;
    // Content may only name a template that has a Spinner component; another template is reported
    // as a typed reference mismatch.
    ComponentAssetRef<Spinner> spinner;
    AssetRef<TextAsset> text;
    AssetReference<Sprite> icon;

    static void reflect(TypeBuilder<GameConfig>& t) {
        t.field("level", &GameConfig::level)
            .field("prefab", &GameConfig::prefab)
            .field("greeting", &GameConfig::greeting)
            .field("leaf", &GameConfig::leaf)
            .field("leaves", &GameConfig::leaves)
            .field("spinner", &GameConfig::spinner)
            .field("text", &GameConfig::text)
            .field("icon", &GameConfig::icon);
    }
};

inline void register_fixture_types(TypeRegistry& r) {
    r.component<Spinner>("Spinner");
    r.component<Marker>("Marker");
    r.asset<LeafConfig>("LeafConfig");
    r.asset<GameConfig>("GameConfig");
}

// Starts from a folder set at build time and not from the working directory.
inline std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(ZARN_SOURCE_DIR) / "tests/fixtures/content" / name;
}

// The GUIDs of tests/fixtures/content/basic.
namespace basic {
// Lower case matters in these: keys compare character by character, and a reference field refuses
// a GUID in capitals.
inline constexpr const char* kSample = "5a3e1c0000000000000000000000a001";
inline constexpr const char* kConfig = "5a3e1c0000000000000000000000c001";
inline constexpr const char* kBroken = "5a3e1c0000000000000000000000c0ff";
inline constexpr const char* kHello = "5a3e1c0000000000000000000000e001";
inline constexpr const char* kGreeting = "5a3e1c0000000000000000000000e002";
inline constexpr const char* kIcon = "5a3e1c0000000000000000000000f001";
inline constexpr const char* kLeafA = "5a3e1c0000000000000000000000b001";
inline constexpr const char* kLeafB = "5a3e1c0000000000000000000000b002";
inline constexpr const char* kVariant = "5a3e1c0000000000000000000000a002";
inline constexpr const char* kMainScene = "5a3e1c0000000000000000000000d001";
}  // namespace basic

}  // namespace plat::testing
