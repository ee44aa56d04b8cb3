#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zarn::gamecore {

// The key of one keyed random request: an object key and X, Y, Z offsets. Copies of a key share
// its four integers, so setting an offset through one copy changes them all. A default key has
// none (IsValid is false); it reads as zeros, and a setter gives it its own.
class DeterminismKey {
public:
    DeterminismKey() = default;
    explicit DeterminismKey(std::int32_t objectKey) : DeterminismKey(objectKey, 0, 0, 0) {}
    DeterminismKey(std::int32_t objectKey, std::int32_t x, std::int32_t y, std::int32_t z)
        : _key(std::make_shared<std::array<std::int32_t, 4>>(std::array<std::int32_t, 4>{objectKey, x, y, z})) {}

    std::int32_t ObjectKey() const { return At(0); }
    std::int32_t XOffset() const { return At(1); }
    std::int32_t YOffset() const { return At(2); }
    std::int32_t ZOffset() const { return At(3); }
    void SetX(std::int32_t x) { Own()[1] = x; }
    void SetY(std::int32_t y) { Own()[2] = y; }
    void SetZ(std::int32_t z) { Own()[3] = z; }
    // Each offset the nearest integer (halves to the even one).
    void Set(float x, float y, float z);

    bool IsValid() const { return _key != nullptr; }
    // The four integers (none for a key without them).
    std::span<const std::int32_t> GetKey() const {
        return _key ? std::span<const std::int32_t>(*_key) : std::span<const std::int32_t>();
    }

    // The instance key's object key with the offsets added and passed through Set (so through
    // single precision): what a request hashes, without making a key.
    static std::array<std::int32_t, 4> Sum(const DeterminismKey& origin, const DeterminismKey& instance);
    friend DeterminismKey operator+(const DeterminismKey& origin, const DeterminismKey& instance);

    // "O: 1 X: 2 Y: 3 Z: 4".
    std::string ToString() const;

private:
    std::int32_t At(std::size_t i) const { return _key ? (*_key)[i] : 0; }
    std::array<std::int32_t, 4>& Own();

    std::shared_ptr<std::array<std::int32_t, 4>> _key;
};

// An object whose random requests use a key of its own.
class IDeterministicObject {
public:
    virtual DeterminismKey GetKey() const = 0;

protected:
    ~IDeterministicObject() = default;
};

}  // namespace zarn::gamecore
