/*
 * Maps each page to its fixed English title and its full address.
 */
#include "App/WebPage.h"

namespace aerlo {

std::string_view title(WebPage page) {
    switch (page) {
    case WebPage::helpCentre: return "Help Centre";
    case WebPage::privacyPolicy: return "Privacy Policy";
    case WebPage::termsOfService: return "Terms of Service";
    }
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new page is not handled.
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

} // namespace aerlo
