#pragma once

// How the reports become bytes: compact for the upload, pretty for people, keys sorted in both, and the
// fingerprint by which an unchanged improvement report is recognised.

#include "Platform/JsonCoding.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace aerlo {

// 64-bit FNV-1a of the bytes.
std::uint64_t fnv1a64(std::string_view bytes);

// Compact, keys sorted, "/" written "\/". Throws json::EncodingError on a non-finite number.
template <class T> std::string uploadBody(const T& report);
// Pretty-printed, keys sorted, "/" as it stands, bytes that are not UTF-8 replaced.
template <class T> std::string previewText(const T& report);

std::string uploadText(const json::Json& json);
std::string previewTextOf(const json::Json& json);

template <class T> std::string uploadBody(const T& report) { return uploadText(json::toJson(report)); }
template <class T> std::string previewText(const T& report) { return previewTextOf(json::toJson(report)); }

} // namespace aerlo
