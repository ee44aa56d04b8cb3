/*
 * Indexes JSON asset envelopes by GUID and address, builds an asset when something first needs it,
 * and drops it once its count of holders falls to zero. Requests become operations that complete
 * at once or wait in a queue drained by on_phase. Completing one builds its entry, which pulls in
 * the assets it refers to through the collector and counts each of them. Releases run the other
 * way, but the objects themselves are freed at the end of the frame, referrers before what they
 * point to. Scenes are built afresh for each load and keep their dependencies in a record of their
 * own.
 */
#include "platform/assets/asset_catalog.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <system_error>
#include <unordered_map>

#include "platform/assets/asset_load_context.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/assets/engine_settings.hpp"
#include "platform/assets/safe_path.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/sys/fs.hpp"
#include "platform/sys/json.hpp"

namespace plat {

namespace fs = std::filesystem;

// Joins the parts as file, place and text, for example "catalog/ui.json: [2].guid: duplicate GUID
// ...". The place is "$" when the problem concerns the whole document.
std::string ContentProblem::to_string() const {
    return file + ": " + path + ": " + (warning ? "warning: " : "") + problem;
}

namespace {

constexpr std::string_view kTag = "Assets";

// Failed is remembered so that further requests get the same error without another build. It lasts
// while someone still holds the entry; unload() turns it back to Unloaded, and the next request
// tries again.
enum class State { Unloaded, Loaded, Failed };

// One envelope known to the catalog, loaded or not. The first fields come from indexing and stay
// as they are; state, asset, deps, errors, failure and references belong to the current build and
// are cleared by unload().
struct Entry {
    std::string guid, address, type, name, file;
    fs::path path;  // the file; empty for documents held in memory
    fs::path root;  // the content folder it was mounted from
    std::shared_ptr<const sys::JsonValue> document;
    std::ptrdiff_t index = -1;  // in an array of envelopes
    bool indexed = true;        // false for resources, which are found by path
    State state = State::Unloaded;
    std::shared_ptr<Asset> asset;
    // Each pointer here stands for one count taken on that entry by acquire(), so each must be
    // given back exactly once through release_count().
    std::vector<Entry*> deps;
    std::vector<LoadError> errors;
    std::string failure;
    // What the build noted about references it met, kept after a failed build too, so that check()
    // can look at their targets once everything has been tried.
    std::vector<detail::NotedReference> references;
    int count = 0;  // live handles plus referring assets
    // Set while this entry's own build is on the stack; acquire() reads it to recognise a cycle.
    bool building = false;
};

// The catalog's private side of a load operation. An Asset uses entry and counted, an Instance
// leans on a second operation for its template, and a Scene uses entry without taking a count on
// it.
struct OpRecord {
    enum class Kind { Asset, Instance, Scene };
    Kind kind = Kind::Asset;
    Entry* entry = nullptr;
    std::string key;
    AssetType type;
    // True while this operation owns one count on its entry. Releasing clears it before giving the
    // count back.
    bool counted = false;
    // A manual operation is passed over by the frame phase; it completes through complete_now() or
    // complete_pending().
    bool manual = false;
    std::int64_t due_frame = 0;
    // Instance: the template's own load, and where the copy goes.
    std::shared_ptr<detail::LoadOperation> template_op;
    bool has_parent = false;
    Handle<Transform> parent;
    Handle<SceneObject> instance;
    // Scene.
    SceneMode mode = SceneMode::Single;
};

// A scene that has been started, with the assets its objects point to. It holds the counts on
// those assets, because the scene's entry itself is neither counted nor marked as loaded.
struct SceneRecord {
    std::shared_ptr<SceneAsset> scene;
    std::vector<Entry*> deps;
};

// The outcome of one build, good or bad. The counts in deps belong to whoever called build(), so a
// caller that rejects the result has to release them.
struct BuildResult {
    std::shared_ptr<Asset> asset;
    std::vector<Entry*> deps;
    std::vector<LoadError> errors;
    std::vector<detail::NotedReference> references;
};

// The cast relies on internal having been filled by make_op(). Use it on this catalog's own
// operations only.
OpRecord& record(detail::LoadOperation& op) { return *static_cast<OpRecord*>(op.internal.get()); }

// Gives the place of a key inside a document: prefix "[2]" and key "guid" make "[2].guid", while
// an empty prefix leaves plain "guid".
std::string where(const std::string& prefix, std::string_view key) {
    return prefix.empty() ? std::string(key) : prefix + "." + std::string(key);
}

void report(const std::vector<ContentProblem>& problems) {
    for (const ContentProblem& p : problems) ConsoleSink::instance().write(LogSeverity::Error, kTag, p.to_string());
}

}  // namespace

struct AssetCatalog::Impl {
    class Collector;

    AssetCatalog& self;
    Engine& engine;
    // A deque, because the indexes, dependency lists and operation records keep raw Entry
    // pointers: adding at the back of a deque does not move the elements already there. Nothing
    // erases an entry, so those pointers last as long as the catalog's data.
    std::deque<Entry> entries;
    // Looked up by string_view too: every {"asset": guid} of a build asks.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, Entry*, KeyHash, std::equal_to<>> by_guid, by_address;
    // Resources already found, by the path they were asked for. They are kept out of the GUID and
    // address indexes, so an asset reference cannot reach them.
    std::map<std::string, Entry*, std::less<>> resources;
    std::vector<fs::path> roots;
    std::vector<ContentProblem> mount_problems;
    // Operations waiting for their frame or for a manual completion. The queue shares ownership,
    // so a load goes on even if its caller keeps nothing.
    std::vector<std::shared_ptr<detail::LoadOperation>> pending;
    std::vector<std::shared_ptr<detail::LoadOperation>> deferred;  // released at the end of the frame
    // Scenes in use, and scenes replaced in this frame whose objects may still be alive until it
    // ends.
    std::vector<SceneRecord> scenes, deferred_scenes;
    // Unloaded assets, each before what it points to: freed at the end of the frame, after the
    // objects destroyed in it, which may show or point into them until then.
    std::vector<std::shared_ptr<Asset>> unloaded;
    std::uint64_t object_limit = kDefaultObjectLimit;

    Impl(AssetCatalog& s, Engine& e) : self(s), engine(e) {}

    const TypeRegistry& registry() const { return engine.type_registry(); }

    // -- index -------------------------------------------------------------------------------

    Entry* find(const AssetKey& key) {
        // A key's text is tried as a GUID first and then as an address, so a GUID wins if the same
        // text is also somebody's address.
        if (key.empty()) return nullptr;
        if (const auto it = by_guid.find(key.text()); it != by_guid.end()) return it->second;
        if (const auto it = by_address.find(key.text()); it != by_address.end()) return it->second;
        return nullptr;
    }

    static std::string describe(const Entry& e) {
        return "asset " + e.guid + " ('" + e.name + "', " + e.type + ") from " + e.file;
    }

