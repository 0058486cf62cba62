#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aerlo {

// An English failure text as a fixed head, a varying detail and a fixed tail, so that the side that shows it
// can read the failure back from the text a log, a file or a link carried, and word it in its own language.
struct TextPattern {
    std::string_view head, tail;
    bool hasDetail = false;

    std::string composed(const std::string& detail) const {
        return std::string(head) + (hasDetail ? detail : std::string()) + std::string(tail);
    }
    // The detail when `text` is one this pattern composes ("" for a pattern without one); none otherwise.
    std::optional<std::string> detailOf(std::string_view text) const {
        if (!hasDetail) return text == head ? std::optional<std::string>("") : std::nullopt;
        if (text.size() <= head.size() + tail.size() || !text.starts_with(head) || !text.ends_with(tail))
            return std::nullopt;
        return std::string(text.substr(head.size(), text.size() - head.size() - tail.size()));
    }
};

} // namespace aerlo
