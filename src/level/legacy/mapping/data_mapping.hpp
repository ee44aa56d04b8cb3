#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/mapping/data_mapping_config.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// Maps tag ids to assets of kind T (a mapped-config asset), loaded through the current
// engine's asset catalog by the references in _guids. An id that is not mapped loads the
// asset of _default's id; one that neither covers fails with ArgumentOutOfRangeException.
//
// Loads made for a container are kept in its HandleData record: a second request for the same
// id waits for that load (a finished one answers at once) instead of starting another.
template <class T>
class DataMapping : public DataMappingConfig {
public:
    using Handle = plat::LoadHandle<T>;
    using OnLoaded = std::function<void(const Handle&)>;

    DataTag_Old _default;
    std::vector<std::int32_t> _ids;
    std::vector<std::string> _guids;  // one per id, in the same order

    const DataTag_Old& Default() const { return _default; }
    std::size_t Count() const { return _ids.size(); }
    std::size_t Length() const { return _ids.size(); }

    // -1 when the id is not mapped.
    std::int32_t GetIndex(std::int32_t id) const {
        for (std::size_t i = 0; i < _ids.size(); ++i)
            if (_ids[i] == id) return static_cast<std::int32_t>(i);
        return -1;
    }
    // 0 for an index outside the ids.
    std::int32_t GetId(std::int32_t index) const {
        return index < 0 || static_cast<std::size_t>(index) >= _ids.size() ? 0 : _ids[static_cast<std::size_t>(index)];
    }

    // Tracked in Working until the load ends; onSuccess gets the handle once it is done.
    void Get(std::int32_t id, DataContainer* container, OnLoaded onSuccess) {
        BeginOperation();
        std::string guid;
        try {
            guid = GuidOf(id);
        } catch (...) {
            EndOperation();
            throw;
        }
        if (container) {
            auto& stored = container->Get<HandleData<T>>().Value;
            if (const auto found = stored.find(id); found != stored.end()) {
                const Handle handle = found->second;
                if (handle.valid() && handle.is_done()) {
                    EndOperation();
                    if (onSuccess) onSuccess(handle);
                    return;
                }
                if (handle.valid()) {
                    Track(handle, std::move(onSuccess));
                    return;
                }
                stored.erase(found);
            }
        }
        const Handle handle = plat::current_assets().template load<T>(guid);
        if (container) container->Get<HandleData<T>>().Value[id] = handle;
        Track(handle, std::move(onSuccess));
    }

    // Untracked; the result is given back with Release (array).
    plat::async::Task<T*> GetAsync(std::int32_t id) {
        const std::string guid = GuidOf(id);
        const Handle handle = plat::current_assets().template load<T>(guid);
        // Held by the frame, not through this asset, which may go while the load runs.
        const std::shared_ptr<std::vector<Handle>> unscoped = _unscoped;
        unscoped->push_back(handle);
        try {
            T* result = co_await handle;
            co_return result;
        } catch (...) {
            Forget(*unscoped, handle);
            throw;
        }
    }

    // Loads once per container and id: a stored load is awaited (a finished one returns at
    // once, a failed one raises its error). A failed load raises the loader's error after the
    // count came down.
    plat::async::Task<T*> GetScopedAsync(DataContainer& scope, std::int32_t id) {
        const std::string guid = GuidOf(id);
        auto& stored = scope.Get<HandleData<T>>().Value;
        if (const auto found = stored.find(id); found != stored.end()) {
            if (found->second.valid()) {
                const Handle handle = found->second;
                co_return co_await handle;
            }
            stored.erase(found);
        }
        BeginOperation();
        const Handle handle = plat::current_assets().template load<T>(guid);
        stored[id] = handle;
        try {
            T* result = co_await handle;
            EndOperation();
            co_return result;
        } catch (...) {
            EndOperation();
            throw;
        }
    }

    void Release(std::int32_t id, Handle handle, DataContainer* container) {
        if (container) container->Get<HandleData<T>>().Value.erase(id);
        handle.release();
    }
    // Gives back assets that GetAsync or ForeachAsync handed out.
    void Release(std::span<T* const> assets) {
        for (T* asset : assets) {
            if (!asset) continue;
            for (auto it = _unscoped->begin(); it != _unscoped->end(); ++it) {
                if (it->result() != asset) continue;
                it->release();
                _unscoped->erase(it);
                break;
            }
        }
    }

    // Loads every mapped asset in turn, hands each to action and releases it; onCompleted runs
    // after the last (at once for a mapping without ids).
    void Foreach(std::function<void(T*)> action, std::function<void()> onCompleted) {
        if (_ids.empty()) {
            if (onCompleted) onCompleted();
            return;
        }
        auto left = std::make_shared<std::size_t>(_ids.size());
        const std::vector<std::int32_t> ids = _ids;
        for (const std::int32_t id : ids) {
            Get(id, nullptr, [action, onCompleted, left](const Handle& loaded) {
                if (action) action(loaded.result());
                Handle done = loaded;
                done.release();
                if (--*left == 0 && onCompleted) onCompleted();
            });
        }
    }

    // Every mapped asset in the order of the ids.
    plat::async::Task<std::vector<T*>> ForeachAsync() {
        std::vector<plat::async::Task<T*>> loads;
        for (const std::int32_t id : _ids) loads.push_back(GetAsync(id));
        std::vector<T*> results;
        for (const plat::async::Task<T*>& load : loads) results.push_back(co_await load);
        co_return results;
    }

    void Process(DataContainer& /*data*/) override {}

    template <class Self>
    static void reflect(plat::TypeBuilder<Self>& t) {
        t.field("_default", &DataMapping::_default)
            .field("_ids", &DataMapping::_ids)
            .field("_guids", &DataMapping::_guids);
    }

private:
    std::string GuidOf(std::int32_t id) const {
        std::int32_t index = GetIndex(id);
        if (index < 0) index = GetIndex(_default.Id());
        if (index < 0 || static_cast<std::size_t>(index) >= _guids.size())
            throw plat::ArgumentOutOfRangeException(
                "id",
                plat::format("The id {0} is not mapped in {1}, nor is its default {2}.", id, name(), _default.Id()));
        return _guids[static_cast<std::size_t>(index)];
    }

    static void Track(const Handle& handle, OnLoaded onSuccess) {
        handle.on_completed([onSuccess = std::move(onSuccess)](const Handle& done) {
            EndOperation();
            if (done.is_done() && onSuccess) onSuccess(done);
        });
    }

    static void Forget(std::vector<Handle>& unscoped, Handle handle) {
        handle.release();
        std::erase(unscoped, handle);
    }

    std::shared_ptr<std::vector<Handle>> _unscoped = std::make_shared<std::vector<Handle>>();
};

}  // namespace zarn::gamecore
