#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace aerlo {

// A saved boosted-tree regressor (the ".mlmodelc" files of the learning folder hold one), loaded.
class BoostedTrees {
public:
    // None when the file is missing or is not a saved model.
    static std::optional<BoostedTrees> load(const std::filesystem::path& file);

private:
    struct Release {
        void operator()(void* booster) const;
    };
    explicit BoostedTrees(std::shared_ptr<void> booster) : booster_(std::move(booster)) {}

    std::shared_ptr<void> booster_;
};

} // namespace aerlo
