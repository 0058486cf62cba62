#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace aerlo {

// The maker's web site, which serves the help and legal pages.
inline constexpr std::string_view makerWebSite = "https://www.mellorin.com";

// The help and legal pages, in the order the Help menu lists them.
enum class WebPage { helpCentre, privacyPolicy, termsOfService };

inline constexpr std::array<std::pair<WebPage, std::string_view>, 3> rawValues(WebPage) {
    return {{{WebPage::helpCentre, "helpCentre"},
             {WebPage::privacyPolicy, "privacyPolicy"},
             {WebPage::termsOfService, "termsOfService"}}};
}
inline constexpr std::array<WebPage, 3> allWebPages{WebPage::helpCentre, WebPage::privacyPolicy,
                                                    WebPage::termsOfService};

// "Help Centre", "Privacy Policy", "Terms of Service".
std::string_view title(WebPage page);
// The page's address on the maker's web site.
std::string url(WebPage page);

} // namespace aerlo
