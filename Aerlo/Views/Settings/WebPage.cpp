#include "Views/Settings/WebPage.h"

#include <QUrl>

namespace aerlo {

std::string_view title(WebPage page) {
    switch (page) {
    case WebPage::helpCentre: return "Help Centre";
    case WebPage::privacyPolicy: return "Privacy Policy";
    case WebPage::termsOfService: return "Terms of Service";
    }
    return "";
}

std::string url(WebPage page) {
    std::string_view path;
    switch (page) {
    case WebPage::helpCentre: path = "/aerlo/help-centre.html"; break;
    case WebPage::privacyPolicy: path = "/aerlo/legal/privacy-policy.html"; break;
    case WebPage::termsOfService: path = "/aerlo/legal/terms-of-service.html"; break;
    }
    return std::string(makerWebSite) + std::string(path);
}

std::optional<WebPage> webPageFromRawValue(std::string_view raw) {
    for (const auto& [page, text] : rawValues(WebPage{}))
        if (text == raw) return page;
    return std::nullopt;
}

bool isWebAddress(std::string_view address) {
    const QUrl url(QString::fromUtf8(address.data(), qsizetype(address.size())), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

} // namespace aerlo
