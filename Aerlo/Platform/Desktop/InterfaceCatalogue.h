#pragma once

#include "Platform/AppLanguage.h"

#include <QString>

class QCoreApplication;

namespace aerlo {

// Loads the catalogue of the language the interface runs in, before any window is made: the language chosen in
// the app's settings, else the desktop's languages, as `appLanguage::runningLocalization` matches them. The app
// and the widget process call it alike, so both speak the same language. Returns the localisation ("en" for the
// source texts, which need no catalogue). Qt's own catalogues for that language come with it, so the texts Qt
// writes (a shortcut's "Strg+Umschalt+A") speak it too. Called again, it replaces the catalogues it installed
// before. The app's catalogues are resources under ":/i18n" of whoever links them; Qt's are the distribution's.
QString installInterfaceCatalogue(QCoreApplication& app, AppLanguage chosen);
// The localisation alone, nothing installed.
QString interfaceLocalization(AppLanguage chosen);
// One text of the app's catalogue in that localisation, read before any application object exists (which
// installing needs); the text itself where the catalogue has none.
QString interfaceText(AppLanguage chosen, const char* context, const char* text);

} // namespace aerlo