    // Checks one envelope and adds it to the indexes. A missing or malformed GUID or type, or a
    // GUID already taken, keeps it out; an unknown key or a bad name or address is reported, but
    // the asset is still indexed. The data is not looked at until the build.
    void index_envelope(const sys::JsonValue& env, std::ptrdiff_t index, const std::string& prefix,
                        const std::string& file, const fs::path& path, const fs::path& root,
                        const std::shared_ptr<const sys::JsonValue>& document, std::vector<ContentProblem>& problems) {
        auto problem = [&](std::string_view key, std::string text) {
            problems.push_back(ContentProblem{file, key.empty() ? (prefix.empty() ? "$" : prefix) : where(prefix, key),
                                              std::move(text)});
        };
        if (!env.is_object()) {
            problem({}, "expected an asset envelope, got " + detail::json_kind(env));
            return;
        }
        Entry e;
        e.file = file;
        e.path = path;
        e.root = root;
        e.document = document;
        e.index = index;
        for (auto it = env.begin(); it != env.end(); ++it) {
            const std::string& key = it.key();
            if (key != "guid" && key != "type" && key != "name" && key != "address" && key != "data")
                problem(key, "unknown key '" + key + "' of an asset envelope");
        }
        const auto guid = env.find("guid");
        if (guid == env.end() || !guid->is_string() || !is_guid(guid->get<std::string>())) {
            problem("guid", "missing or not a GUID (32 lower-case hex digits)");
            return;
        }
        e.guid = guid->get<std::string>();
        const auto type = env.find("type");
        if (type == env.end() || !type->is_string() || type->get<std::string>().empty()) {
            problem("type", "missing: every asset names its type");
            return;
        }
        e.type = type->get<std::string>();
        if (const auto name = env.find("name"); name != env.end()) {
            if (name->is_string()) e.name = name->get<std::string>();
            else problem("name", "expected a string, got " + detail::json_kind(*name));
        }
        // Without a usable name the file name up to its first dot serves: "ui.asset.json" gives
        // "ui" for a single envelope and "ui[2]" for the third one in an array.
        if (e.name.empty()) {
            std::string stem = fs::path(file).filename().string();
            if (const auto dot = stem.find('.'); dot != std::string::npos) stem.resize(dot);
            e.name = index < 0 ? stem : stem + "[" + std::to_string(index) + "]";
        }
        if (const auto address = env.find("address"); address != env.end()) {
            if (address->is_string() && !address->get<std::string>().empty()) e.address = address->get<std::string>();
            else if (!address->is_null())
                problem("address", "expected a non-empty string, got " + detail::json_kind(*address));
        }
        // The first envelope with a GUID keeps it, which makes the order of mounting and of files
        // within a mount significant.
        if (const auto existing = by_guid.find(e.guid); existing != by_guid.end()) {
            problem("guid", "duplicate GUID " + e.guid + " (first in " + existing->second->file + ")");
            return;
        }
        entries.push_back(std::move(e));
        // Point the indexes at the stored copy; the local entry has been moved from and is about
        // to go out of scope.
        Entry& stored = entries.back();
        by_guid.emplace(stored.guid, &stored);
        if (!stored.address.empty()) {
            // A second asset with the same address stays reachable by its GUID; the address goes
            // on naming the first.
            if (const auto existing = by_address.find(stored.address); existing != by_address.end())
                problem("address",
                        "duplicate address '" + stored.address + "' (first in " + existing->second->file + ")");
            else by_address.emplace(stored.address, &stored);
        }
    }

    // Accepts one envelope or an array of them. The index passed on is -1 for a single envelope
    // and the array position otherwise, and read_envelope() later uses it to find the same node
    // again.
    void index_document(const sys::JsonValue& doc, const std::string& file, const fs::path& path, const fs::path& root,
                        const std::shared_ptr<const sys::JsonValue>& document, std::vector<ContentProblem>& problems) {
        if (doc.is_array()) {
            for (std::size_t i = 0; i < doc.size(); ++i)
                index_envelope(doc[i], static_cast<std::ptrdiff_t>(i), "[" + std::to_string(i) + "]", file, path, root,
                               document, problems);
        } else if (doc.is_object()) {
            index_envelope(doc, -1, {}, file, path, root, document, problems);
        } else {
            problems.push_back(ContentProblem{
                file, "$", "expected an asset envelope or an array of them, got " + detail::json_kind(doc)});
        }
    }

    // -- building ----------------------------------------------------------------------------

    // A file is parsed once, when it is mounted, not again for each asset it holds. Before a build
    // its stamp is looked at: one that shows no write since the text was read keeps the parse;
    // else the text is read again and the parse kept while the file still holds the same text.
    // The stamp is looked at once per pass: a pass is one call into the catalog, up to the next
    // time the catalog runs code of others (a load's completion, an instance's start-up), which
    // may write the file; many builds of one pass share a file and need not ask again.
    struct ParsedFile {
        std::string text;
        std::shared_ptr<const sys::JsonValue> doc;
        std::optional<sys::fs::FileStamp> stamp;  // taken before the text was read
        std::uint64_t checked_in_pass = 0;        // the pass that last looked at the file
    };
    std::unordered_map<std::string, ParsedFile> parsed_files;
    // Starts at 1 so that 0, the value in a fresh ParsedFile, means "not looked at in this or any
    // earlier pass".
    std::uint64_t pass = 1;

    void new_pass() noexcept { ++pass; }

    // Returns the parse of a file, reading or parsing again only when needed. Throws when the file
    // cannot be read or is not JSON. Callers share ownership of the result, so a parse that is
    // replaced here stays valid for a build still using it.
    std::shared_ptr<const sys::JsonValue> parsed(const fs::path& path) {
        ParsedFile& kept = parsed_files[path.native()];
        if (kept.doc && kept.checked_in_pass == pass) return kept.doc;
        kept.checked_in_pass = 0;  // set again only once the file is read without an error
        // Taken before the text is read: a write that lands between the two then leaves the older
        // stamp behind, and the next pass can notice the change.
        std::optional<sys::fs::FileStamp> stamp = sys::fs::stamp(path);
        if (kept.doc && kept.stamp && stamp && sys::fs::unchanged_since(*kept.stamp, *stamp)) {
            kept.checked_in_pass = pass;
            return kept.doc;
        }
        std::string text = sys::fs::read_all_text(path);
        kept.stamp = std::move(stamp);
        // A file that was rewritten with the same text keeps its parse; just its stamp is renewed.
        if (!(kept.doc && kept.text == text)) {
            // Dropped before parsing, since the new stamp is already stored. If the new text is
            // not valid JSON, no old parse may be left that a later call would take as matching
            // that stamp.
            kept.doc.reset();
            kept.doc = std::make_shared<const sys::JsonValue>(sys::parse_json(text));
            kept.text = std::move(text);
        }
        kept.checked_in_pass = pass;
        return kept.doc;
    }

    // An envelope inside its file's parse, which `doc` keeps alive while the node is in use.
    struct Envelope {
        std::shared_ptr<const sys::JsonValue> doc;
        const sys::JsonValue* node = nullptr;
    };

    // Finds the entry's envelope in its current document, which is the one held in memory or the
    // parsed file. A failure comes back as text in error, not as an exception, for reading and
    // parsing problems alike.
    std::optional<Envelope> read_envelope(const Entry& e, std::string& error) {
        std::shared_ptr<const sys::JsonValue> doc = e.document;
        if (!doc) {
            try {
                doc = parsed(e.path);
            } catch (const sys::JsonSyntaxError& ex) {
                error = std::string("invalid JSON: ") + ex.what();
                return std::nullopt;
            } catch (const std::exception& ex) {
                error = std::string("cannot read the file: ") + ex.what();
                return std::nullopt;
            }
        }
        const sys::JsonValue* node = doc.get();
        // The array may have shrunk since indexing: index 2 in an array that now has two elements
        // yields no node and ends in the error below.
        if (e.index >= 0) {
            if (!doc->is_array() || static_cast<std::size_t>(e.index) >= doc->size()) node = nullptr;
            else node = &(*doc)[static_cast<std::size_t>(e.index)];
        }
        // The same place may now hold a different asset, so the GUID and type must still be those
        // that were indexed. A reordered array is reported as changed, not searched.
        const auto matches = [&](const char* key, const std::string& want) {
            const auto it = node->find(key);
            if (it == node->end()) return want.empty();  // resources may leave their GUID out
            return it->is_string() && it->get_ref<const std::string&>() == want;
        };
        if (!node || !node->is_object() || !matches("guid", e.guid) || !matches("type", e.type)) {
            error = "the file no longer holds this asset where it was indexed (changed since it was mounted?)";
            return std::nullopt;
        }
        return Envelope{std::move(doc), node};
    }

