/*
 * Builds the HTML page head with heading, and link fragments, escaping every caller text before it
 * enters markup.
 */
#include "soap/HtmlPage.h"

#include "soap/XmlText.h"

namespace kx::soap {

std::string HtmlPageStart(std::string_view title) {
  // The title is escaped once and used twice, in title and h1.
  const std::string t = Escaped(title);
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + t +
         "</title><style>"
         "body{font-family:sans-serif;margin:2em}"
         "table{border-collapse:collapse}"
         "th,td{border:1px solid #999;padding:.2em .6em;text-align:left;vertical-align:top}"
         "dd{margin-bottom:1em}"
         "</style></head><body><h1>" + t + "</h1>";
}

std::string HtmlLink(std::string_view href, std::string_view text) {
  return "<a href=\"" + Escaped(href) + "\">" + Escaped(text) + "</a>";
}

}  // namespace kx::soap
