#include "tracking/browsers.h"

namespace vorlint {

namespace {

// Takes `prefix` off the front of `text`; false when it is not there.
bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes `suffix` off the end of `text`; false when it is not there.
bool ConsumeEnd(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

// " and N more page" or " and N more pages", N a whole number from 1, as Edge counts the other tabs.
bool ConsumeOtherTabs(std::string_view& text) {
  std::string_view rest = text;
  if (!Consume(rest, " and ")) return false;
  size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == 0 || rest[0] == '0') return false;
  rest.remove_prefix(digits);
  if (!Consume(rest, " more page")) return false;
  Consume(rest, "s");
  text = rest;
  return true;
}

// Which page title `text` is, by the browser's form of what may follow it; -1 for none.
int32_t MatchPage(std::string_view text, TitleForm form) {
  for (size_t page = 0; page < kPageTitles.size(); ++page) {
    std::string_view rest = text;
    if (!Consume(rest, kPageTitles[page])) continue;
    if (form == TitleForm::Chromium) {
      ConsumeOtherTabs(rest);
      // " - PROFILE", the profile's name not empty.
      if (!rest.empty() && !(Consume(rest, " - ") && !rest.empty())) continue;
    } else if (!rest.empty()) {
      continue;
    }
    return static_cast<int32_t>(page);
  }
  return -1;
}

}  // namespace

const std::vector<ExactTitle>& ExactTitles() {
  static const std::vector<ExactTitle> titles = [] {
    std::vector<ExactTitle> made;
    for (const std::string_view page : kPageTitles)
      for (const Browser& browser : kBrowsers)
        if (browser.exactTitles) made.push_back(ExactTitle{std::string(page) + " - " + std::string(browser.name), &browser});
    return made;
  }();
  return titles;
}

std::optional<GameTitle> MatchGameTitle(std::string_view title, std::string_view windowClass) {
  for (const Browser& browser : kBrowsers) {
    if (browser.windowClass != windowClass) continue;
    std::string_view rest = title;
    if (browser.form == TitleForm::Chromium) {
      if (!ConsumeEnd(rest, browser.name) || !ConsumeEnd(rest, " - ")) continue;
    } else {
      ConsumeEnd(rest, " Private Browsing");
      if (!ConsumeEnd(rest, browser.name) || !ConsumeEnd(rest, " \u2014 ")) continue;
    }
    if (const int32_t page = MatchPage(rest, browser.form); page >= 0) return GameTitle{&browser, page};
  }
  return std::nullopt;
}

}  // namespace vorlint
