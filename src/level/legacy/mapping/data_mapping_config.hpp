#pragma once

#include <cstdint>
#include <unordered_map>

#include "level/legacy/data/base_data.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/engine/asset.hpp"

namespace zarn::gamecore {

class DataContainer;

// The base of the assets that map tag ids to assets loaded on demand. Counts, class-wide, the
// tracked loads under way. Main thread only.
class DataMappingConfig : public plat::Asset {
public:
    // The loads a container keeps, by id, until released or until the container's tear-down,
    // which releases them.
    template <class T>
    class HandleData : public BaseDataOf<std::unordered_map<std::int32_t, plat::LoadHandle<T>>> {
    public:
        void TearDown() override {
            for (auto& [id, handle] : this->Value)
                if (handle.valid()) handle.release();
            this->Value.clear();
        }
    };

    // Some tracked load is under way.
    static bool Working() { return _activeOperations > 0; }
    static std::int32_t ActiveOperations() { return _activeOperations; }

    virtual void Process(DataContainer& data) = 0;

protected:
    static void BeginOperation() { ++_activeOperations; }
    static void EndOperation() { --_activeOperations; }

private:
    static inline std::int32_t _activeOperations = 0;
};

}  // namespace zarn::gamecore
