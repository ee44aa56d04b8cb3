#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::ads {

// An ad adapter named by its identifier; the empty identifier is AdAdapter::Empty. Converting
// from a text or a position looks the adapter up in AdAdapterList::Instance().
class AdAdapter {
public:
    static constexpr std::string_view EmptyDisplayName = "Empty";
    static const AdAdapter Empty;

    AdAdapter() = default;
    explicit AdAdapter(std::string identifier) : _identifier(std::move(identifier)) {}

    const std::string& Id() const { return _identifier; }
    std::string DisplayName() const { return _identifier.empty() ? std::string(EmptyDisplayName) : _identifier; }

    bool Equals(const AdAdapter& other) const { return _identifier == other._identifier; }
    friend bool operator==(const AdAdapter& a, const AdAdapter& b) { return a.Equals(b); }
    friend bool operator!=(const AdAdapter& a, const AdAdapter& b) { return !a.Equals(b); }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(_identifier); }

    // The first adapter of the list with that identifier, else Empty.
    static AdAdapter FromString(std::string_view identifier);
    explicit operator std::string() const { return _identifier; }
    // Its position in the list, or the list's length when it is not there.
    explicit operator std::int32_t() const;
    // InvalidCastException "Invalid cast from index {0} to AdAdapter" outside the list.
    static AdAdapter FromInt32(std::int32_t index);

    static void reflect(plat::TypeBuilder<AdAdapter>& t);

private:
    std::string _identifier;
};

}  // namespace zarn::ads