    // A scene's own layer names come before the engine's. They have to be consulted here because
    // complete_scene() hands them to the engine only after the whole scene has been built.
    int layer_of(std::string_view name, const SceneSettings* scene) const {
        if (scene)
            for (const auto& [index, n] : scene->layer_names)
                if (n == name) return index;
        return engine.layers().name_to_layer(name);
    }

    // Turns the "root" object into the template's object tree. Unknown keys are recorded without
    // stopping, so one load can report several problems; a recorded error makes ensure_built()
    // discard the template.
    void build_template(Template& t, const sys::JsonValue& data, detail::AssetLoadContext& ctx, const Entry& e) {
        if (!data.is_object()) {
            ctx.error("a template's data is {\"root\": {...}}, got " + detail::json_kind(data));
            return;
        }
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (it.key() == "root") continue;
            auto scope = ctx.field(it.key());
            ctx.error("unknown key '" + it.key() + "' of a template");
        }
        const auto root = data.find("root");
        if (root == data.end()) {
            ctx.error("a template needs a \"root\" object");
            return;
        }
        auto scope = ctx.field("root");
        const detail::LayerLookup layers = [this](std::string_view n) { return layer_of(n, nullptr); };
        detail::TreeBuilder builder(ctx, layers, {e.guid});
        std::unique_ptr<SceneObject> tree = builder.add_root(*root, "the template '" + e.name + "'");
        builder.finish();
        t.set_root(std::move(tree), ctx.take_locals());
    }

    // Reads the settings first and the objects second. The result is a set of detached roots plus
    // settings; the engine is not touched until complete_scene() has seen that there were no
    // errors.
    void build_scene(SceneAsset& scene, const sys::JsonValue& data, detail::AssetLoadContext& ctx) {
        if (!data.is_object()) {
            ctx.error("a scene's data is an object with \"roots\", got " + detail::json_kind(data));
            return;
        }
        SceneSettings settings;
        for (auto it = data.begin(); it != data.end(); ++it) {
            const std::string& key = it.key();
            auto scope = ctx.field(key);
            // Left for after the loop, because the objects may name layers that "layers" defines,
            // whatever the order of the keys in the file.
            if (key == "roots") continue;
            if (key == "layers") {
                if (!it->is_object()) {
                    ctx.error("layers are {\"<index>\": \"<name>\"}, got " + detail::json_kind(*it));
                    continue;
                }
                for (auto l = it->begin(); l != it->end(); ++l) {
                    auto layer_scope = ctx.field(l.key());
                    int index = -1;
                    try {
                        std::size_t used = 0;
                        index = std::stoi(l.key(), &used);
                        // The whole key must be a number: "3x" stops after one of its two
                        // characters and is refused. Text without digits, or a number too large
                        // for int, makes stoi throw and ends as -1 as well.
                        if (used != l.key().size()) index = -1;
                    } catch (...) {
                        index = -1;
                    }
                    if (index < 0 || index >= Layers::kCount) ctx.error("a layer index is from 0 to 31");
                    else if (!l->is_string()) ctx.error("a layer name is a string, got " + detail::json_kind(*l));
                    else settings.layer_names.emplace_back(index, l->get<std::string>());
                }
            } else if (key == "qualityLevels") {
                codec_load(settings.quality_levels, *it, ctx);
            } else if (key == "skyMaterial") {
                Object* sky = nullptr;
                if (detail::load_asset_pointer(*it, ctx, asset_type<Asset>(), sky))
                    settings.sky_material = dynamic_cast<Asset*>(sky);
            } else {
                ctx.error("unknown key '" + key + "' of a scene");
            }
        }
        const auto roots = data.find("roots");
        // Holds a reference to settings, so settings must outlive the builder and may be moved
        // into the scene only after finish().
        const detail::LayerLookup layers = [this, &settings](std::string_view n) { return layer_of(n, &settings); };
        detail::TreeBuilder builder(ctx, layers);
        if (roots == data.end()) {
            ctx.error("a scene needs \"roots\" (an array of objects)");
        } else {
            auto scope = ctx.field("roots");
            if (!roots->is_array()) ctx.error("expected an array of objects, got " + detail::json_kind(*roots));
            // The array test is repeated in the condition, so a value of another kind is reported
            // once and then contributes no objects.
            for (std::size_t i = 0; roots->is_array() && i < roots->size(); ++i) {
                auto index_scope = ctx.index(i);
                if (auto root = builder.add_root((*roots)[i], "the scene's root " + std::to_string(i)))
                    scene.add_root(std::move(root));
            }
        }
        builder.finish();
        scene.set_settings(std::move(settings));
    }

    // A text's "file" is beside its envelope (or below it); a "packageFile" is a file of the
    // application package (<content>/package), so one file can serve the catalog and the package.
    void build_text(TextAsset& text, const sys::JsonValue& data, detail::AssetLoadContext& ctx, const Entry& e) {
        // Without either key the data is an ordinary object and goes to the type registry whole.
        // With one of them the text is read from a file here, and the registry gets what remains.
        const bool in_folder = data.is_object() && data.contains("file");
        const bool in_package = data.is_object() && data.contains("packageFile");
        if (!in_folder && !in_package) {
            registry().load_object(text, data, ctx);
            return;
        }
        const std::string key = in_folder ? "file" : "packageFile";
        const sys::JsonValue& file = data.at(key);
        // The registry gets a copy without the two file keys, which are dealt with here.
        sys::JsonValue rest = data;
        rest.erase("file");
        rest.erase("packageFile");
        {
            auto scope = ctx.field(key);
            if (in_folder && in_package) {
                ctx.error("a TextAsset has a \"file\" or a \"packageFile\", not both");
            } else if (data.contains("text")) {
                ctx.error("a TextAsset has a \"text\" or a \"" + key + "\", not both");
            } else if (!file.is_string()) {
                ctx.error("expected a path relative to the asset's " + std::string(in_folder ? "file" : "package") +
                          ", got " + detail::json_kind(file));
            } else if (e.path.empty()) {
                ctx.error("content held in memory cannot name a file");
            } else {
                std::string error;
                // A "file" is resolved from the envelope's folder but confined to the mounted
                // content folder; a "packageFile" is both resolved from and confined to the
                // package folder.
                const fs::path root = in_folder ? e.root : e.root / "package";
                const fs::path target = detail::resolve_inside(root, in_folder ? e.path.parent_path() : root,
                                                               file.get<std::string>(), error);
                if (target.empty()) {
                    ctx.error(error);
                } else {
                    try {
                        text.text = sys::fs::read_all_text(target);
                        // Stored relative to the mounted folder with forward slashes, so
                        // "packageFile": "a/b.txt" is kept as "package/a/b.txt".
                        text.file = target.lexically_relative(e.root).generic_string();
                    } catch (const std::exception& ex) {
                        ctx.error(std::string("cannot read the text file: ") + ex.what());
                    }
                }
            }
        }
        // Runs even after a file error, so that problems in the remaining fields are reported in
        // the same load.
        registry().load_object(text, rest, ctx);
    }

