#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_catalog.hpp"
#include "platform/base/math_types.hpp"

namespace plat::testing {

// An object node of a template, written in code. It becomes the same JSON a file would hold.
class ObjectNode {
public:
    explicit ObjectNode(std::string name);

    ObjectNode& id(std::int64_t id);
    ObjectNode& active(bool active);
    ObjectNode& layer(std::string name);
    ObjectNode& position(const Vec3& p);
    ObjectNode& euler(const Vec3& degrees);
    ObjectNode& scale(const Vec3& s);
    // The object gets a rectangle ("rect") with these fields, e.g.
    // rect(R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})"). Its position,
    // euler and scale, when given, go there too.
    ObjectNode& rect(std::string fields_json = "{}");
    // A component by its registered name, its fields as JSON text, e.g.
    // component("Spinner", R"({"speed": 2, "target": {"ref": 3}})", 2).
    ObjectNode& component(std::string type, std::string fields_json = "{}", std::optional<std::int64_t> id = {});
    ObjectNode& child(ObjectNode child);

    const std::string& name() const noexcept { return name_; }
    std::string json() const;

private:
    struct ComponentNode {
        std::string type, fields;
        std::optional<std::int64_t> id;
    };
    std::string name_;
    std::optional<std::int64_t> id_;
    std::optional<bool> active_;
    std::optional<std::string> layer_;
    std::optional<Vec3> position_, euler_, scale_;
    std::optional<std::string> rect_;
    std::vector<ComponentNode> components_;
    std::vector<ObjectNode> children_;
};

// Adds assets made in code to a catalog as envelopes, loaded by the same code as files, so a
// fixture in code and a file mean the same thing. A rejected envelope (a duplicate GUID, bad
// JSON) throws InvalidOperationException with the catalog's problems.
class ContentBuilder {
public:
    explicit ContentBuilder(AssetCatalog& catalog) : catalog_(catalog) {}

    // An asset of a registered asset type, its data as JSON text. Returns its GUID (a fresh one
    // when guid is empty).
    std::string asset(std::string_view type, std::string_view name, std::string_view data_json = "{}",
                      std::string guid = {}, std::string address = {});
    // Named after its root object.
    std::string template_asset(const ObjectNode& root, std::string guid = {}, std::string address = {});
    // An envelope, or an array of them, as a file would hold it.
    void document(std::string_view json_text, std::string file = "(code)");

    // 32 hex digits, unique in the process.
    static std::string make_guid();

private:
    AssetCatalog& catalog_;
};

}  // namespace plat::testing
