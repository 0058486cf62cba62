#pragma once

#include <filesystem>

namespace aerlo {

// The folder of the running executable (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path executableFolder();

// Loads the shared library at `library` and runs its `extern "C" int entry(int, char**)`, returning what it
// returns. An executable that links no GUI library hands its GUI role over this way, so a process in its
// other roles maps none. When the library or the entry cannot be found, says why on stderr and returns 1.
int runSharedModule(const std::filesystem::path& library, const char* entry, int argc, char** argv);

} // namespace aerlo
