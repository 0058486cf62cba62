/*
 * Swaps a model's files on disk through a staging folder inside the target folder. The text of
 * each file is built in memory, written to staging, then renamed into place one by one, with the
 * old files kept under "previous". The error path restores from there, so the staging folder has
 * to outlive the moves.
 */
#include "Workloads/SurgeModelFiles.h"

#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"
#include "Platform/Uuid.h"

#include <stdexcept>
#include <vector>

namespace aerlo::surgeModelFiles {
namespace {

namespace fs = std::filesystem;

struct Metadata {
    std::string author = "Aerlo";
    std::string shortDescription = "Forecasts this Mac's power over the 15 minutes after it jumps.";
    std::string version = "2";
    template <class C> friend void describe(C& c, Metadata& v) {
        c("author", v.author);
        c("shortDescription", v.shortDescription);
        c("version", v.version);
    }
};

// In the order they are moved in: the report last, so a report always names files already in place.
const char* const fileNames[] = {SurgeModel::treeFile, SurgeModel::metadataFile, SurgeModel::parametersFile,
                                 SurgeModel::reportFile};

constexpr std::string_view stagingPrefix = ".surge-model-";

// Deletes the staging folder however `replace` ends. The error code keeps the destructor from
// throwing, which during unwinding would end the program.
struct Staging {
    fs::path folder;
    ~Staging() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// A hard link keeps the old contents reachable after `file` is renamed over, without copying them.
// Where no link can be made a real copy is taken, and its failure throws into the rollback.
void keepCopy(const fs::path& file, const fs::path& copy) {
    std::error_code linkError;
    fs::create_hard_link(file, copy, linkError);
    if (linkError) fs::copy_file(file, copy);
}

} // namespace

void replace(const fs::path& folder, const SurgeModel& model) {
    std::map<std::string, std::string> contents;
    if (model.tree) {
        const auto saved = model.tree->saved();
        if (!saved) throw std::runtime_error("the boosted trees could not be saved");
        contents[SurgeModel::treeFile] = *saved;
        contents[SurgeModel::metadataFile] = json::encode(Metadata{});
    }
    contents[SurgeModel::parametersFile] = json::encode(model.parameters);
    contents[SurgeModel::reportFile] = json::encode(model.report);

    fs::create_directories(folder);
    // A staging folder left by a run that crashed holds nothing anyone reads.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(stagingPrefix)) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
    const Staging staging{folder / (std::string(stagingPrefix) + Uuid::random().text())};
    const fs::path previous = staging.folder / "previous";
    fs::create_directories(previous);
    for (const auto& [name, text] : contents) writeFileAtomically(staging.folder / name, text);

    std::vector<std::string> moved;
    try {
        for (const char* name : fileNames) {
            if (!contents.contains(name)) continue;
            if (fs::exists(folder / name)) keepCopy(folder / name, previous / name);
            // Listed before the rename, so that a rename that fails is rolled back too.
            moved.push_back(name);
            fs::rename(staging.folder / name, folder / name);
        }
    } catch (...) {
        // A name without a copy in "previous" had no file before, so its new one is deleted.
        // Errors are ignored so that the other names still get their turn.
        for (const auto& name : moved) {
            std::error_code ignored;
            if (fs::exists(previous / name))
                fs::rename(previous / name, folder / name, ignored);
            else
                fs::remove(folder / name, ignored);
        }
        throw;
    }
    // Comes after the last move because files deleted here have no copy to restore.
    for (const char* name : fileNames) {
        std::error_code ignored;
        if (!contents.contains(name)) fs::remove_all(folder / name, ignored);
    }
}

} // namespace aerlo::surgeModelFiles
