/*
 * Walks a JSON value and its schema together, depth first, and stops at the first mismatch. Each
 * level tests type and enum, then the limits that suit the value's kind, then descends into array
 * items and listed object members, lengthening the path on the way. The outcome is the text of
 * that one failure, or none.
 */
#include "Platform/JsonSchema.h"

#include <algorithm>
#include <cmath>

namespace aerlo::json {
namespace {

std::string joined(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// Always holds a text; the optional type lets check return it directly. An empty path stands for
// the outermost value, which gives "answer: expected object".
std::optional<std::string> failure(const std::string& path, const std::string& reason) {
    return (path.empty() ? std::string("answer") : path) + ": " + reason;
}

bool hasType(const Json& value, const std::string& type) {
    if (type == "object") return value.is_object();
    if (type == "array") return value.is_array();
    if (type == "string") return value.is_string();
    if (type == "boolean") return value.is_boolean();
    if (type == "number") return value.is_number();
    // A float without a fraction counts as an integer: 3.0 passes, 3.5 does not.
    if (type == "integer")
        return value.is_number_integer() ||
               (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>());
    // A type name not listed above constrains nothing.
    return true;
}

std::optional<std::string> check(const Json& value, const Json& schema, const std::string& path) {
    if (!schema.is_object()) return std::nullopt;
    // The type is tested only when the schema gives it as a single string; a list of types is
    // passed over.
    if (auto type = schema.find("type"); type != schema.end() && type->is_string() && !hasType(value, *type))
        return failure(path, "expected " + type->get<std::string>());
    if (auto allowed = schema.find("enum"); allowed != schema.end() && allowed->is_array() &&
                                            std::find(allowed->begin(), allowed->end(), value) == allowed->end())
        return failure(path, "not one of the allowed values");
    if (value.is_number()) {
        const double number = value.get<double>();
        if (auto minimum = schema.find("minimum"); minimum != schema.end() && number < minimum->get<double>())
            return failure(path, "below " + minimum->dump());
        if (auto maximum = schema.find("maximum"); maximum != schema.end() && number > maximum->get<double>())
            return failure(path, "above " + maximum->dump());
    }
    if (value.is_array()) {
        if (auto least = schema.find("minItems"); least != schema.end() && value.size() < least->get<std::size_t>())
            return failure(path, "fewer than " + least->dump() + " items");
        if (auto most = schema.find("maxItems"); most != schema.end() && value.size() > most->get<std::size_t>())
            return failure(path, "more than " + most->dump() + " items");
        // One schema serves every element, and the index joins the path: element 3 of "regions" is
        // checked as "regions[3]".
        if (auto items = schema.find("items"); items != schema.end())
            for (std::size_t i = 0; i < value.size(); ++i)
                if (auto found = check(value[i], *items, path + "[" + std::to_string(i) + "]")) return found;
    }
    if (value.is_object()) {
        const auto properties = schema.find("properties");
        const auto additional = schema.find("additionalProperties");
        // Only a literal false closes the object; with true, or a schema in its place, unlisted
        // members are accepted unchecked.
        const bool closed = additional != schema.end() && additional->is_boolean() && !additional->get<bool>();
        if (auto required = schema.find("required"); required != schema.end() && required->is_array())
            for (const auto& key : *required)
                if (key.is_string() && !value.contains(key.get<std::string>()))
                    return failure(joined(path, key.get<std::string>()), "missing");
        // Runs after the required keys, so a missing key is reported ahead of a bad or unexpected
        // member.
        for (const auto& [key, element] : value.items()) {
            const bool known = properties != schema.end() && properties->contains(key);
            if (known) {
                if (auto found = check(element, (*properties)[key], joined(path, key))) return found;
            } else if (closed) {
                return failure(joined(path, key), "not expected");
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> schemaViolation(const Json& value, const Json& schema) { return check(value, schema, ""); }

} // namespace aerlo::json
