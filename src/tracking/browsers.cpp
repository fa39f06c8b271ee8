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

// " and 1 more page", or " and N more pages" for N from 2 (no leading zero), as Edge counts the
// window's other tabs.
bool ConsumeOtherTabs(std::string_view& text) {
  std::string_view rest = text;
  if (!Consume(rest, " and ")) return false;
  size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == 0 || rest[0] == '0') return false;
  const bool one = rest.substr(0, digits) == "1";
  rest.remove_prefix(digits);
  if (!Consume(rest, one ? " more page" : " more pages")) return false;
  text = rest;
  return true;
}

// Takes "SEPARATOR PROFILE" off the front of `text` when it is all that is left, the profile's
// name not empty: true when `text` is then empty.
bool OnlyProfileLeft(std::string_view text, std::string_view separator) {
  return text.empty() || (Consume(text, separator) && !text.empty());
}

// What is left of a title once its browser's name is taken off the end: which page title it is
// in the browser's form; -1 for none.
int32_t MatchPage(std::string_view text, TitleForm form) {
  for (size_t page = 0; page < kPageTitles.size(); ++page) {
    std::string_view rest = text;
    if (!Consume(rest, kPageTitles[page])) continue;
    bool matches = false;
    switch (form) {
      case TitleForm::PageOnly: matches = rest.empty(); break;
      case TitleForm::TabsAndProfile:
        ConsumeOtherTabs(rest);
        matches = OnlyProfileLeft(rest, " - ");
        break;
      case TitleForm::EmDashed: matches = OnlyProfileLeft(rest, " \u2014 "); break;
    }
    if (matches) return static_cast<int32_t>(page);
  }
  return -1;
}

// The separator before the browser's name in its titles.
std::string_view SeparatorOf(TitleForm form) { return form == TitleForm::EmDashed ? " \u2014 " : " - "; }

constexpr int32_t kTriedFirstCount = [] {
  int32_t count = 0;
  for (const Browser& browser : kBrowsers) count += browser.triedFirst ? 1 : 0;
  return count;
}();

int32_t PreferenceOf(const Browser& browser, int32_t page) {
  if (!browser.triedFirst) return kTriedFirstCount * static_cast<int32_t>(kPageTitles.size()) + page;
  int32_t place = 0;
  for (const Browser& b : kBrowsers) {
    if (&b == &browser) break;
    place += b.triedFirst ? 1 : 0;
  }
  return page * kTriedFirstCount + place;
}

}  // namespace

const Browser* BrowserOfOption(std::string_view option) {
  for (const Browser& browser : kBrowsers)
    if (browser.option == option) return &browser;
  return nullptr;
}

std::optional<GameTitle> MatchGameTitle(std::string_view title, std::string_view windowClass) {
  for (const Browser& browser : kBrowsers) {
    if (browser.windowClass != windowClass) continue;
    for (const std::string_view brand : browser.brands) {
      if (brand.empty()) continue;
      std::string_view rest = title;
      if (browser.form == TitleForm::EmDashed) ConsumeEnd(rest, " Private Browsing");
      if (!ConsumeEnd(rest, brand) || !ConsumeEnd(rest, SeparatorOf(browser.form))) continue;
      if (const int32_t page = MatchPage(rest, browser.form); page >= 0)
        return GameTitle{&browser, page, PreferenceOf(browser, page)};
    }
  }
  return std::nullopt;
}

}  // namespace vorlint
