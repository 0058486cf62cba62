#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace aerlo {

// The maker's web site, which serves the help and legal pages.
inline constexpr std::string_view makerWebSite = "https://www.mellorin.com";
// The maker's account on the social network X.
inline constexpr std::string_view makerSocialPage = "https://x.com/mellorin";
inline constexpr std::string_view makerSocialHandle = "@mellorin";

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
// None for any text but the raw values, compared exactly.
std::optional<WebPage> webPageFromRawValue(std::string_view raw);

// Whether an address is one the app opens, in its web sheet or the browser: http or https with a host. Other
// schemes (file:, javascript:, custom handlers) could run or reveal something local, so they are refused.
bool isWebAddress(std::string_view address);
// What the user reads when an address is refused.
inline constexpr const char* refusedAddressText = "Aerlo opens only web addresses (http or https).";

} // namespace aerlo
