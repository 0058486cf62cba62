#pragma once

// Keyed JSON coding shared by every stored or transmitted record.
//
// A record describes its fields once, for both directions:
//
//     struct Sample { double value; std::optional<Date> taken; };
//     template <class Coder> void describe(Coder& c, Sample& s) { c("value", s.value); c("taken", s.taken); }
//
// Encoding leaves absent optionals out and refuses non-finite reals; decoding is strict (wrong types and
// missing required keys fail) and names the key that failed ("regions[2].weight: expected a number").
// Enumerations stored as text provide `rawValues(E)` returning {value, text} pairs; enumerations stored as an
// integer index provide `indexCount(E)`. Records needing more than `describe` provide
// `encode(json::Writer&, const T&)` and `decode(const json::Reader&, T&)` instead.

#include "Platform/Clock.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace aerlo::json {

using Json = nlohmann::json;

struct EncodingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Names where decoding failed: `path` is the key path ("regions[2].weight"), `reason` what was wrong.
class DecodingError : public std::runtime_error {
public:
    DecodingError(std::string path, std::string reason);
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    // The same failure one level further out, under `key` ("name" or "[3]").
    DecodingError under(std::string_view key) const;

private:
    std::string path_;
    std::string reason_;
};

class Writer;
class Reader;

template <class T> Json toJson(const T& value);
template <class T> void fromJson(const Json& json, T& value);

namespace detail {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T> struct IsStringMap<std::map<std::string, T>> : std::true_type {};

template <class E>
concept TextEnum = std::is_enum_v<E> && requires(E e) { rawValues(e); };
template <class E>
concept IndexEnum = std::is_enum_v<E> && requires(E e) { indexCount(e); };
template <class T>
concept CustomRecord = requires(Writer& w, const Reader& r, const T& c, T& m) {
    encode(w, c);
    decode(r, m);
};

[[noreturn]] void fail(const std::string& reason);

// A whole number that fits T; anything else (a fraction, a number beyond T's range) fails rather than being
// cut down to size.
template <class T> T wholeNumber(const Json& json) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) fail("out of range: " + json.dump());
        return static_cast<T>(number);
    }
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if constexpr (Limits::is_signed) {
            if (number < static_cast<std::int64_t>(Limits::min()) || number > static_cast<std::int64_t>(Limits::max()))
                fail("out of range: " + json.dump());
        } else {
            if (number < 0 || static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max()))
                fail("out of range: " + json.dump());
        }
        return static_cast<T>(number);
    }
    if (!json.is_number_float()) fail("expected a whole number");
    const double number = json.get<double>();
    if (std::trunc(number) != number) fail("expected a whole number");
    // [min, max + 1) as doubles: both bounds are powers of two, so exact.
    const double top = std::ldexp(1.0, Limits::digits);
    const double bottom = Limits::is_signed ? -top : 0.0;
    if (!(number >= bottom && number < top)) fail("out of range: " + json.dump());
    return static_cast<T>(number);
}
} // namespace detail

// The text an enumeration is stored as.
template <detail::TextEnum E> std::string_view rawValue(E value) {
    for (const auto& [candidate, text] : rawValues(value))
        if (candidate == value) return text;
    throw EncodingError("enumeration value without a stored text");
}

// The enumeration value stored as `text`, or none for an unknown text.
template <detail::TextEnum E> std::optional<E> fromRawValue(std::string_view text) {
    for (const auto& [candidate, candidateText] : rawValues(E{}))
        if (candidateText == text) return candidate;
    return std::nullopt;
}

// Builds the object of one record.
class Writer {
public:
    template <class T> void operator()(std::string_view key, const T& value) {
        if constexpr (detail::IsOptional<T>::value) {
            if (!value) return;
            object_[std::string(key)] = toJson(*value);
        } else {
            object_[std::string(key)] = toJson(value);
        }
    }
    Json take() { return std::move(object_); }

private:
    Json object_ = Json::object();
};

// Reads the fields of one record from its object.
class Reader {
public:
    explicit Reader(const Json& object) : object_(object) {}

