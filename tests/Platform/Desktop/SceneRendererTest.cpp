/*
 * Checks when the scene is drawn in software, first from machine descriptions made by hand and
 * then by reading the choice and platform of the running process. The first part needs no graphics
 * hardware, since the decision rests on the description alone.
 */
#include "Platform/Desktop/SceneRenderer.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace aerlo::sceneRenderer {
namespace {

TEST(SceneRenderer, SoftwareWhereOpenGLWouldRunOnTheProcessor) {
    // vgem is a virtual driver with no GPU behind it, so having only that counts like having none.
    const std::vector<std::string> gpu{"i915"}, virtualOnly{"vgem"}, none{};
    const struct {
        const char* what;
        Machine machine;
        bool software;
    } cases[] = {
        {"no render device (llvmpipe)", {.platform = "xcb", .renderDrivers = none}, true},
        {"only a virtual device", {.platform = "xcb", .renderDrivers = virtualOnly, .directRendering = true}, true},
        {"a GPU under a server without direct rendering (Xvfb)", {.platform = "xcb", .renderDrivers = gpu}, true},
        {"a GPU under X11", {.platform = "xcb", .renderDrivers = gpu, .directRendering = true}, false},
        {"a GPU under Wayland", {.platform = "wayland", .renderDrivers = gpu}, false},
        {"a GPU, software OpenGL asked for",
         {.softwareOpenGL = true, .platform = "xcb", .renderDrivers = gpu, .directRendering = true}, true},
        {"a GPU, drawing offscreen", {.platform = "offscreen", .renderDrivers = gpu}, true},
        {"the user's own choice", {.userChoice = true, .platform = "xcb", .renderDrivers = none}, false},
    };
    // Values a row leaves out keep their defaults. The Wayland row does not set directRendering
    // and still expects the GPU; the same gap under xcb means software.
    for (const auto& c : cases) EXPECT_EQ(drawsInSoftware(c.machine), c.software) << c.what;
}

TEST(SceneRenderer, ReadsTheUsersChoiceAndThePlatform) {
    {
        // The inner block restores the variable before the second half unsets it.
        aerlo::testing::ScopedEnvironment backend("QT_QUICK_BACKEND", "software");
        const Machine chosen = thisMachine("offscreen");
        EXPECT_TRUE(chosen.userChoice);
        EXPECT_EQ(chosen.platform, "offscreen");
    }
    // Unset explicitly, because the environment the tests run in may already name a backend.
    auto noBackend = aerlo::testing::ScopedEnvironment::unset("QT_QUICK_BACKEND");
    EXPECT_FALSE(thisMachine("offscreen").userChoice);
}

} // namespace
} // namespace aerlo::sceneRenderer