    BuildResult build(Entry& e);
    void ensure_built(Entry& e);

    static std::string failure_text(const Entry& e, const std::vector<LoadError>& errors) {
        std::string out = "Loading " + describe(e) + " failed: ";
        for (std::size_t i = 0; i < errors.size(); ++i) {
            if (i) out += "; ";
            out += errors[i].to_string();
        }
        return out;
    }

    // Resolves one reference of an asset being built. On success the target has one more count,
    // noted in deps for the referring asset; on failure the count is taken back, the error goes to
    // ctx and nothing is added.
    std::shared_ptr<Asset> acquire(std::string_view guid, LoadContext& ctx, std::vector<Entry*>& deps) {
        const auto it = by_guid.find(guid);
        if (it == by_guid.end()) {
            ctx.error("dangling reference: no asset with GUID " + std::string(guid));
            return nullptr;
        }
        Entry& dep = *it->second;
        // With A referring to B and B back to A, building A starts B, and B finds A marked as
        // building. B fails with this error, and A then fails because B did.
        if (dep.building) {
            ctx.error("cyclic reference: " + describe(dep) +
                      " is still loading and refers back to itself through this asset");
            return nullptr;
        }
        // Counted before the build, so that a failed one can be undone through release_count(),
        // which also clears the failure for the next attempt.
        ++dep.count;
        ensure_built(dep);
        if (dep.state != State::Loaded) {
            // A copy, because releasing the last count runs unload(), which clears the failure
            // text.
            const std::string why = dep.failure;
            release_count(dep);
            ctx.error("the asset it refers to failed to load: " + why);
            return nullptr;
        }
        deps.push_back(&dep);
        return dep.asset;
    }

    // Gives back one count and unloads the entry at zero. A call with nothing counted is ignored,
    // so the count does not go negative.
    void release_count(Entry& e) {
        if (e.count <= 0) return;
        if (--e.count == 0) unload(e);
    }

    // Returns the entry to its unbuilt state and passes the release on to its dependencies, which
    // may unload in turn. The objects live on in the unloaded list until the end of the frame. A
    // failed entry has no asset, and the null it adds there is harmless.
    void unload(Entry& e) {
        std::shared_ptr<Asset> asset = std::move(e.asset);
        std::vector<Entry*> deps = std::move(e.deps);
        e.asset.reset();
        e.deps.clear();
        e.state = State::Unloaded;
        e.errors.clear();
        e.failure.clear();
        e.references.clear();
        // The asset goes before what it points to.
        unloaded.push_back(std::move(asset));
        for (Entry* d : deps) release_count(*d);
    }

    // -- operations --------------------------------------------------------------------------

    std::shared_ptr<detail::LoadOperation> make_op(std::string debug_name, std::shared_ptr<OpRecord> rec) {
        auto op = std::make_shared<detail::LoadOperation>();
        op->catalog = &self;
        // Lets a handle find out whether the catalog still exists before it uses the raw catalog
        // pointer.
        op->catalog_alive = self.alive_;
        op->debug_name = std::move(debug_name);
        op->internal = std::move(rec);
        return op;
    }

    // Makes the operation behind an asset handle. The key is looked up now, so content mounted
    // later does not help a load already waiting; an unknown key still gives an operation, which
    // fails when it completes. With schedule false the caller decides when it completes.
    std::shared_ptr<detail::LoadOperation> start_asset(const AssetKey& key, const AssetType& type, bool schedule) {
        auto rec = std::make_shared<OpRecord>();
        rec->kind = OpRecord::Kind::Asset;
        rec->key = key.text();
        rec->type = type;
        rec->entry = find(key);
        if (rec->entry) {
            // Taken at the request and not at completion, so an asset that is already loaded
            // cannot be unloaded while this operation waits.
            ++rec->entry->count;
            rec->counted = true;
        }
        Entry* entry = rec->entry;
        auto op = make_op(key.text(), std::move(rec));
        // A loaded asset (or one that failed and is still held) completes at once.
        if (schedule) {
            if (entry && entry->state != State::Unloaded) complete(*op);
            else enqueue(op);
        }
        return op;
    }

    // Applies the latency setting in force at this moment. Immediate, or a frame count of zero or
    // less, completes inside this call, before the caller has its handle; the rest joins the
    // pending queue.
    void enqueue(const std::shared_ptr<detail::LoadOperation>& op) {
        const LoadLatency latency = self.latency_;
        OpRecord& rec = record(*op);
        switch (latency.kind) {
            case LoadLatency::Kind::Manual: rec.manual = true; break;
            case LoadLatency::Kind::Immediate: complete(*op); return;
            case LoadLatency::Kind::NextFrame:
            case LoadLatency::Kind::AfterFrames:
                if (latency.frames <= 0) {
                    complete(*op);
                    return;
                }
                // Requested in frame 10 with 2 frames of latency, an operation is due in frame 12.
                rec.due_frame = engine.time().frame_count + latency.frames;
                break;
        }
        pending.push_back(op);
    }

