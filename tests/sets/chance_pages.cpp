// chance_pages: pages without the game (support/chance_pages.h) under Firefox's toolbars, looked at
// twice as the program looks at a Firefox window it knows nothing of, at each display scaling
// (every zoom step is searched): none may place the game. Where the looks alone take a dialog for
// the game, the program points at its button to see it light up, which no page here does: those
// are counted apart ("by-looks"). One line per kind and display, "kind K display D pages N placed
// N by-looks N", a line for each, and the total "chance pages N placed N by-looks N". Exits 1
// when any page places the game.
//
//   chance_pages [--pages N] [--displays PERCENT,...] [--seed S]
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/chance_pages.h"
#include "tracking/browsers.h"
#include "tracking/game_evidence.h"
#include "tracking/page_finder.h"

namespace vorlint {
namespace {

struct Options {
  int pages = 20;  // of each kind
  std::vector<int32_t> displays = {100, 125, 150, 175, 200};
  uint64_t seed = 1;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    try {
      if (name == "--pages") {
        o.pages = std::stoi(value);
        if (o.pages < 1) return false;
      } else if (name == "--seed") {
        o.seed = std::stoull(value);
      } else if (name == "--displays") {
        o.displays.clear();
        std::stringstream parts(value);
        for (std::string part; std::getline(parts, part, ',');) {
          const int percent = std::stoi(part);
          if (percent < 100 || percent > 500) return false;
          o.displays.push_back(percent);
        }
      } else {
        return false;
      }
    } catch (const std::exception&) {
      return false;
    }
  }
  return argc % 2 == 1;
}

}  // namespace
}  // namespace vorlint

int main(int argc, char** argv) {
  using namespace vorlint;
  Options o;
  if (!Parse(argc, argv, o)) {
    std::cerr << "usage: chance_pages [--pages N] [--displays PERCENT,...] [--seed S]\n";
    return 2;
  }
  const Browser& firefox = BrowserNamed("Firefox");
  const int32_t toolbars[] = {0, 41, 87, 120};
  int64_t pages = 0, placed = 0, looked = 0;
  for (const fixtures::ChanceKind kind : fixtures::kChanceKinds)
    for (const int32_t percent : o.displays) {
      const DisplayScale display = DisplayScale::FromPercent(percent);
      int64_t kindPlaced = 0, kindLooked = 0;
      for (int n = 0; n < o.pages; ++n) {
        const uint64_t seed = o.seed * 100003 + static_cast<uint64_t>(n);
        const int32_t toolbar = display.Apply(toolbars[n % 4]);
        const fixtures::ClientCapture capture =
            fixtures::ChancePage(kind, seed, display.Apply(Size{1400, 1000}), toolbar, percent / 100.0);
        PageInClientArea known;
        const WindowHandle window = 1;
        for (int look = 0; look < 2; ++look) {
          const std::optional<GameInClientArea> seen =
              FindGameInClientArea(capture.image, capture.client, display, kDefaultZoom, firefox, GameColors{}, std::nullopt);
          const PageInClientArea::Outcome outcome = known.Looked(window, display, seen);
          if (outcome != PageInClientArea::Outcome::Unknown) {
            // A dialog waits for its button to light up under the pointer, which no page here does.
            const bool placed = outcome == PageInClientArea::Outcome::Known;
            kindPlaced += placed ? 1 : 0;
            kindLooked += 1;
            const GamePlace place{Point{0, seen->top}, firefox.ladder.ScaleAt(display, seen->zoom)};
            const SureSight sight = SeeSurely(GameScreen{capture.image, place});
            std::cout << (placed ? "placed " : "looks placed ") << fixtures::ChanceKindName(kind) << " seed " << seed << " display " << percent
                      << " toolbar " << toolbar << ": game at " << seen->top << " zoom " << seen->zoom.ShownPercent()
                      << (sight.dialog != nullptr ? " by dialog " + std::to_string(RowOf(*sight.dialog))
                                                  : std::string(" by a board"))
                      << (placed ? "" : ", its button to light up under the pointer") << "\n";
            break;
          }
        }
      }
      std::cout << "kind " << fixtures::ChanceKindName(kind) << " display " << percent << " pages " << o.pages
                << " placed " << kindPlaced << " by-looks " << kindLooked << std::endl;
      pages += o.pages;
      placed += kindPlaced;
      looked += kindLooked;
    }
  std::cout << "chance pages " << pages << " placed " << placed << " by-looks " << looked << "\n";
  return placed == 0 ? 0 : 1;
}
