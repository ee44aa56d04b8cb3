#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "level/legacy/data/data_container.hpp"

namespace zarn::gamecore {

// A numbered owner of one data container. Made with Create, which registers it in the
// ActorContainer under its id (a second actor with a taken id stays unregistered); lives until
// TearDown, which ends its records and unregisters it everywhere.
class Actor : public std::enable_shared_from_this<Actor> {
    struct Key {};

public:
    static std::shared_ptr<Actor> Create(std::int32_t id);
    Actor(Key, std::int32_t id) : _id(id) {}
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    DataContainer& Data() { return _data; }
    const DataContainer& Data() const { return _data; }
    std::int32_t Id() const { return _id; }
    std::int32_t Priority = 0;

    void TearDown();
    // "Actor (id)".
    std::string ToString() const;

private:
    DataContainer _data;
    std::int32_t _id;
};

}  // namespace zarn::gamecore