    void unqueue(const detail::LoadOperation& op) {
        const auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.get() == &op; });
        if (it != pending.end()) pending.erase(it);
    }

    std::string missing_text(const std::string& key) const {
        std::string out = "No asset with the GUID or address '" + key + "' in the catalog";
        if (entries.empty()) out += " (no content is mounted)";
        return out;
    }

    // The single way an operation gets its result, whichever caller triggers it. One that is
    // finished or released is left alone, so being picked up twice does no harm.
    void complete(detail::LoadOperation& op) {
        if (op.status != LoadStatus::None || op.released) return;
        // Taken out of the queue before other code can run: a callback or start-up that calls
        // complete_pending() must not meet this operation half done.
        unqueue(op);
        OpRecord& rec = record(op);
        switch (rec.kind) {
            case OpRecord::Kind::Asset: complete_asset(op, rec); break;
            case OpRecord::Kind::Instance: complete_instance(op, rec); break;
            case OpRecord::Kind::Scene: complete_scene(op, rec); break;
        }
        // The load's callbacks (and an instance's or a scene's start-up) ran code of others.
        new_pass();
    }

    // Builds the entry if needed and checks the type that was asked for. A failed operation keeps
    // its count on the entry, as a successful one does, until it is released.
    void complete_asset(detail::LoadOperation& op, OpRecord& rec) {
        if (!rec.entry) {
            op.finish(LoadStatus::Failed, nullptr, missing_text(rec.key));
            return;
        }
        Entry& e = *rec.entry;
        ensure_built(e);
        if (e.state != State::Loaded) {
            op.finish(LoadStatus::Failed, nullptr,
                      e.failure.empty() ? "Loading " + describe(e) + " failed" : e.failure);
        } else if (rec.type.accepts && !rec.type.accepts(*e.asset)) {
            op.finish(LoadStatus::Failed, nullptr,
                      "The " + describe(e) + " is a " + e.type + ", not a " + detail::type_label(registry(), rec.type));
        } else {
            // The result is a raw pointer; what keeps the asset alive is the count this operation
            // holds.
            op.finish(LoadStatus::Succeeded, e.asset.get(), {});
        }
    }

    void complete_instance(detail::LoadOperation& op, OpRecord& rec) {
        detail::LoadOperation& t = *rec.template_op;
        // The template's operation was made unscheduled, so it is not in the queue and gets
        // completed here, on demand.
        if (t.status == LoadStatus::None) complete(t);
        if (t.status != LoadStatus::Succeeded) {
            op.finish(LoadStatus::Failed, nullptr, "Instantiating failed: " + t.error);
            return;
        }
        const auto* tmpl = dynamic_cast<const Template*>(t.object());
        const Entry* entry = record(t).entry;
        const std::string what = entry ? describe(*entry) : rec.key;
        if (!tmpl || !tmpl->root()) {
            op.finish(LoadStatus::Failed, nullptr, "Instantiating the " + what + " failed: the template is empty");
            return;
        }
        Transform* parent = nullptr;
        if (rec.has_parent) {
            parent = rec.parent.try_get();
            // The parent may have gone while the load waited. The load then fails; it does not
            // place the copy at the top level.
            if (!parent || parent->owner().is_destroy_pending()) {
                op.finish(LoadStatus::Failed, nullptr,
                          "Instantiating the " + what + " failed: the parent it was to go under has been destroyed");
                return;
            }
        }
        SceneObject* instance = nullptr;
        std::string failure;
        // An exception during instantiation becomes a failed operation, so the others due in the
        // same frame still get their turn.
        try {
            instance = &engine.instantiate(*tmpl->root(), parent);
        } catch (const std::exception& ex) {
            failure = "Instantiating the " + what + " failed: " + ex.what();
        }
        if (!instance) {
            op.finish(LoadStatus::Failed, nullptr, std::move(failure));
            return;
        }
        // Recorded before finish(), so that a callback that releases the handle finds the copy and
        // can destroy it.
        rec.instance = Handle<SceneObject>(instance);
        op.finish(LoadStatus::Succeeded, instance, {});
    }

    // Builds the new scene completely before touching the running one, so a scene that fails to
    // load leaves the current one as it was.
    void complete_scene(detail::LoadOperation& op, OpRecord& rec) {
        if (!rec.entry) {
            op.finish(LoadStatus::Failed, nullptr, missing_text(rec.key));
            return;
        }
        Entry& e = *rec.entry;
        // Calls build() directly, bypassing the entry's state: the objects are handed over to the
        // engine, so a second load of the same scene needs a new set.
        BuildResult built = build(e);
        auto scene = std::dynamic_pointer_cast<SceneAsset>(built.asset);
        if (built.errors.empty() && !scene)
            built.errors.push_back(LoadError{e.name + ".type", "'" + e.type + "' is not a scene type"});
        if (!built.errors.empty()) {
            // The half-built scene goes before the counts on what its objects may point to.
            built.asset.reset();
            scene.reset();
            for (Entry* d : built.deps) release_count(*d);
            op.finish(LoadStatus::Failed, nullptr, failure_text(e, built.errors));
            return;
        }
        if (rec.mode == SceneMode::Single) {
            engine.scenes().unload_scene();
            // Their objects go at the end of the frame; what they point to goes after them.
            for (SceneRecord& s : scenes) deferred_scenes.push_back(std::move(s));
            scenes.clear();
        }
        // Names are set before the roots are attached, so code started by attaching sees the
        // scene's own layers.
        for (const auto& [index, name] : scene->settings().layer_names) engine.layers().set_name(index, name);
        if (!scene->settings().quality_levels.empty()) engine.quality().set_names(scene->settings().quality_levels);
        for (auto& root : scene->take_roots()) engine.attach(std::move(root));
        if (rec.mode == SceneMode::Single) engine.scenes().set_active_scene_name(e.name);
        scenes.push_back(SceneRecord{scene, std::move(built.deps)});
        try {
            // An exception here goes to the console and the load still succeeds, since the scene
            // is already in place.
            engine.scenes().mark_first_scene_loaded();
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
        op.finish(LoadStatus::Succeeded, scene.get(), {});
    }

    // Ends a handle's hold on its result. A second call does nothing, and a load still waiting is
    // withdrawn and its callbacks dropped.
    void release(detail::LoadOperation& op) {
        if (op.released || op.catalog != &self) return;
        op.released = true;
        op.callbacks.clear();
        unqueue(op);
        OpRecord& rec = record(op);
        switch (rec.kind) {
            case OpRecord::Kind::Asset:
                if (rec.counted && rec.entry) {
                    rec.counted = false;
                    release_count(*rec.entry);
                }
                break;
            case OpRecord::Kind::Instance:
                // Destroying the copy is only a request at this point, so the template's operation
                // is parked until end_of_frame(). Without a live copy there is nothing to wait
                // for, and the template is released at once.
                if (SceneObject* instance = rec.instance.try_get()) {
                    if (!instance->is_destroy_pending()) instance->destroy();
                    // The template goes once the copy is gone: its components may point into
                    // what the template holds until their destruction has run.
                    deferred.push_back(rec.template_op);
                } else if (rec.template_op) {
                    release(*rec.template_op);
                }
                rec.template_op.reset();
                break;
            // Dropping a scene's handle does not end the scene. Its record holds the dependencies
            // until a load in Single mode replaces it.
            case OpRecord::Kind::Scene: break;
        }
    }

    // Settles what was put off during the frame, in this order: parked template operations,
    // replaced scenes, then the assets these and earlier releases left in the unloaded list.
    void end_of_frame() {
        // Moved to a local first, so that anything added while these are released goes into a
        // fresh list and not into the one being walked.
        std::vector<std::shared_ptr<detail::LoadOperation>> ops = std::move(deferred);
        deferred.clear();
        for (auto& op : ops) release(*op);
        std::vector<SceneRecord> old = std::move(deferred_scenes);
        deferred_scenes.clear();
        for (SceneRecord& s : old) {
            // The scene goes first and then its counts, for the same reason as elsewhere: it may
            // point into those assets.
            s.scene.reset();
            for (Entry* d : s.deps) release_count(*d);
        }
        // Freeing one may let go of others (a template's objects their handles): those go too.
        while (!unloaded.empty()) {
            std::vector<std::shared_ptr<Asset>> gone = std::move(unloaded);
            unloaded.clear();
            for (std::shared_ptr<Asset>& asset : gone) asset.reset();
        }
    }

    // -- resources ---------------------------------------------------------------------------

    Entry* resource_entry(std::string_view path) {
        // A hit covers resources that failed to build as well, so their error is written once and
        // later calls get the failed entry back. A path that was not found is searched for again.
        if (const auto it = resources.find(path); it != resources.end()) return it->second;
        auto fail = [&](const std::string& why) {
            ConsoleSink::instance().write(LogSeverity::Error, kTag,
                                          "Resources.Load('" + std::string(path) + "'): " + why);
            return nullptr;
        };
        const std::string last = fs::path(std::string(path)).filename().string();
        for (const fs::path& root : roots) {
            const fs::path dir = root / "resources";
            // For each mounted folder in turn the endings are tried in this order and the first
            // existing file wins: "ui/title" means "ui/title.asset.json", then "ui/title.json",
            // then "ui/title.txt".
            for (const char* ext : {".asset.json", ".json", ".txt"}) {
                std::string error;
                const fs::path file = detail::resolve_inside(dir, dir, std::string(path) + ext, error);
                // A path that does not resolve inside the resources folder ends the search with an
                // error; the other endings and folders are not tried.
                if (file.empty()) return fail(error);
                if (!sys::fs::exists(file) || sys::fs::is_directory(file)) continue;
                if (std::string_view(ext) == ".asset.json") {
                    Entry* e = make_resource_entry(file, root, last);
                    if (!e) return nullptr;
                    // This count belongs to the catalog and no handle gives it back, so a
                    // resource, once loaded, stays loaded.
                    ++e->count;
                    ensure_built(*e);
                    if (e->state != State::Loaded) fail(e->failure);
                    resources.emplace(std::string(path), e);
                    return e;
                }
                // Any other file becomes a text asset holding its raw contents. It is complete
                // right away, so the entry starts out as Loaded with one count and skips build().
                auto text = std::make_shared<TextAsset>();
                text->set_name(last);
                try {
                    text->text = sys::fs::read_all_text(file);
                } catch (const std::exception& ex) {
                    return fail(ex.what());
                }
                Entry e;
                e.indexed = false;
                e.type = "TextAsset";
                e.name = last;
                e.path = file;
                e.root = root;
                e.file = file.lexically_relative(root).generic_string();
                e.state = State::Loaded;
                e.asset = std::move(text);
                e.count = 1;
                entries.push_back(std::move(e));
                resources.emplace(std::string(path), &entries.back());
                return &entries.back();
            }
        }
        return nullptr;
    }

    // A resource envelope: one object; its GUID may be left out.
    Entry* make_resource_entry(const fs::path& file, const fs::path& root, const std::string& name) {
        const std::string label = file.lexically_relative(root).generic_string();
        std::string problem;
        // Through the parsed files, so that the build that follows reads the same parse.
        std::shared_ptr<const sys::JsonValue> parse;
        try {
            parse = parsed(file);
        } catch (const std::exception& ex) {
            problem = std::string("cannot read the resource: ") + ex.what();
        }
        // A null value stands in for a file that could not be read, so the checks below need no
        // separate path; the reading error, already set, takes precedence.
        static const sys::JsonValue kNothing;
        const sys::JsonValue& doc = parse ? *parse : kNothing;
        const auto type = doc.is_object() ? doc.find("type") : doc.end();
        if (problem.empty() && (!doc.is_object() || type == doc.end() || !type->is_string()))
            problem = "a resource envelope is an object with a \"type\"";
        if (!problem.empty()) {
            ConsoleSink::instance().write(LogSeverity::Error, kTag, label + ": " + problem);
            return nullptr;
        }
        Entry e;
        e.indexed = false;
        e.file = label;
        e.path = file;
        e.root = root;
        e.type = type->get<std::string>();
        e.name = name;
        if (const auto n = doc.find("name"); n != doc.end() && n->is_string()) e.name = n->get<std::string>();
        if (const auto g = doc.find("guid"); g != doc.end() && g->is_string()) e.guid = g->get<std::string>();
        // Added to the entries but to no index, even when the envelope has a GUID. The caller has
        // to count it and build it.
        entries.push_back(std::move(e));
        return &entries.back();
    }
};

