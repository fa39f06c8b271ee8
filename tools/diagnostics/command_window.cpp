/*
 * Locates the game in a browser-window capture, then runs the same step as the screen subcommand.
 * For a browser with a page area the caller gives that rectangle, and its corner is the game's
 * origin. The capture is read there at the default zoom, and FindZoom is asked only when tiles are
 * not surely seen. For a browser without a page area the whole capture is the client area, and the
 * game is looked for up to twice. When no place is found, a status is printed and the exit code is
 * still 0.
 */
#include "command_window.h"

#include <optional>
#include <string>

#include "base/checked_math.h"
#include "command_io.h"
#include "command_options.h"
#include "command_screen.h"
#include "tracking/browsers.h"
#include "tracking/game_evidence.h"
#include "tracking/game_locator.h"
#include "tracking/page_finder.h"
#include "tracking/zoom_finder.h"
#include "vision/bmp_reader.h"

namespace vorlint {

namespace {

int Usage(std::ostream& err) {
  err << "usage: vorlint-inspect window FILE.bmp --browser NAME [--display PERCENT] [--profile FILE.icc] "
         "[--page X,Y,W,H]\n";
  return kBadInput;
}

std::string BrowserOptions() {
  std::string list;
  for (const Browser& browser : kBrowsers) list += (list.empty() ? "" : ", ") + std::string(browser.option);
  return list;
}

}  // namespace

int InspectWindow(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::string path, browserName, displayText, profilePath, pageText;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option name maps to the string it fills, so one check covers both a repeated option and
    // one given without a value.
    std::string* value = arg == "--browser" ? &browserName
                         : arg == "--display" ? &displayText
                         : arg == "--profile" ? &profilePath
                         : arg == "--page"    ? &pageText
                                              : nullptr;
    if (value != nullptr) {
      if (i + 1 == argc || !value->empty()) return Usage(err);
      *value = argv[++i];
    } else if (path.empty()) {
      path = arg;
    } else {
      return Usage(err);
    }
  }
  if (path.empty() || browserName.empty()) return Usage(err);
  const Browser* browser = BrowserOfOption(browserName);
  if (browser == nullptr) return Fail(err, "--browser", "expected one of " + BrowserOptions() + ", got " + Quoted(browserName));
  const std::optional<DisplayScale> display = ReadDisplay(displayText, err);
  if (!display) return kBadInput;
  Rect page;
  // The two sides differ in two cases, and both are turned down: a page-area browser given no
  // --page, or a browser without a page area given one.
  if (browser->HasPageArea() != !pageText.empty())
    return Fail(err, "--page",
                browser->HasPageArea() ? "the page area's rectangle X,Y,W,H in the capture is needed for " + std::string(browser->name)
                                       : std::string(browser->name) + " has no page area: the game is looked for below its toolbars");
  if (!pageText.empty() && !ParseRect(pageText, page))
    return Fail(err, "--page", "expected X,Y,W,H in whole pixels, the size positive, got " + Quoted(pageText));
  GameColors colors;
  if (!ReadMonitorProfile(profilePath, colors, err)) return kBadInput;
  const Input input = ReadInput(path);
  if (!input.problem.empty()) return Fail(err, path, input.problem);
  auto decoded = DecodeBmp(input.bytes);
  if (auto* problem = std::get_if<std::string>(&decoded)) return Fail(err, path, *problem);
  const Image capture = std::get<OwnedImage>(decoded).View();
  const Rect client{0, 0, capture.width, capture.height};
  try {
    std::optional<GamePlace> place;
    if (browser->HasPageArea()) {
      // The game's origin is the page area's corner; it is read at the display scaling until a
      // step that sees nothing there finds another zoom.
      const Point origin{page.left, page.top};
      GamePlace atDefault{origin, browser->ladder.ScaleAt(*display, kDefaultZoom)};
      // The default zoom is tried first and kept when tiles are surely seen there, so FindZoom
      // runs only when they are not.
      if (TilesSeenSurely(colors.ScreenFor(capture, atDefault))) {
        place = atDefault;
      } else if (const std::optional<BrowserZoom> zoom = FindZoom(capture, origin, *display, kDefaultZoom, browser->ladder, colors)) {
        place = GamePlace{origin, browser->ladder.ScaleAt(*display, *zoom)};
      }
    } else {
      // As the program looks at a window it knows nothing of, twice: the same capture holds still.
      // Where a dialog tells the place, the program then points at its button to see it light up,
      // which a capture cannot show: the place the looks found is given.
      PageInClientArea known;
      std::optional<GameInClientArea> seen;
      PageInClientArea::Outcome outcome = PageInClientArea::Outcome::Unknown;
      // A second look happens only while the outcome is still Unknown. Both looks are of the same
      // capture.
      for (int look = 0; look < 2 && outcome == PageInClientArea::Outcome::Unknown; ++look) {
        seen = FindGameInClientArea(capture, client, *display, kDefaultZoom, *browser, colors, std::nullopt);
        outcome = known.Looked(0, *display, seen);
      }
      // A known outcome is taken to come with a value in `seen`. The game's top is an offset below
      // the client's top and is added with CheckedAdd.
      if (outcome != PageInClientArea::Outcome::Unknown)
        place = GamePlace{Point{client.left, CheckedAdd(client.top, seen->top)}, browser->ladder.ScaleAt(*display, seen->zoom)};
    }
    if (!place) {
      // A page-area browser gets a caption judged from the page corner at the display scaling. A
      // browser without one gets the fixed not-seen caption.
      out << "status " << Quoted(browser->HasPageArea() ? UnseenGameCaption(colors, colors.ScreenFor(capture, GamePlace{{page.left, page.top}, *display}))
                                                        : std::string(kGameNotSeenCaption))
          << "\n";
      return 0;
    }
    out << "game at " << place->origin.x << "," << place->origin.y << " scale " << PercentText(place->scale) << "\n";
    DecideScreen(colors.ScreenFor(capture, *place), colors, out);
  } catch (const StepFault&) {
    // A StepFault from the point arithmetic is put down to the capture's size.
    return Fail(err, path, "the capture is so large that the game's points leave the 32-bit range");
  }
  return 0;
}

}  // namespace vorlint
