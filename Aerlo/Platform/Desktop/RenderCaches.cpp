/*
 * Switches off the toolkit's, the QML engine's and Mesa's disk caches through one Qt attribute and
 * three environment variables.
 */
#include "Platform/Desktop/RenderCaches.h"

#include <QCoreApplication>

namespace aerlo {

void renderWithoutDiskCaches() {
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    qputenv("MESA_GLSL_CACHE_DISABLE", "true");
}

} // namespace aerlo