// Gives a loading asset its dependencies and nested templates.
class AssetCatalog::Impl::Collector final : public detail::AssetResolver {
public:
    explicit Collector(Impl& impl) : impl_(impl) {}

    std::shared_ptr<Asset> acquire(std::string_view guid, LoadContext& ctx) override {
        return impl_.acquire(guid, ctx, deps);
    }

    // An empty string means that no asset has this address.
    std::string guid_of_address(std::string_view address) const override {
        const auto it = impl_.by_address.find(address);
        return it == impl_.by_address.end() ? std::string() : it->second->guid;
    }

    std::optional<detail::TemplateRoot> template_root(std::string_view guid, std::string& name,
                                                      std::string& error) override {
        // Hands out the JSON of a nested template's root without building that template: its entry
        // is not counted, and its state does not change. A type other than Template is refused by
        // name before the file is read.
        const auto it = impl_.by_guid.find(guid);
        if (it == impl_.by_guid.end()) {
            error = "dangling reference: no template with GUID " + std::string(guid);
            return std::nullopt;
        }
        const Entry& e = *it->second;
        if (e.type != "Template") {
            error = "the " + describe(e) + " is a " + e.type + ", not a Template";
            return std::nullopt;
        }
        std::string unread;
        const std::optional<Envelope> envelope = impl_.read_envelope(e, unread);
        if (!envelope) {
            error = "the " + describe(e) + " cannot be read: " + unread;
            return std::nullopt;
        }
        const sys::JsonValue& node = *envelope->node;
        const auto data = node.find("data");
        // When there is no usable data this just repeats data, to avoid looking inside it; the
        // test that follows sorts out both cases.
        const auto root = data == node.end() || !data->is_object() ? data : data->find("root");
        if (data == node.end() || !data->is_object() || root == data->end()) {
            error = "the " + describe(e) + " has no \"root\"";
            return std::nullopt;
        }
        name = e.name;
        // The document travels with the pointer to its root, so the node stays valid even if the
        // file is parsed again meanwhile.
        return detail::TemplateRoot{envelope->doc, &*root};
    }

    // The counts taken during this build, moved into the BuildResult at the end.
    std::vector<Entry*> deps;

private:
    Impl& impl_;
};

// Makes the object named by the entry's type and fills it from the envelope's data. It does not
// change the entry, so both ensure_built() and complete_scene() can use it. Errors are returned in
// the result, possibly along with a partly filled asset and counted dependencies.
BuildResult AssetCatalog::Impl::build(Entry& e) {
    BuildResult r;
    // Problems of the envelope itself are named after the asset, like its fields.
    const std::string self = e.name.empty() ? e.guid : e.name;
    std::string read_error;
    const std::optional<Envelope> envelope = read_envelope(e, read_error);
    if (!envelope) {
        r.errors.push_back(LoadError{self, read_error});
        return r;
    }
    const TypeInfo* info = registry().find(e.type);
    std::unique_ptr<Asset> made;
    if (!info) r.errors.push_back(LoadError{self + ".type", "unknown type '" + e.type + "'"});
    else if (info->kind != TypeKind::Asset)
        r.errors.push_back(LoadError{self + ".type", "'" + e.type + "' is a " + std::string(enum_name(info->kind)) +
                                                         " type, not an asset type"});
    else if (!info->make_asset || !(made = info->make_asset()))
        r.errors.push_back(LoadError{self + ".type", "'" + e.type + "' cannot be made by name"});
    if (!made) return r;
    made->set_guid(e.guid);
    made->set_name(e.name);
    std::shared_ptr<Asset> asset(std::move(made));

    Collector collector(*this);
    detail::AssetLoadContext ctx(registry(), self, &collector);
    ctx.set_object_limit(object_limit);
    // Missing or null data counts as an empty object, so the loader still runs and can complain
    // about what it requires.
    static const sys::JsonValue kNoData = sys::JsonValue::object();
    const auto data_it = envelope->node->find("data");
    const sys::JsonValue& data = data_it == envelope->node->end() || data_it->is_null() ? kNoData : *data_it;
    try {
        if (auto* t = dynamic_cast<Template*>(asset.get())) build_template(*t, data, ctx, e);
        else if (auto* s = dynamic_cast<SceneAsset*>(asset.get())) build_scene(*s, data, ctx);
        else if (auto* text = dynamic_cast<TextAsset*>(asset.get())) build_text(*text, data, ctx, e);
        else registry().load_object(*asset, data, ctx);
    } catch (const std::exception& ex) {
        // Loaders record problems rather than throw; whatever still escapes fails the load.
        ctx.error(ex.what());
    }
    r.errors = ctx.errors();
    r.references = std::move(ctx.references());
    // Handed over on failure too: references resolved before the error have been counted, and the
    // caller needs the list to release them.
    r.deps = std::move(collector.deps);
    r.asset = std::move(asset);
    return r;
}

