// Pieces shared by the HTML pages of the publisher: the page head with its title and style, and
// escaped links.
#pragma once

#include <string>
#include <string_view>

namespace kx::soap {

// "<html><head>...<title>title</title>...</head><body><h1>title</h1>", title escaped.
std::string HtmlPageStart(std::string_view title);
inline constexpr std::string_view kHtmlPageEnd = "</body></html>";
// <a href="href">text</a>, both escaped.
std::string HtmlLink(std::string_view href, std::string_view text);

}  // namespace kx::soap
