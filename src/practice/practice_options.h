// The practice game's command line: --seed N, --title N, --resume, --start SCREEN, --level N,
// --animation MS, --log FILE, --scale PERCENT, --zoom PERCENT, --profile FILE.icc, --browser NAME,
// --tabs N, --profile-name NAME, --private, --toolbar PIXELS, --maximized, --position X,Y, --picture FILE.bmp,
// --origin X,Y, --help; and the rules: --row-every N, --row-seconds S, --kinds K, --level-tiles N.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "practice/page_scaler.h"
#include "practice/practice_game.h"

namespace vorlint::practice {

// The exact titles of the game's browser window.
constexpr std::array<const char*, 4> kWindowTitles = {
    "Stack'em HD | Free Online Matching Puzzle Game | Pogo - Google Chrome",
    "Stack'em HD | Free Online Matching Puzzle Game | Pogo - Torch",
    "undefined - Google Chrome",
    "undefined - Torch",
};

// The browsers the practice game can pose as: each titles its window in its own way, and Firefox
// has no page-area child but draws the page in its own window, under its toolbars.
enum class BrowserPose { Chrome, Torch, Edge, Brave, Opera, Vivaldi, Chromium, Firefox };

struct PracticeOptions {
  GameSettings game;
  bool seedGiven = false;  // otherwise the host picks a seed that differs from run to run
  int title = 1;           // 1 to 4, an index into kWindowTitles from 1
  // The browser it poses as; none: the one exact title `title` names (Chrome or Torch). With a
  // browser, `title` chooses the page's title only (1 and 2 the game's, 3 and 4 "undefined").
  std::optional<BrowserPose> browser;
  int tabs = 1;              // tabs open in the window, the game's among them (Edge counts the others)
  std::string profileName;   // the browser profile's name, shown in Edge's and Firefox's titles; empty: none
  bool privateWindow = false;  // a private window, as Edge and Firefox title one
  int toolbarHeight = 0;     // the height of the toolbars over the page at 100 %; 0: the browser's own
  bool maximized = false;    // opens maximized
  std::optional<std::pair<int, int>> position;  // the window's top-left corner on the virtual screen
  std::string logPath;     // empty: no log
  int scalePercent = 0;    // the display scaling to draw at; 0 follows the monitor's
  PageScale zoom;          // the browser's zoom: the page is drawn at the display scaling times this
  std::string profilePath;  // the ICC profile the page is converted into, as a browser does; empty: sRGB
  std::string picturePath;  // a screenshot whose game area the page shows instead of the game; empty: none
  PagePoint pictureOrigin;  // the game area's top-left corner in that screenshot
  bool help = false;
};

struct ParsedOptions {
  std::optional<PracticeOptions> options;  // empty when the command line is bad
  std::string error;                       // what is wrong with it, for the user
};

// `args` without the program's name.
ParsedOptions ParsePracticeOptions(const std::vector<std::string>& args);

// The window's title as the browser posed as writes it, UTF-8.
std::string WindowTitle(const PracticeOptions& options);
// The class of the browser's top-level window.
const char* FrameClass(const PracticeOptions& options);
// Whether the browser shows the page in a page-area child (Chromium browsers do, Firefox does not).
bool HasPageArea(const PracticeOptions& options);
// The height of the toolbars over the page at 100 %: --toolbar, else Firefox's, or else
// `pageAreaToolbar`, what the window draws over its page area.
int ToolbarHeight(const PracticeOptions& options, int pageAreaToolbar);
// The scale at which the browser draws the page at a display scaling of `displayPercent`: the
// display scaling times the zoom, except for Firefox, which lays a page out in sixtieths of a page
// pixel, a whole number of them to a screen pixel, rounding the display scaling first, then the zoom.
PageScale PageScaleAt(const PracticeOptions& options, int displayPercent);

// The display scaling percentages --scale takes: Windows offers 100 to 500; less shrinks the game.
constexpr int kMinScalePercent = 50;
constexpr int kMaxScalePercent = 500;

// The zoom percentages --zoom takes, as a browser offers them; 33 and 67 are the exact thirds.
constexpr int kMinZoomPercent = 25;
constexpr int kMaxZoomPercent = 500;
PageScale ZoomOfPercent(int percent);

extern const char* const kPracticeUsage;

}  // namespace vorlint::practice
