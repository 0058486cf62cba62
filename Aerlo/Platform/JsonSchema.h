#pragma once

#include "Platform/JsonCoding.h"

#include <optional>
#include <string>

namespace aerlo::json {

// Checks `value` against the part of JSON Schema that structured answers use: "type" (object, array, string,
// integer, number, boolean), "properties", "required", "additionalProperties": false, "items", "minItems",
// "maxItems", "enum", "minimum" and "maximum". Returns where and why the value fails ("regions[3].region: not
// one of the allowed values"), or none when it conforms. Keywords outside that part are ignored.
std::optional<std::string> schemaViolation(const Json& value, const Json& schema);

} // namespace aerlo::json
