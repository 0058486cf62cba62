#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace aerlo {

// Pages of the desktop's own settings program that the app sends the user to.
namespace DesktopSettingsPage {

enum class Page { notifications, sound };

// The program and arguments that open `page` on the desktop named by `currentDesktop` (XDG_CURRENT_DESKTOP, a
// colon-separated list), when one is known and `isInstalled` finds the program; empty otherwise.
QStringList command(Page page, const QString& currentDesktop, const std::function<bool(const QString&)>& isInstalled);
// The same for this session, looking programs up on PATH.
QStringList command(Page page);

} // namespace DesktopSettingsPage
} // namespace aerlo
