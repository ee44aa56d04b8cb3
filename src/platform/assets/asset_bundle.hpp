#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset.hpp"

namespace plat {

class Engine;
class Stream;
class AssetBundle;

namespace detail {
struct BundleData;

// A wait that is over from the frame after it began; polled, never pushed.
class FramePoll {
public:
    FramePoll() = default;
    explicit FramePoll(Engine& engine);
    bool due() const;

private:
    Engine* engine_ = nullptr;
    std::int64_t due_frame_ = 0;
};
}  // namespace detail

// An asynchronous bundle load. Done from the next frame on: poll is_done() once per frame.
class AssetBundleCreateRequest {
public:
    AssetBundleCreateRequest() = default;

    bool is_done();
    // Once done: the bundle, or null when the data held none (the console says why).
    std::shared_ptr<AssetBundle> asset_bundle();

private:
    friend class AssetBundle;
    struct State;
    std::shared_ptr<State> state_;
};

// An asynchronous load of a bundle's assets of one type. Done from the next frame on.
template <class T>
class AssetBundleRequest {
public:
    AssetBundleRequest() = default;

    bool is_done();
    // Once done: as AssetBundle::load_all; empty before.
    const std::vector<T*>& all_assets() const noexcept { return assets_; }

private:
    friend class AssetBundle;
    AssetBundleRequest(std::weak_ptr<AssetBundle> bundle, detail::FramePoll poll)
        : bundle_(std::move(bundle)), poll_(poll) {}

    std::weak_ptr<AssetBundle> bundle_;
    detail::FramePoll poll_;
    bool done_ = false;
    std::vector<T*> assets_;
};

// A file of the application package holding asset envelopes in the content format (one
// envelope or an array of them, as in content/catalog). Its assets are built on demand through
// the engine's type registry; an {"asset": guid} reference names another asset of the bundle
// or, failing that, one of the engine's catalog, which the bundle then holds. The bundle owns
// what it builds until it is unloaded. Main thread only, while its engine lives.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Reads the rest of the stream (which stays open). Null, with a console error, when it is no
    // bundle: not JSON, not envelopes, an envelope without a GUID or a type, a GUID twice.
    static std::shared_ptr<AssetBundle> load_from_stream(Engine& engine, Stream& stream);
    static std::shared_ptr<AssetBundle> load_from_stream(Stream& stream);  // the current engine
    // Reads the stream now and builds the bundle in a later frame.
    static AssetBundleCreateRequest load_from_stream_async(Engine& engine, Stream& stream);
    static AssetBundleCreateRequest load_from_stream_async(Stream& stream);

    // Every asset of the bundle that is a T, in the bundle's order, built once and then kept. An
    // asset that fails to build is left out, with a console error naming it and the cause.
    // Empty after unload().
    template <class T>
    std::vector<T*> load_all() {
        std::vector<T*> out;
        for (Asset* asset : load_all_matching([](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; }))
            out.push_back(static_cast<T*>(asset));
        return out;
    }
    template <class T>
    AssetBundleRequest<T> load_all_async() {
        return AssetBundleRequest<T>(weak_from_this(), detail::FramePoll(*engine_));
    }

    // Destroys every object built from the bundle and lets go of the catalog assets it held.
    void unload();
    bool is_unloaded() const noexcept { return unloaded_; }
    // The objects built and held now.
    std::size_t loaded_count() const noexcept;

private:
    struct Builder;
    AssetBundle(Engine& engine, std::unique_ptr<detail::BundleData> data);
    static std::unique_ptr<detail::BundleData> parse(Stream& stream);
    std::vector<Asset*> load_all_matching(bool (*matches)(const Asset&));

    Engine* engine_;
    std::unique_ptr<detail::BundleData> data_;
    bool unloaded_ = false;
};

template <class T>
bool AssetBundleRequest<T>::is_done() {
    if (!done_ && poll_.due()) {
        if (auto bundle = bundle_.lock()) assets_ = bundle->template load_all<T>();
        done_ = true;
    }
    return done_;
}

}  // namespace plat