    // A required field (absent or null fails), or an optional one (absent or null reads as none).
    template <class T> void operator()(std::string_view key, T& value) const {
        const Json* found = find(key);
        if constexpr (detail::IsOptional<T>::value) {
            if (found == nullptr || found->is_null()) {
                value.reset();
                return;
            }
        } else if (found == nullptr) {
            throw DecodingError(std::string(key), "missing");
        }
        decodeField(key, *found, value);
    }

    // A field that keeps its present value when the key is absent.
    template <class T> void ifPresent(std::string_view key, T& value) const {
        if (const Json* found = find(key); found != nullptr && !found->is_null()) decodeField(key, *found, value);
    }

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const Json& object() const { return object_; }

private:
    const Json* find(std::string_view key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    template <class T> static void decodeField(std::string_view key, const Json& json, T& value) {
        try {
            fromJson(json, value);
        } catch (const DecodingError& inner) {
            throw inner.under(key);
        }
    }

    const Json& object_;
};

template <class T> Json toJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) throw EncodingError("cannot encode a non-finite number");
        return Json(value);
    } else if constexpr (std::is_same_v<T, Date>) {
        return toJson(value.secondsSinceReference);
    } else if constexpr (detail::TextEnum<T>) {
        return Json(std::string(rawValue(value)));
    } else if constexpr (detail::IndexEnum<T>) {
        return Json(static_cast<int>(value));
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? toJson(*value) : Json(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(toJson(element));
        return array;
    } else if constexpr (detail::IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[key] = toJson(element);
        return object;
    } else if constexpr (detail::CustomRecord<T>) {
        Writer writer;
        encode(writer, value);
        return writer.take();
    } else {
        Writer writer;
        describe(writer, const_cast<T&>(value)); // a Writer only reads the fields
        return writer.take();
    }
}

template <class T> void fromJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) detail::fail("expected true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = detail::wholeNumber<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) detail::fail("expected a number");
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) detail::fail("expected a string");
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, Date>) {
        fromJson(json, value.secondsSinceReference);
    } else if constexpr (detail::TextEnum<T>) {
        if (!json.is_string()) detail::fail("expected a string");
        auto parsed = fromRawValue<T>(json.get<std::string>());
        if (!parsed) detail::fail("unknown value \"" + json.get<std::string>() + "\"");
        value = *parsed;
    } else if constexpr (detail::IndexEnum<T>) {
        int index = 0;
        fromJson(json, index);
        if (index < 0 || index >= indexCount(T{})) detail::fail("index out of range: " + std::to_string(index));
        value = static_cast<T>(index);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            fromJson(json, inner);
            value = std::move(inner);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) detail::fail("expected an array");
        T result;
        result.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            try {
                fromJson(json[i], element);
            } catch (const DecodingError& inner) {
                throw inner.under("[" + std::to_string(i) + "]");
            }
            result.push_back(std::move(element));
        }
        value = std::move(result);
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!json.is_object()) detail::fail("expected an object");
        T result;
        Reader reader(json);
        for (const auto& item : json.items()) reader(item.key(), result[item.key()]);
        value = std::move(result);
    } else {
        if (!json.is_object()) detail::fail("expected an object");
        Reader reader(json);
        if constexpr (detail::CustomRecord<T>) {
            decode(reader, value);
        } else {
            describe(reader, value);
        }
    }
}

// A record as JSON text.
template <class T> std::string encode(const T& value) { return toJson(value).dump(); }

// How deep arrays and objects may nest in text read from outside. Every record nests far less; deeper text is
// treated as corrupt, because copying, printing and decoding such a value recurse once per level.
inline constexpr int maxNesting = 128;

// A record from JSON text; throws DecodingError naming the failing key, or "invalid JSON" for bad syntax or
// nesting deeper than maxNesting.
Json parse(std::string_view text);
// The same without exceptions: a discarded value (is_discarded()) for text that parse refuses.
Json parseOrDiscarded(std::string_view text);
template <class T> T decode(std::string_view text) {
    T value{};
    fromJson(parse(text), value);
    return value;
}

// A record from JSON, or none when it does not decode.
template <class T> std::optional<T> tryDecode(const Json& json) {
    try {
        T value{};
        fromJson(json, value);
        return value;
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

} // namespace aerlo::json
