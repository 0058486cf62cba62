#pragma once

// The entry point of a benchmark whose app model installs the real helper daemon: the daemon is the program
// itself, started with "--daemon", so the daemon admits it.

#include "Helper/HelperService.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstring>

namespace aerlo::testing {

inline int daemonBenchmarkMain(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return runHelperDaemon();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace aerlo::testing
