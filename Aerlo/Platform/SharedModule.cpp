/*
 * Finds the running program's folder and runs an entry point out of a library loaded at run time.
 * A failed load or lookup ends in a message and status 1.
 */
#include "Platform/SharedModule.h"

#include <cstdio>
#include <dlfcn.h>
#include <system_error>

namespace aerlo {

std::filesystem::path executableFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

int runSharedModule(const std::filesystem::path& library, const char* entry, int argc, char** argv) {
    // RTLD_NOW makes a missing symbol fail here, with a message, and not midway through the run.
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "Aerlo: cannot load %s: %s\n", library.c_str(), ::dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    const auto run = reinterpret_cast<Entry>(::dlsym(handle, entry));
    if (!run) {
        std::fprintf(stderr, "Aerlo: %s has no %s\n", library.c_str(), entry);
        return 1;
    }
    return run(argc, argv); // the library stays loaded: its objects may outlive the call until exit
}

} // namespace aerlo