// Builds the entry unless that has been done, has failed or is under way. Callers take their count
// first, because unloading is triggered by a count falling to zero and an uncounted build would
// have nothing to end it.
void AssetCatalog::Impl::ensure_built(Entry& e) {
    if (e.state != State::Unloaded || e.building) return;
    e.building = true;
    BuildResult r = build(e);
    e.building = false;
    e.references = std::move(r.references);
    if (r.errors.empty()) {
        e.asset = std::move(r.asset);
        e.deps = std::move(r.deps);
        e.state = State::Loaded;
        return;
    }
    e.state = State::Failed;
    e.failure = failure_text(e, r.errors);
    e.errors = std::move(r.errors);
    // The rejected asset is destroyed before its dependencies are released, as it may point into
    // them.
    r.asset.reset();
    for (Entry* d : r.deps) release_count(*d);
}

// ---------------------------------------------------------------------------------------------

AssetCatalog::AssetCatalog(Engine& engine)
    : engine_(engine), impl_(std::make_unique<Impl>(*this, engine)), alive_(std::make_shared<const int>(0)) {}

AssetCatalog::~AssetCatalog() {
    // Handles outliving the catalog turn invalid; their pending tasks end canceled.
    alive_.reset();
    for (auto& op : impl_->pending) op->callbacks.clear();
    impl_->pending.clear();
    impl_->deferred.clear();
    impl_.reset();
}

// Indexes the JSON files under "catalog" and "scenes" of a content folder. No asset is built, but
// each file is parsed, and that parse is reused by later builds. The return value holds this
// call's problems, while the member list gathers those of all mounts and added documents.
std::vector<ContentProblem> AssetCatalog::mount(const fs::path& content_dir) {
    impl_->new_pass();
    std::vector<ContentProblem> found;
    std::error_code ec;
    if (!fs::is_directory(content_dir, ec)) {
        found.push_back(ContentProblem{content_dir.generic_string(), "$", "no such content folder"});
    } else {
        // The first mounted folder sets the object limit; later mounts leave it alone.
        if (impl_->roots.empty()) impl_->object_limit = object_limit_setting(content_dir / "package");
        impl_->roots.push_back(content_dir);
        std::vector<fs::path> files;
        for (const char* sub : {"catalog", "scenes"}) {
            const fs::path dir = content_dir / sub;
            if (!fs::is_directory(dir, ec)) continue;
            for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
            }
            if (ec) {
                found.push_back(ContentProblem{dir.lexically_relative(content_dir).generic_string(), "$",
                                               "cannot list the folder: " + ec.message()});
                ec.clear();
            }
        }
        // Directory order is unspecified, and the first holder of a GUID or address wins, so
        // sorting makes the outcome the same on every run.
        std::sort(files.begin(), files.end());
        const fs::path inside = detail::canonical_folder(content_dir);
        for (const fs::path& file : files) {
            const std::string label = file.lexically_relative(content_dir).generic_string();
            std::string error;
            // A file that does not resolve inside the content folder is reported and left out. The
            // folder's canonical form is worked out once, above, for the whole loop.
            if (detail::resolve_inside_folder(inside, content_dir, label, error).empty()) {
                found.push_back(ContentProblem{label, "$", error});
                continue;
            }
            std::shared_ptr<const sys::JsonValue> doc;
            try {
                doc = impl_->parsed(file);
            } catch (const sys::JsonSyntaxError& ex) {
                found.push_back(ContentProblem{label, "$", std::string("invalid JSON: ") + ex.what()});
                continue;
            } catch (const std::exception& ex) {
                found.push_back(ContentProblem{label, "$", std::string("cannot read the file: ") + ex.what()});
                continue;
            }
            // The null document tells read_envelope() to go through the file, so edits made after
            // mounting are picked up at the next build.
            impl_->index_document(*doc, label, file, content_dir, nullptr, found);
        }
    }
    report(found);
    impl_->mount_problems.insert(impl_->mount_problems.end(), found.begin(), found.end());
    return found;
}

// Adds envelopes from text in memory. The entries share the parsed document and have no path, so
// their text assets cannot name files; the file argument serves as a label in messages.
std::vector<ContentProblem> AssetCatalog::add_document(std::string_view json_text, std::string file) {
    std::vector<ContentProblem> found;
    try {
        auto doc = std::make_shared<const sys::JsonValue>(sys::parse_json(json_text));
        impl_->index_document(*doc, file, {}, {}, doc, found);
    } catch (const sys::JsonSyntaxError& ex) {
        found.push_back(ContentProblem{file, "$", std::string("invalid JSON: ") + ex.what()});
    }
    report(found);
    impl_->mount_problems.insert(impl_->mount_problems.end(), found.begin(), found.end());
    return found;
}

const std::vector<ContentProblem>& AssetCatalog::mount_problems() const noexcept { return impl_->mount_problems; }

void AssetCatalog::set_object_limit(std::uint64_t limit) noexcept { impl_->object_limit = limit; }

std::uint64_t AssetCatalog::object_limit() const noexcept { return impl_->object_limit; }

// The first folder mounted, or an empty path if there is none. The static gives the returned
// reference something lasting to refer to.
const fs::path& AssetCatalog::content_root() const noexcept {
    static const fs::path kNone;
    return impl_->roots.empty() ? kNone : impl_->roots.front();
}

bool AssetCatalog::contains(const AssetKey& key) const { return impl_->find(key) != nullptr; }

std::optional<AssetInfo> AssetCatalog::find(const AssetKey& key) const {
    const Entry* e = impl_->find(key);
    if (!e) return std::nullopt;
    return AssetInfo{e->guid, e->address, e->type, e->name, e->file};
}

// Resources are left out, though loaded_count() does include them.
std::vector<AssetInfo> AssetCatalog::list() const {
    std::vector<AssetInfo> out;
    for (const Entry& e : impl_->entries)
        if (e.indexed) out.push_back(AssetInfo{e.guid, e.address, e.type, e.name, e.file});
    return out;
}

// An asset that is already loaded, or has failed and is still held, gives a finished operation
// whatever the latency setting; otherwise that setting decides.
std::shared_ptr<detail::LoadOperation> AssetCatalog::load_as(const AssetKey& key, const AssetType& type) {
    impl_->new_pass();
    return impl_->start_asset(key, type, true);
}

// Counts the template now but makes the copy when the operation completes. The parent is kept as a
// handle, so its destruction in the meantime can be noticed.
LoadHandle<SceneObject> AssetCatalog::instantiate(const AssetKey& key, Transform* parent) {
    impl_->new_pass();
    auto rec = std::make_shared<OpRecord>();
    rec->kind = OpRecord::Kind::Instance;
    rec->key = key.text();
    rec->template_op = impl_->start_asset(key, asset_type<Template>(), false);
    rec->has_parent = parent != nullptr;
    rec->parent = Handle<Transform>(parent);
    auto op = impl_->make_op("Instantiate " + key.text(), std::move(rec));
    impl_->enqueue(op);
    return LoadHandle<SceneObject>(std::move(op));
}

