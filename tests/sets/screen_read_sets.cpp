// screen_read_sets: the practice game's pages drawn as a browser draws them on a monitor with a
// colour profile (converted into the profile, then scaled to the display scaling times each zoom
// step), read as vorlint-inspect screen --display D --scale auto --profile P reads them, and
// judged against what the same page decides in sRGB at 100 %:
//   read     the same zoom found and the same decision (dialog and click, or board and move)
//   refused  no zoom found, or a status line instead of a decision: nothing pressed
//   misread  any other zoom or decision
// One line per profile and display scaling, "profile P display D pages N read N refused N misread N
// special N" (special: read, but a special tile taken for a plain one of its kind, which only
// changes what the status line says of a clear). Exits 1 when anything is misread.
//
//   screen_read_sets [--profiles NAME,...] [--displays PERCENT,...] [--steps all|PERCENT,...] [--seeds N]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "command_screen.h"
#include "lcms/lcms_converter.h"
#include "lcms/made_profiles.h"
#include "sim/converted_pixels.h"
#include "support/practice_page_image.h"
#include "tracking/game_colors.h"
#include "tracking/zoom_finder.h"

namespace vorlint {
namespace {

constexpr Point kOrigin{37, 21};

struct Options {
  std::vector<std::string> profiles = {"srgb", "p3", "adobe-rgb", "office", "gamma24", "wide-gamut", "color-spin"};
  std::vector<int32_t> displays = {100};
  std::vector<int32_t> steps;  // percent; empty: every zoom step
  int seeds = 3;
};

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
  return parts;
}

bool ParsePercents(const std::string& text, std::vector<int32_t>& out) {
  out.clear();
  for (const std::string& part : Split(text)) {
    try {
      size_t used = 0;
      const int value = std::stoi(part, &used);
      if (used != part.size() || value < 25 || value > 500) return false;
      out.push_back(value);
    } catch (const std::exception&) {
      return false;
    }
  }
  return !out.empty();
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--profiles") {
      o.profiles = Split(value);
      for (const std::string& p : o.profiles)
        if (!MadeProfile(p)) return std::nullopt;
    } else if (name == "--displays") {
      if (!ParsePercents(value, o.displays)) return std::nullopt;
    } else if (name == "--steps") {
      if (value != "all" && !ParsePercents(value, o.steps)) return std::nullopt;
    } else if (name == "--seeds") {
      o.seeds = std::atoi(value.c_str());
      if (o.seeds < 1) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0) return std::nullopt;
  return o;
}

// One page of the practice game, as the game composes it in sRGB.
struct Page {
  fixtures::PracticePage drawn;
  std::string expected;  // what the page decides in sRGB at 100 %
};

std::string Decision(const Image& image, DisplayScale scale, GameColors& colors) {
  std::ostringstream out;
  DecideScreen(colors.ScreenFor(image, GamePlace{kOrigin, scale}), colors, out);
  return out.str();
}

// Everything but the "special C,R" line.
std::string WithoutSpecialCell(const std::string& out) {
  const size_t at = out.find("special ");
  return at == std::string::npos ? out : out.substr(0, at) + out.substr(out.find('\n', at) + 1);
}

// Every screen of the practice game, its board at levels 1, 5 and 9, for seeds 1 to `seeds`.
std::vector<Page> MakePages(int seeds) {
  using practice::Screen;
  const struct {
    Screen screen;
    int level;
  } kinds[] = {{Screen::Title, 1},    {Screen::ContinueGame, 1}, {Screen::LevelWon, 1}, {Screen::Next, 1},
               {Screen::GameOver, 1}, {Screen::Continue, 1},     {Screen::Back, 1},     {Screen::Board, 1},
               {Screen::Board, 5},    {Screen::Board, 9}};
  std::vector<Page> pages;
  GameColors srgb;
  for (int seed = 1; seed <= seeds; ++seed) {
    for (const auto& kind : kinds) {
      const fixtures::PracticePage drawn(kind.screen, static_cast<uint64_t>(seed), kind.level);
      const std::string expected = Decision(drawn.At(kOrigin, 100).image, DisplayScale{}, srgb);
      pages.push_back(Page{drawn, expected});
    }
  }
  return pages;
}

}  // namespace
}  // namespace vorlint

int main(int argc, char** argv) {
  using namespace vorlint;
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::cerr << "usage: screen_read_sets [--profiles NAME,...] [--displays PERCENT,...] [--steps all|PERCENT,...] "
                 "[--seeds N]\n  (profiles: "
              << kMadeProfileNames << ")\n";
    return 2;
  }
  const std::vector<Page> pages = MakePages(options->seeds);
  const ZoomLadder ladder{kZoomSteps};
  LcmsConverter converter;
  int64_t misreadAll = 0;
  for (const std::string& name : options->profiles) {
    const std::vector<uint8_t> profile = *MadeProfile(name);
    sim::ConvertedPixels conversion(*SrgbTransform::Make(profile));
    for (const int32_t displayPercent : options->displays) {
      const DisplayScale display = DisplayScale::FromPercent(displayPercent);
      int64_t count = 0, read = 0, refused = 0, misread = 0, special = 0;
      for (const Page& page : pages) {
        practice::PageCanvas shown = page.drawn.canvas();
        conversion.Convert(shown.pixels().data(), shown.pixels().data(), shown.pixels().size());
        for (const BrowserZoom& zoom : ladder.steps) {
          if (!options->steps.empty() &&
              std::find(options->steps.begin(), options->steps.end(), zoom.ShownPercent()) == options->steps.end())
            continue;
          const DisplayScale scale = ladder.ScaleAt(display, zoom);
          const fixtures::PracticePageImage shot =
              fixtures::ScaledPageImage(shown, kOrigin, practice::PageScale(scale.Numerator(), scale.Denominator()));
          GameColors colors;
          colors.Use(MonitorColors{profile, AdvancedColor::Off}, converter);
          const std::optional<BrowserZoom> found = FindZoom(shot.image, kOrigin, display, kDefaultZoom, ladder, colors);
          ++count;
          if (!found) {
            ++refused;
            continue;
          }
          const std::string decided = Decision(shot.image, ladder.ScaleAt(display, *found), colors);
          if (*found == zoom && decided == page.expected) {
            ++read;
          } else if (*found == zoom && decided.rfind("status ", 0) == 0) {
            ++refused;
          } else if (*found == zoom && WithoutSpecialCell(decided) == WithoutSpecialCell(page.expected)) {
            ++read;
            ++special;
          } else {
            ++misread;
            std::cerr << name << " " << displayPercent << " % zoom " << zoom.ShownPercent() << " %: found "
                      << found->ShownPercent() << " %, decided\n"
                      << decided << "expected\n"
                      << page.expected;
          }
        }
      }
      std::printf("profile %s display %d pages %lld read %lld refused %lld misread %lld special %lld\n", name.c_str(),
                  displayPercent, static_cast<long long>(count), static_cast<long long>(read),
                  static_cast<long long>(refused), static_cast<long long>(misread), static_cast<long long>(special));
      std::fflush(stdout);
      misreadAll += misread;
    }
  }
  return misreadAll == 0 ? 0 : 1;
}
