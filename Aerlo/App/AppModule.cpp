// The app's side of the Aerlo executable, loaded only when it runs as the app: the executable itself links
// no Qt, so the helper daemon it also is maps none.

#include "App/AppMain.h"

extern "C" __attribute__((visibility("default"))) int aerloAppMain(int argc, char** argv) {
    return aerlo::runApp(argc, argv);
}