// The scene's entry is looked up but not counted; what a scene needs is held by its record once it
// has loaded.
LoadHandle<SceneAsset> AssetCatalog::load_scene(const AssetKey& key, SceneMode mode) {
    impl_->new_pass();
    auto rec = std::make_shared<OpRecord>();
    rec->kind = OpRecord::Kind::Scene;
    rec->key = key.text();
    rec->entry = impl_->find(key);
    rec->mode = mode;
    auto op = impl_->make_op("Load scene " + key.text(), std::move(rec));
    impl_->enqueue(op);
    return LoadHandle<SceneAsset>(std::move(op));
}

// Handles that are empty, no longer valid or from another catalog are ignored.
void AssetCatalog::release(LoadHandleBase& handle) {
    if (handle.op_ && handle.op_->valid() && handle.op_->catalog == this) impl_->release(*handle.op_);
}

void AssetCatalog::complete_now(detail::LoadOperation& op) {
    impl_->new_pass();
    if (op.valid() && op.catalog == this) impl_->complete(op);
}

std::size_t AssetCatalog::loaded_count() const noexcept {
    std::size_t n = 0;
    for (const Entry& e : impl_->entries) n += e.state == State::Loaded ? 1 : 0;
    return n;
}

bool AssetCatalog::is_loaded(const AssetKey& key) const {
    const Entry* e = impl_->find(key);
    return e && e->state == State::Loaded;
}

int AssetCatalog::reference_count(const AssetKey& key) const {
    const Entry* e = impl_->find(key);
    return e ? e->count : 0;
}

std::size_t AssetCatalog::pending_count() const noexcept { return impl_->pending.size(); }

// Finishes the operations waiting now, manual ones included, and returns how many it completed.
std::size_t AssetCatalog::complete_pending() {
    impl_->new_pass();
    // Works on a copy, because completing changes the queue. Loads that callbacks add are left for
    // later, and an operation finished or released by an earlier callback is skipped without being
    // counted.
    std::vector<std::shared_ptr<detail::LoadOperation>> ops = impl_->pending;
    std::size_t n = 0;
    for (auto& op : ops) {
        if (op->status != LoadStatus::None || op->released) continue;
        impl_->complete(*op);
        ++n;
    }
    return n;
}

// Loads within the call, without an operation or handle. Null means not found, failed or of the
// wrong type; after a type mismatch the resource stays loaded for a call that asks for the right
// one.
Object* AssetCatalog::load_resource_as(std::string_view path, const AssetType& type) {
    impl_->new_pass();
    Entry* e = impl_->resource_entry(path);
    if (!e || e->state != State::Loaded) return nullptr;
    if (type.accepts && !type.accepts(*e->asset)) {
        ConsoleSink::instance().write(LogSeverity::Error, kTag,
                                      "Resources.Load('" + std::string(path) + "'): " + e->file + " is a " + e->type +
                                          ", not a " + detail::type_label(engine_.type_registry(), type));
        return nullptr;
    }
    return e->asset.get();
}

// Builds everything indexed plus the resource envelopes to find problems, then lets go again.
// Assets held by others keep their counts and stay loaded; the rest are unloaded. The result
// starts with the problems found while mounting.
std::vector<ContentProblem> AssetCatalog::check() {
    impl_->new_pass();
    std::vector<ContentProblem> out = impl_->mount_problems;
    std::vector<Entry*> held;
    for (Entry& e : impl_->entries) {
        if (!e.indexed) continue;
        // Held until the references have been compared, so an asset built here, directly or as a
        // dependency, is not unloaded and rebuilt for the next one.
        ++e.count;
        held.push_back(&e);
        impl_->ensure_built(e);
        if (e.state != State::Failed) continue;
        for (const LoadError& err : e.errors)
            out.push_back(ContentProblem{e.file, err.path.empty() ? "$" : err.path, err.message});
    }
    // A second pass, since a reference can be judged only once its target has been tried. A target
    // that failed is passed over here, its own errors being listed already.
    for (const Entry* e : held) {
        for (const detail::NotedReference& ref : e->references) {
            const auto it = impl_->by_guid.find(ref.guid);
            if (it == impl_->by_guid.end()) {
                out.push_back(ContentProblem{e->file, ref.path, "dangling reference: no asset with GUID " + ref.guid});
                continue;
            }
            const Entry& target = *it->second;
            if (target.state == State::Loaded && ref.wanted.accepts && !ref.wanted.accepts(*target.asset))
                out.push_back(ContentProblem{e->file, ref.path,
                                             "typed reference mismatch: the " + Impl::describe(target) + " is not a " +
                                                 detail::type_label(engine_.type_registry(), ref.wanted)});
        }
    }
    for (Entry* e : held) impl_->release_count(*e);

    // Resource envelopes are loaded by path; check them too.
    for (const fs::path& root : impl_->roots) {
        const fs::path dir = root / "resources";
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // The ending is 11 characters long, so a file called just ".asset.json" does not count
            // as a resource.
            if (it->is_regular_file(ec) && name.size() > 11 && name.ends_with(".asset.json"))
                files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            Entry* e = impl_->make_resource_entry(file, root, file.filename().string());
            if (!e) {
                out.push_back(
                    ContentProblem{file.lexically_relative(root).generic_string(), "$", "not a resource envelope"});
                continue;
            }
            // Uses a temporary entry of its own, not the one a game may have loaded under the same
            // path, and releases it straight after reading the errors.
            ++e->count;
            impl_->ensure_built(*e);
            for (const LoadError& err : e->errors)
                out.push_back(ContentProblem{e->file, err.path.empty() ? "$" : err.path, err.message});
            impl_->release_count(*e);
        }
    }
    // Gives back the memory of the parses gathered by the full run; a later build reads its file
    // again.
    impl_->parsed_files.clear();
    return out;
}

// Drives the catalog from the engine's frame: due loads complete in the FrameAwaiters phase, and
// releases are settled in the EndOfFrame phase.
void AssetCatalog::on_phase(Phase phase, Engine& engine) {
    impl_->new_pass();
    if (phase == Phase::FrameAwaiters) {
        const std::int64_t frame = engine.time().frame_count;
        // Collected first, because completing removes operations from the queue and callbacks may
        // add some. The list also keeps them alive while they complete.
        std::vector<std::shared_ptr<detail::LoadOperation>> due;
        for (const auto& op : impl_->pending)
            if (!record(*op).manual && record(*op).due_frame <= frame) due.push_back(op);
        for (auto& op : due) impl_->complete(*op);
    } else if (phase == Phase::EndOfFrame) {
        impl_->end_of_frame();
    }
}

// Returns the engine's catalog, creating it on the first call; later calls neither mount nor apply
// settings again. With no content folder configured the catalog starts empty.
AssetCatalog& install_assets(Engine& engine) {
    if (AssetCatalog* installed = engine.module<AssetCatalog>()) return *installed;
    // The types have to be known before the first build, which looks them up by name.
    register_asset_types(engine.type_registry());
    AssetCatalog& catalog = engine.add_module(std::make_unique<AssetCatalog>(engine));
    const fs::path& root = engine.config().content_root;
    if (!root.empty()) {
        catalog.mount(root);
        report(apply_engine_settings(engine, root / "package"));
    }
    return catalog;
}

AssetCatalog& assets(Engine& engine) { return install_assets(engine); }

AssetCatalog& current_assets() { return assets(Engine::current()); }

}  // namespace plat
