/*
 * Gives each object its id and a shared block, through which handles learn that it is gone.
 */
#include "platform/engine/object.hpp"

#include <atomic>

namespace plat {

namespace {
std::atomic<InstanceId> g_next_scene_id{1};
std::atomic<InstanceId> g_next_asset_id{-1};
}  // namespace

namespace detail {
void throw_missing(bool none, std::string_view type) {
    if (none) throw MissingObjectException("The handle of type '" + std::string(type) + "' refers to no object.");
    throw MissingObjectException("The object of type '" + std::string(type) +
                                 "' has been destroyed but you are still trying to access it.");
}
}  // namespace detail

Object::Object(std::string name, IdKind kind)
    : block_(std::make_shared<detail::ObjectBlock>()), const_block_(block_), name_(std::move(name)) {
    block_->object = this;
    // Both calls return the value before the step, so the first asset gets -1, the next -2.
    block_->id = kind == IdKind::Scene ? g_next_scene_id.fetch_add(1, std::memory_order_relaxed)
                                       : g_next_asset_id.fetch_sub(1, std::memory_order_relaxed);
}

// Handles may still hold the block, so its pointer must be cleared here.
Object::~Object() { mark_gone(); }

}  // namespace plat
