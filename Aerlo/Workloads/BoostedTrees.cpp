#include "Workloads/BoostedTrees.h"

#include <system_error>
#include <xgboost/c_api.h>

namespace aerlo {

void BoostedTrees::Release::operator()(void* booster) const { XGBoosterFree(booster); }

std::optional<BoostedTrees> BoostedTrees::load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    BoosterHandle booster = nullptr;
    if (XGBoosterCreate(nullptr, 0, &booster) != 0) return std::nullopt;
    std::shared_ptr<void> owned(booster, Release{});
    if (XGBoosterLoadModel(booster, file.c_str()) != 0) return std::nullopt;
    return BoostedTrees(std::move(owned));
}

} // namespace aerlo
