#include "Model/SourceTitles.h"

#include <QCoreApplication>

namespace aerlo {

QString sourceTitle(TemperatureSource source) {
    switch (source) {
    //: The temperature of the Mac as a whole, a temperature source.
    case TemperatureSource::overall: return QCoreApplication::translate("aerlo::sourceTitles", "Overall");
    case TemperatureSource::cpu: return QCoreApplication::translate("aerlo::sourceTitles", "CPU");
    case TemperatureSource::gpu: return QCoreApplication::translate("aerlo::sourceTitles", "GPU");
    //: The battery's temperature, a temperature source.
    case TemperatureSource::battery: return QCoreApplication::translate("aerlo::sourceTitles", "Battery");
    case TemperatureSource::ssd: return QCoreApplication::translate("aerlo::sourceTitles", "SSD");
    //: The memory's (RAM's) temperature, a temperature source.
    case TemperatureSource::memory: return QCoreApplication::translate("aerlo::sourceTitles", "Memory");
    }
    return QString::fromStdString(displayName(source));
}

} // namespace aerlo
