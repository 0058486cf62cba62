/*
 * Hashes a content state and decides from a system version text whether live activities exist.
 * hashValue hands a Hasher to the state's describe, which calls it back for each field; nested
 * records recurse through their own describe, and everything folds into one seed. The version
 * check stands apart and shares nothing with the hashing.
 */
#include "Widgets/LiveActivity.h"

#include <charconv>
#include <functional>
#include <tuple>
#include <type_traits>

namespace aerlo {
namespace {

// Visits every field through the records' own `describe`, so a field added there is hashed too.
class Hasher {
public:
    template <class T> void operator()(std::string_view, const T& value) { add(value); }
    std::size_t result() const { return seed_; }

private:
    // The seed so far takes part in each step, so the order of fields and elements counts.
    void mix(std::size_t value) { seed_ ^= value + 0x9e3779b97f4a7c15ULL + (seed_ << 6) + (seed_ >> 2); }

    template <class T> void add(const T& value) {
        if constexpr (std::is_same_v<T, double>) {
            mix(std::hash<double>{}(value == 0 ? 0.0 : value)); // −0 equals 0
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_integral_v<T>) {
            mix(std::hash<T>{}(value));
        } else if constexpr (std::is_enum_v<T>) {
            mix(std::hash<int>{}(static_cast<int>(value)));
        } else if constexpr (json::detail::IsOptional<T>::value) {
            // Presence goes in first, so an absent number and a present 0 feed the hash
            // differently.
            mix(value.has_value());
            if (value) add(*value);
        } else if constexpr (json::detail::IsVector<T>::value) {
            mix(value.size());
            for (const auto& element : value) add(element);
        } else {
            describe(*this, const_cast<T&>(value)); // only reads
        }
    }

    std::size_t seed_ = 0;
};

} // namespace

std::size_t hashValue(const AerloActivityAttributes::ContentState& state) {
    Hasher hasher;
    describe(hasher, const_cast<AerloActivityAttributes::ContentState&>(state));
    return hasher.result();
}

bool liveActivitiesSupported(const std::optional<std::string>& systemVersion) {
    if (!systemVersion) return false;
    const std::string& text = *systemVersion;
    const auto start = text.find_first_of("0123456789");
    if (start == std::string::npos) return false;
    const char* end = text.data() + text.size();
    int major = 0;
    int minor = 0;
    auto parsed = std::from_chars(text.data() + start, end, major);
    if (parsed.ec != std::errc()) return false;
    // minor stays 0 without a dot and digits: "27" gives (27, 0) and fails, while "27.10" gives
    // (27, 10) and passes, since the parts compare as numbers.
    if (parsed.ptr != end && *parsed.ptr == '.') std::from_chars(parsed.ptr + 1, end, minor);
    return std::tie(major, minor) >= std::make_tuple(27, 3);
}

} // namespace aerlo
