/*
 * Turns object trees and assets written in code into JSON envelopes and feeds them to the catalog.
 * ObjectNode's setters collect state, and json() builds the text from it, going down through the
 * children. In ContentBuilder, template_asset() wraps a tree as data for asset(), asset() wraps
 * data in an envelope for document(), and document() hands the text to the catalog and throws if
 * it reports problems. Nested pieces travel between these steps as JSON text and are parsed again
 * on arrival.
 */
#include "platform/testing/content_builder.hpp"

#include <atomic>
#include <cstdio>

#include "platform/base/errors.hpp"
#include "platform/sys/json.hpp"

namespace plat::testing {

namespace {
sys::JsonValue vec(const Vec3& v) { return sys::JsonValue::array({v.x, v.y, v.z}); }

// A parse failure becomes an ArgumentException that names what was being read; valid JSON that is
// not an object, such as [1], is refused as well.
sys::JsonValue parse_fields(std::string_view text, std::string_view what) {
    sys::JsonValue v;
    try {
        v = sys::parse_json(text);
    } catch (const std::exception& e) {
        throw ArgumentException(std::string(what) + " is not valid JSON: " + e.what(), "json");
    }
    if (!v.is_object()) throw ArgumentException(std::string(what) + " must be a JSON object.", "json");
    return v;
}

sys::JsonValue node_of(const ObjectNode& node) { return sys::parse_json(node.json()); }
}  // namespace

ObjectNode::ObjectNode(std::string name) : name_(std::move(name)) {}

ObjectNode& ObjectNode::id(std::int64_t id) {
    id_ = id;
    return *this;
}
ObjectNode& ObjectNode::active(bool active) {
    active_ = active;
    return *this;
}
ObjectNode& ObjectNode::layer(std::string name) {
    layer_ = std::move(name);
    return *this;
}
ObjectNode& ObjectNode::position(const Vec3& p) {
    position_ = p;
    return *this;
}
ObjectNode& ObjectNode::euler(const Vec3& degrees) {
    euler_ = degrees;
    return *this;
}
ObjectNode& ObjectNode::scale(const Vec3& s) {
    scale_ = s;
    return *this;
}
ObjectNode& ObjectNode::rect(std::string fields_json) {
    // The parsed value is dropped: the call is there so that bad text fails where it was supplied.
    // json() parses the kept text again.
    parse_fields(fields_json, "The rect of " + name_);
    rect_ = std::move(fields_json);
    return *this;
}
ObjectNode& ObjectNode::component(std::string type, std::string fields_json, std::optional<std::int64_t> id) {
    parse_fields(fields_json, "The fields of " + type);
    components_.push_back(ComponentNode{std::move(type), std::move(fields_json), id});
    return *this;
}
ObjectNode& ObjectNode::child(ObjectNode child) {
    children_.push_back(std::move(child));
    return *this;
}

std::string ObjectNode::json() const {
    sys::JsonValue node = sys::JsonValue::object();
    // Unset options are left out of the JSON rather than written with a default value.
    if (id_) node["id"] = *id_;
    node["name"] = name_;
    if (active_) node["active"] = *active_;
    if (layer_) node["layer"] = *layer_;
    if (position_ || euler_ || scale_ || rect_) {
        // The setters are applied after the rect's own fields, so position() wins over a
        // "position" in the rect text.
        sys::JsonValue t = rect_ ? parse_fields(*rect_, "The rect of " + name_) : sys::JsonValue::object();
        if (position_) t["position"] = vec(*position_);
        if (euler_) t["euler"] = vec(*euler_);
        if (scale_) t["scale"] = vec(*scale_);
        node[rect_ ? "rect" : "transform"] = std::move(t);
    }
    if (!components_.empty()) {
        sys::JsonValue list = sys::JsonValue::array();
        for (const ComponentNode& c : components_) {
            sys::JsonValue comp = sys::JsonValue::object();
            if (c.id) comp["id"] = *c.id;
            comp["type"] = c.type;
            const sys::JsonValue fields = parse_fields(c.fields, "The fields of " + c.type);
            // The fields sit beside id and type in the same object, not in a nested one.
            for (auto it = fields.begin(); it != fields.end(); ++it) comp[it.key()] = it.value();
            list.push_back(std::move(comp));
        }
        node["components"] = std::move(list);
    }
    if (!children_.empty()) {
        sys::JsonValue list = sys::JsonValue::array();
        for (const ObjectNode& c : children_) list.push_back(node_of(c));
        node["children"] = std::move(list);
    }
    return node.dump();
}

std::string ContentBuilder::make_guid() {
    static std::atomic<std::uint64_t> next{1};
    char text[33];
    // 4 + 12 + 16 digits make 32, and the buffer has one more place for the terminating zero. The
    // first call ends in 0000000000000001; the atomic counter keeps concurrent calls apart.
    std::snprintf(text, sizeof text, "c0de%012llx%016llx", 0ULL, static_cast<unsigned long long>(next.fetch_add(1)));
    return text;
}

std::string ContentBuilder::asset(std::string_view type, std::string_view name, std::string_view data_json,
                                  std::string guid, std::string address) {
    sys::JsonValue envelope = sys::JsonValue::object();
    envelope["guid"] = guid.empty() ? make_guid() : guid;
    if (!address.empty()) envelope["address"] = address;
    envelope["type"] = std::string(type);
    envelope["name"] = std::string(name);
    envelope["data"] = parse_fields(data_json, "The data of " + std::string(name));
    // Read back from the envelope because the GUID may just have been generated. The caller gets
    // it only if document() did not throw.
    const std::string made = envelope["guid"].get<std::string>();
    document(envelope.dump(), "(code) " + std::string(name));
    return made;
}

std::string ContentBuilder::template_asset(const ObjectNode& root, std::string guid, std::string address) {
    sys::JsonValue data = sys::JsonValue::object();
    data["root"] = node_of(root);
    return asset("Template", root.name(), data.dump(), std::move(guid), std::move(address));
}

void ContentBuilder::document(std::string_view json_text, std::string file) {
    const std::vector<ContentProblem> problems = catalog_.add_document(json_text, std::move(file));
    if (problems.empty()) return;
    std::string text = "The catalog refused the content:";
    for (const ContentProblem& p : problems) text += "\n  " + p.to_string();
    throw InvalidOperationException(text);
}

}  // namespace plat::testing
