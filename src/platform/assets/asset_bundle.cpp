#include "platform/assets/asset_bundle.hpp"

#include <unordered_map>
#include <utility>

#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/asset_load_context.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/console.hpp"
#include "platform/base/stream.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/sys/json.hpp"

namespace plat {

namespace {
constexpr std::string_view kTag = "AssetBundle";

void console_error(const std::string& text) { ConsoleSink::instance().write(LogSeverity::Error, kTag, text); }
}  // namespace

namespace detail {

struct BundleEntry {
    std::string guid, address, type, name;
    sys::JsonValue data;
    std::shared_ptr<Asset> asset;
    bool building = false;
    bool failed = false;  // reported once; not built again
};

struct BundleData {
    std::vector<BundleEntry> entries;
    std::unordered_map<std::string, std::size_t> by_guid, by_address;
    std::vector<LoadHandleBase> catalog_assets;  // what its assets refer to outside it
};

FramePoll::FramePoll(Engine& engine) : engine_(&engine), due_frame_(engine.time().frame_count + 1) {}

bool FramePoll::due() const { return engine_ && engine_->time().frame_count >= due_frame_; }

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Reading

std::unique_ptr<detail::BundleData> AssetBundle::parse(Stream& stream) {
    sys::JsonValue doc;
    try {
        const Bytes bytes = stream.read_to_end();
        doc = sys::parse_json(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& e) {
        console_error(std::string("Not an asset bundle: ") + e.what());
        return nullptr;
    }
    if (doc.is_object()) doc = sys::JsonValue::array({std::move(doc)});
    if (!doc.is_array()) {
        console_error("Not an asset bundle: expected an asset envelope or an array of them, got " +
                      detail::json_kind(doc));
        return nullptr;
    }
    auto data = std::make_unique<detail::BundleData>();
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const sys::JsonValue& env = doc[i];
        const std::string where = "Not an asset bundle: envelope [" + std::to_string(i) + "] ";
        const auto text = [&env](const char* key) {
            const auto it = env.is_object() ? env.find(key) : env.end();
            return it != env.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        detail::BundleEntry entry;
        entry.guid = text("guid");
        entry.type = text("type");
        entry.name = text("name");
        entry.address = text("address");
        if (!is_guid(entry.guid)) {
            console_error(where + "has no GUID (32 lower-case hex digits)");
            return nullptr;
        }
        if (entry.type.empty()) {
            console_error(where + "(" + entry.guid + ") names no type");
            return nullptr;
        }
        if (!data->by_guid.emplace(entry.guid, i).second) {
            console_error(where + "repeats the GUID " + entry.guid);
            return nullptr;
        }
        if (!entry.address.empty()) data->by_address.emplace(entry.address, i);
        if (entry.name.empty()) entry.name = entry.guid;
        if (const auto d = env.find("data"); d != env.end() && !d->is_null()) entry.data = *d;
        else entry.data = sys::JsonValue::object();
        data->entries.push_back(std::move(entry));
    }
    return data;
}

AssetBundle::AssetBundle(Engine& engine, std::unique_ptr<detail::BundleData> data)
    : engine_(&engine), data_(std::move(data)) {}

AssetBundle::~AssetBundle() { unload(); }

std::shared_ptr<AssetBundle> AssetBundle::load_from_stream(Engine& engine, Stream& stream) {
    auto data = parse(stream);
    if (!data) return nullptr;
    return std::shared_ptr<AssetBundle>(new AssetBundle(engine, std::move(data)));
}

std::shared_ptr<AssetBundle> AssetBundle::load_from_stream(Stream& stream) {
    return load_from_stream(Engine::current(), stream);
}

struct AssetBundleCreateRequest::State {
    Engine* engine = nullptr;
    detail::FramePoll poll;
    std::unique_ptr<MemoryStream> bytes;  // read when asked, built when due
    bool done = false;
    std::shared_ptr<AssetBundle> bundle;
};

AssetBundleCreateRequest AssetBundle::load_from_stream_async(Engine& engine, Stream& stream) {
    AssetBundleCreateRequest request;
    request.state_ = std::make_shared<AssetBundleCreateRequest::State>();
    request.state_->engine = &engine;
    request.state_->poll = detail::FramePoll(engine);
    try {
        request.state_->bytes = std::make_unique<MemoryStream>(stream.read_to_end(), false);
    } catch (const std::exception& e) {
        console_error(std::string("Not an asset bundle: ") + e.what());
    }
    return request;
}

AssetBundleCreateRequest AssetBundle::load_from_stream_async(Stream& stream) {
    return load_from_stream_async(Engine::current(), stream);
}

bool AssetBundleCreateRequest::is_done() {
    if (!state_) return true;
    if (!state_->done && state_->poll.due()) {
        state_->done = true;
        if (state_->bytes) state_->bundle = AssetBundle::load_from_stream(*state_->engine, *state_->bytes);
        state_->bytes.reset();
    }
    return state_->done;
}

std::shared_ptr<AssetBundle> AssetBundleCreateRequest::asset_bundle() {
    return is_done() && state_ ? state_->bundle : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Building

// Gives an asset being built the bundle's other assets, then the catalog's.
struct AssetBundle::Builder final : detail::AssetResolver {
    AssetBundle& bundle;
    explicit Builder(AssetBundle& b) : bundle(b) {}

    const TypeRegistry& registry() const { return bundle.engine_->type_registry(); }

    std::shared_ptr<Asset> build(detail::BundleEntry& e) {
        if (e.asset || e.failed) return e.asset;
        std::unique_ptr<Asset> made = registry().create_asset(e.type);
        return finish(e, std::move(made));
    }

    std::shared_ptr<Asset> finish(detail::BundleEntry& e, std::unique_ptr<Asset> made) {
        std::string problem;
        if (!made) problem = "'" + e.type + "' is no asset type that can be made by name";
        else if (dynamic_cast<Template*>(made.get()) || dynamic_cast<SceneAsset*>(made.get()))
            problem = "templates and scenes are not held in bundles";
        if (!problem.empty()) return fail(e, problem);
        made->set_guid(e.guid);
        made->set_name(e.name);
        std::shared_ptr<Asset> asset(std::move(made));
        detail::AssetLoadContext ctx(registry(), e.name, this);
        e.building = true;
        try {
            registry().load_object(*asset, e.data, ctx);
        } catch (const std::exception& ex) {
            ctx.error(ex.what());
        }
        e.building = false;
        if (!ctx.ok()) {
            for (const LoadError& error : ctx.errors()) problem += (problem.empty() ? "" : "; ") + error.to_string();
            return fail(e, problem);
        }
        e.asset = std::move(asset);
        return e.asset;
    }

    std::shared_ptr<Asset> fail(detail::BundleEntry& e, const std::string& problem) {
        e.failed = true;
        console_error("Loading the bundle's asset " + e.guid + " ('" + e.name + "', " + e.type +
                      ") failed: " + problem);
        return nullptr;
    }

    std::shared_ptr<Asset> acquire(std::string_view guid, LoadContext& ctx) override {
        detail::BundleData& data = *bundle.data_;
        if (const auto it = data.by_guid.find(std::string(guid)); it != data.by_guid.end()) {
            detail::BundleEntry& target = data.entries[it->second];
            if (target.building) {
                ctx.error("cyclic reference: the asset " + target.guid + " refers back to itself");
                return nullptr;
            }
            std::shared_ptr<Asset> found = build(target);
            if (!found) ctx.error("the asset it refers to failed to load: " + target.guid);
            return found;
        }
        LoadHandle<Asset> handle = assets(*bundle.engine_).load<Asset>(AssetKey(std::string(guid)));
        Asset* found = handle.wait_for_completion();
        if (!found) {
            ctx.error("no asset with GUID " + std::string(guid) +
                      " in the bundle, and the catalog's failed: " + handle.error());
            handle.release();
            return nullptr;
        }
        data.catalog_assets.push_back(handle);
        // The catalog owns it; the handle keeps it loaded while the bundle is.
        return std::shared_ptr<Asset>(std::shared_ptr<Asset>{}, found);
    }

    std::string guid_of_address(std::string_view address) const override {
        const detail::BundleData& data = *bundle.data_;
        if (const auto it = data.by_address.find(std::string(address)); it != data.by_address.end())
            return data.entries[it->second].guid;
        const auto info = assets(*bundle.engine_).find(AssetKey(std::string(address)));
        return info ? info->guid : std::string();
    }

    std::optional<detail::TemplateRoot> template_root(std::string_view guid, std::string&,
                                                      std::string& error) override {
        error = "templates are not held in bundles (template " + std::string(guid) + ")";
        return std::nullopt;
    }
};

std::vector<Asset*> AssetBundle::load_all_matching(bool (*matches)(const Asset&)) {
    std::vector<Asset*> out;
    if (unloaded_) return out;
    Builder builder(*this);
    for (detail::BundleEntry& e : data_->entries) {
        if (e.failed) continue;
        if (!e.asset) {
            // Made first to learn its type; only a match is built.
            std::unique_ptr<Asset> made = builder.registry().create_asset(e.type);
            if (made && !matches(*made)) continue;
            builder.finish(e, std::move(made));
        }
        if (e.asset && matches(*e.asset)) out.push_back(e.asset.get());
    }
    return out;
}

void AssetBundle::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    // Its own objects go before the catalog assets they may point to.
    for (detail::BundleEntry& e : data_->entries) e.asset.reset();
    for (LoadHandleBase& handle : data_->catalog_assets) handle.release();
    data_->catalog_assets.clear();
}

std::size_t AssetBundle::loaded_count() const noexcept {
    std::size_t n = 0;
    for (const detail::BundleEntry& e : data_->entries) n += e.asset ? 1 : 0;
    return n;
}

}  // namespace plat
