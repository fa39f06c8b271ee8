/*
 * Turns the practice game's command-line words into a PracticeOptions, and from those options
 * works out the window title, window class, toolbar height and page scale of the browser it poses
 * as. ParsePracticeOptions walks the arguments once. Flags, the four rule options and the options
 * that take a value each have their own branch, and every value is checked by ParseNumber or
 * ParsePoint. The first bad word ends parsing through Fail. Checks that involve two options run
 * after the loop, so the order of options does not matter to them. The pose functions reach kPoses
 * by the BrowserPose value, so the table's order must match the enumerators'.
 */
#include "practice/practice_options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace vorlint::practice {

// Shown after every parse error and alone for --help; its ranges are repeated in the checks below,
// so a change to one belongs in both.
const char* const kPracticeUsage =
    "usage: stackem-practice [--seed N] [--title 1-4] [--resume | --start SCREEN] [--level N]\n"
    "                        [--animation MS] [--log FILE] [--scale PERCENT] [--zoom PERCENT]\n"
    "                        [--profile FILE.icc] [--browser NAME] [--tabs N] [--profile-name NAME]\n"
    "                        [--private] [--toolbar PIXELS] [--maximized] [--position X,Y]\n"
    "                        [--picture FILE.bmp [--origin X,Y]]\n"
    "                        [--row-every N | --row-seconds S] [--kinds K] [--level-tiles N]\n"
    "  --seed N        the same seed plays the same game (0 to 18446744073709551615)\n"
    "  --title N       the window title of browser 1 to 4 (default 1)\n"
    "  --resume        open on the \"Continue Game\" dialog\n"
    "  --start SCREEN  open on title, continue-game, board, level-won, next, game-over,\n"
    "                  continue or back\n"
    "  --level N       the level a game starts at, 1 to 99 (default 1)\n"
    "  --animation MS  how long a clear and its fall take, 0 to 10000 ms (default 240)\n"
    "  --log FILE      write one line per event to FILE\n"
    "  --scale PERCENT draw the window at this display scaling, 50 to 500 (default: the\n"
    "                  monitor's, as Windows sets it), the game enlarged as a browser does\n"
    "  --zoom PERCENT  the browser's zoom, 25 to 500 (default 100): the page is drawn at the\n"
    "                  display scaling times the zoom; 33 and 67 are the browser's thirds\n"
    "  --profile FILE  draw the page converted from sRGB into this ICC colour profile, as a\n"
    "                  browser draws on a monitor that has it (default: sRGB as it is)\n"
    "  --browser NAME  pose as chrome, torch, edge, brave, opera, vivaldi, chromium or firefox:\n"
    "                  its window title and window classes (Firefox draws the page in its own\n"
    "                  window, under its toolbars, at its own zoom steps); --title then picks\n"
    "                  the page's title (1 and 2 the game's, 3 and 4 \"undefined\")\n"
    "  --tabs N        tabs open in the window, 1 to 999 (Edge's title counts the others)\n"
    "  --profile-name NAME  the browser profile's name, in the titles of Edge and Firefox\n"
    "  --private       a private window (Edge's InPrivate, Firefox's Private Browsing)\n"
    "  --toolbar PIXELS  the height of the toolbars over the page at 100 %, 0 to 400\n"
    "                  (default: the browser's own)\n"
    "  --maximized     open maximized\n"
    "  --position X,Y  open with the window's top-left corner there on the virtual screen (other\n"
    "                  monitors than the main one may lie at negative coordinates)\n"
    "  --picture FILE  show a screenshot of the game (a 24- or 32-bit BMP) as the page instead of\n"
    "                  playing: the page answers nothing, and the log has a line for every press\n"
    "                  and release (\"press X,Y\", \"release X,Y\", in page pixels)\n"
    "  --origin X,Y    where the game area's top-left corner is in that screenshot (default 0,0)\n"
    "rules other than the game's own:\n"
    "  --row-every N   a new row every N moves, 1 to 99 (default: every max(3, 8 - level))\n"
    "  --row-seconds S a new row every S seconds on the board, 1 to 600, instead of after moves;\n"
    "                  the warning light is lit for the last third of each\n"
    "  --kinds K       tiles of the first K kinds, 4 to 7 (default 6; the seventh is the star)\n"
    "  --level-tiles N tiles to clear for a level, 1 to 100000 (default 20 + 10 x level)\n";

namespace {

// Pairs a --browser word with the browser's name as it ends that browser's window titles.
struct PoseInfo {
  const char* option;
  const char* name;  // as its titles end, UTF-8
};
// The names as the browsers write them: Edge "Microsoft", a zero-width space (U+200B: E2 80 8B),
// a space and "Edge".
constexpr std::array<PoseInfo, 8> kPoses = {{
    {"chrome", "Google Chrome"}, {"torch", "Torch"}, {"edge", "Microsoft\xE2\x80\x8B Edge"}, {"brave", "Brave"},
    {"opera", "Opera"}, {"vivaldi", "Vivaldi"}, {"chromium", "Chromium"}, {"firefox", "Mozilla Firefox"},
}};
// Firefox separates the page's title, its profile's and its own name with em dashes (U+2014:
// E2 80 94), a space each side.
constexpr char kEmDash[] = " \xE2\x80\x94 ";
// The posed page titles: --title 1 and 2 choose the first, 3 and 4 the second.
constexpr std::array<const char*, 2> kPages = {"Stack'em HD | Free Online Matching Puzzle Game | Pogo", "undefined"};
// Firefox's tab strip and navigation bar over the page, at 100 %.
constexpr int kFirefoxToolbarHeight = 86;

// Indexes kPoses by the enumerator's value; the eight entries follow the eight BrowserPose
// enumerators in the same order.
const PoseInfo& Pose(BrowserPose pose) { return kPoses[static_cast<size_t>(pose)]; }

// The --browser options, "chrome, torch, ..., firefox".
std::string PoseOptions() {
  std::string list;
  // The separator goes only before the second entry onward, so the list has no leading comma.
  for (const PoseInfo& p : kPoses) list += (list.empty() ? "" : ", ") + std::string(p.option);
  return list;
}

// The whole text must be a number: from_chars takes no leading space or plus sign, and a leftover
// tail such as "12x" fails the end check. An empty text or an out-of-range one, such as
// "99999999999" for an int, sets ec and fails. `out` is written only on success, so a failed
// option leaves its default.
template <typename T>
bool ParseNumber(std::string_view text, T low, T high, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

// "X,Y", each a whole number from -32000 to 32000.
bool ParsePoint(std::string_view text, int& x, int& y) {
  // Splits at the first comma: "10,-20" gives 10 and -20. A second comma lands in the y text and
  // fails there, and a missing comma fails at once.
  const size_t comma = text.find(',');
  return comma != std::string_view::npos && ParseNumber(text.substr(0, comma), -32000, 32000, x) &&
         ParseNumber(text.substr(comma + 1), -32000, 32000, y);
}

// No options, only the message, which the caller shows above the usage.
ParsedOptions Fail(std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; }

// The options that set the game's rules: --row-every, --row-seconds, --kinds, --level-tiles.
bool IsRuleOption(const std::string& name) {
  return name == "--row-every" || name == "--row-seconds" || name == "--kinds" || name == "--level-tiles";
}

// Reads one rule option's value; what is wrong with it, or nothing.
std::string ParseRuleOption(const std::string& name, const std::string& value, RuleOptions& rules) {
  // Each message quotes the rejected value, e.g. `--kinds needs a number of kinds from 4 to 7, not
  // "9"`.
  const auto wants = [&](const char* what) { return name + " needs " + what + ", not \"" + value + "\""; };
  if (name == "--row-every") return ParseNumber(value, 1, 99, rules.rowEvery) ? "" : wants("a number of moves from 1 to 99");
  if (name == "--row-seconds")
    return ParseNumber(value, 1, 600, rules.rowSeconds) ? "" : wants("a number of seconds from 1 to 600");
  if (name == "--kinds") return ParseNumber(value, 4, 7, rules.kinds) ? "" : wants("a number of kinds from 4 to 7");
  // Only --level-tiles reaches here, because IsRuleOption lets just these four names in.
  return ParseNumber(value, 1, 100000, rules.levelTiles) ? "" : wants("a number of tiles from 1 to 100000");
}

}  // namespace

ParsedOptions ParsePracticeOptions(const std::vector<std::string>& args) {
  // Starts from the defaults the header gives each field; only options named on the command line
  // change them.
  PracticeOptions o;
  // --resume and --start are noted rather than applied, because their conflict and --resume's
  // effect are settled after the loop. originGiven waits in the same way for --picture, which may
  // come later.
  bool resume = false, startGiven = false, originGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Help does not stop the loop, so "--help --bogus" still fails as an unknown option.
    if (name == "--help" || name == "-h" || name == "/?") {
      o.help = true;
      continue;
    }
    if (name == "--resume") {
      resume = true;
      continue;
    }
    if (name == "--maximized") {
      o.maximized = true;
      continue;
    }
    if (name == "--private") {
      o.privateWindow = true;
      continue;
    }
    // Rule options take the next word as their value; ++i consumes it so it is not read again as
    // an option name.
    if (IsRuleOption(name)) {
      if (i + 1 >= args.size()) return Fail(name + " needs a value");
      if (std::string problem = ParseRuleOption(name, args[++i], o.game.rules); !problem.empty()) return Fail(problem);
      continue;
    }
    // Every option that takes a value must be named here and have a branch below. The chain's
    // final else handles --log and assumes no other name can reach it.
    if (name != "--seed" && name != "--title" && name != "--start" && name != "--level" && name != "--animation" &&
        name != "--log" && name != "--scale" && name != "--zoom" && name != "--profile" && name != "--browser" &&
        name != "--tabs" && name != "--profile-name" && name != "--toolbar" && name != "--position" &&
        name != "--picture" && name != "--origin")
      return Fail("unknown option \"" + name + "\"");
    // An option at the very end fails instead of reading past the arguments. A value that starts
    // with "--" is still taken, so "--log --seed" logs to a file named "--seed".
    if (i + 1 >= args.size()) return Fail(name + " needs a value");
    const std::string& value = args[++i];
    if (name == "--seed") {
      // The explicit uint64_t makes the bounds the same type as the seed, so every unsigned 64-bit
      // value is accepted.
      if (!ParseNumber<uint64_t>(value, 0, UINT64_MAX, o.game.seed)) return Fail("--seed needs a whole number, not \"" + value + "\"");
      o.seedGiven = true;
    } else if (name == "--title") {
      // The upper bound comes from kWindowTitles, so `title` always indexes it from 1.
      if (!ParseNumber(value, 1, static_cast<int>(kWindowTitles.size()), o.title))
        return Fail("--title needs 1, 2, 3 or 4, not \"" + value + "\"");
    } else if (name == "--start") {
      const std::optional<Screen> s = ScreenFromName(value);
      if (!s)
        return Fail("--start needs one of title, continue-game, board, level-won, next, game-over, continue, back, not \"" +
                    value + "\"");
      o.game.start = *s;
      startGiven = true;
    } else if (name == "--level") {
      if (!ParseNumber(value, 1, 99, o.game.level)) return Fail("--level needs a number from 1 to 99, not \"" + value + "\"");
    } else if (name == "--animation") {
      if (!ParseNumber<int32_t>(value, 0, 10000, o.game.animationMs))
        return Fail("--animation needs milliseconds from 0 to 10000, not \"" + value + "\"");
    } else if (name == "--scale") {
      if (!ParseNumber(value, kMinScalePercent, kMaxScalePercent, o.scalePercent))
        return Fail("--scale needs a percentage from " + std::to_string(kMinScalePercent) + " to " +
                    std::to_string(kMaxScalePercent) + ", not \"" + value + "\"");
    } else if (name == "--zoom") {
      // Parsed into a plain int first, because the option is stored as a PageScale.
      int percent = 0;
      if (!ParseNumber(value, kMinZoomPercent, kMaxZoomPercent, percent))
        return Fail("--zoom needs a percentage from " + std::to_string(kMinZoomPercent) + " to " +
                    std::to_string(kMaxZoomPercent) + ", not \"" + value + "\"");
      // Turns 33 and 67 into exact thirds rather than hundredths.
      o.zoom = ZoomOfPercent(percent);
    } else if (name == "--profile") {
      if (value.empty()) return Fail("--profile needs a file name");
      o.profilePath = value;
    } else if (name == "--browser") {
      // The matched entry's position in kPoses becomes the enumerator at the cast below.
      const auto pose = std::find_if(kPoses.begin(), kPoses.end(), [&](const PoseInfo& p) { return value == p.option; });
      if (pose == kPoses.end())
        return Fail("--browser needs one of " + PoseOptions() + ", not \"" + value + "\"");
      o.browser = static_cast<BrowserPose>(pose - kPoses.begin());
    } else if (name == "--tabs") {
      if (!ParseNumber(value, 1, 999, o.tabs)) return Fail("--tabs needs a number from 1 to 999, not \"" + value + "\"");
    } else if (name == "--profile-name") {
      if (value.empty()) return Fail("--profile-name needs a name");
      o.profileName = value;
    } else if (name == "--position") {
      int x = 0, y = 0;
      if (!ParsePoint(value, x, y)) return Fail("--position needs X,Y, whole numbers from -32000 to 32000, not \"" + value + "\"");
      o.position = std::make_pair(x, y);
    } else if (name == "--picture") {
      if (value.empty()) return Fail("--picture needs a file name");
      o.picturePath = value;
    } else if (name == "--origin") {
      // Parsed straight into pictureOrigin; a failure ends parsing, so a half-written point is
      // never used.
      if (!ParsePoint(value, o.pictureOrigin.x, o.pictureOrigin.y))
        return Fail("--origin needs X,Y, whole numbers from -32000 to 32000, not \"" + value + "\"");
      originGiven = true;
    } else if (name == "--toolbar") {
      if (!ParseNumber(value, 0, 400, o.toolbarHeight))
        return Fail("--toolbar needs pixels from 0 to 400, not \"" + value + "\"");
    } else {
      // Only --log is left to reach this branch.
      if (value.empty()) return Fail("--log needs a file name");
      o.logPath = value;
    }
  }
  // Checked before --resume takes effect, so an explicit --start is never silently replaced.
  if (resume && startGiven) return Fail("--resume and --start cannot be used together");
  if (originGiven && o.picturePath.empty()) return Fail("--origin goes with --picture");
  if (o.game.rules.rowEvery > 0 && o.game.rules.rowSeconds > 0)
    return Fail("--row-every and --row-seconds cannot be used together");
  // --resume is a shorthand for starting on the Continue Game screen.
  if (resume) o.game.start = Screen::ContinueGame;
  return ParsedOptions{o, ""};
}

// 33 and 67 map to exact thirds; any other percent is passed to PageScale as it is.
PageScale ZoomOfPercent(int percent) {
  if (percent == 33) return PageScale(1, 3);
  if (percent == 67) return PageScale(2, 3);
  return PageScale(percent);
}

std::string WindowTitle(const PracticeOptions& options) {
  // With no browser, `title` (1 to 4, as the parser allows) names one of the four exact titles.
  if (!options.browser) return kWindowTitles[options.title - 1];
  // Titles 1 and 2 give the game's page title, 3 and 4 "undefined".
  const std::string page = kPages[options.title <= 2 ? 0 : 1];
  const std::string name = Pose(*options.browser).name;
  switch (*options.browser) {
    case BrowserPose::Firefox: {
      // PAGE — [PROFILE — ]Mozilla Firefox[ Private Browsing]: the profile's name as the profile
      // manager shows it.
      const std::string profile = options.profileName.empty() ? "" : options.profileName + kEmDash;
      // E.g. profile "work" in a private window: "PAGE — work — Mozilla Firefox Private Browsing".
      return page + kEmDash + profile + name + (options.privateWindow ? " Private Browsing" : "");
    }
    case BrowserPose::Edge: {
      // PAGE[ and 1 more page| and N more pages][ - PROFILE] - Microsoft<U+200B> Edge; a private
      // window names itself in the profile's place.
      std::string title = page;
      // Counts only the other tabs: 3 tabs add " and 2 more pages", 2 tabs add " and 1 more page",
      // 1 tab adds nothing.
      if (options.tabs > 1)
        title += " and " + std::to_string(options.tabs - 1) + (options.tabs == 2 ? " more page" : " more pages");
      // In a private window "[InPrivate]" stands where the profile name would be, and the name
      // itself is dropped.
      const std::string profile = options.privateWindow ? "[InPrivate]" : options.profileName;
      if (!profile.empty()) title += " - " + profile;
      return title + " - " + name;
    }
    default:
      // PAGE - BROWSER, whatever the profile, the tabs or a private window.
      return page + " - " + name;
  }
}

// An empty optional compares unequal to Firefox, so without --browser the window has a page area,
// as the Chrome and Torch titles expect.
bool HasPageArea(const PracticeOptions& options) { return options.browser != BrowserPose::Firefox; }

const char* FrameClass(const PracticeOptions& options) {
  // Chromium-based poses share one frame class; only Firefox uses its own.
  return HasPageArea(options) ? "Chrome_WidgetWin_1" : "MozillaWindowClass";
}

int ToolbarHeight(const PracticeOptions& options, int pageAreaToolbar) {
  // A nonzero --toolbar overrides the browser's height.
  if (options.toolbarHeight != 0) return options.toolbarHeight;
  return HasPageArea(options) ? pageAreaToolbar : kFirefoxToolbarHeight;
}

PageScale PageScaleAt(const PracticeOptions& options, int displayPercent) {
  // Chromium-based browsers use the exact product of display scaling and zoom.
  if (HasPageArea(options)) return PageScale(displayPercent).Times(options.zoom);
  // Sixtieths of a page pixel per screen pixel: at the display scaling, then at the zoom, each
  // rounded to the nearest whole number, halves up, and at least 1.
  const auto rounded = [](int64_t n, int64_t d) { return std::max<int64_t>(1, (2 * n + d) / (2 * d)); };
  // How many sixtieths of a page pixel one screen pixel covers at the display scaling, rounded
  // half up. At 175 %, (12000 + 175) / 350 gives 34, since 6000 / 175 is about 34.3.
  const int64_t atDisplay = rounded(60 * 100, displayPercent);
  // Dividing by the zoom as a fraction gives fewer sixtieths per screen pixel at a larger zoom.
  // This second step rounds again and starts from the already rounded count.
  const int64_t atZoom = rounded(atDisplay * options.zoom.denominator, options.zoom.numerator);
  // The scale is 60 over the rounded count, so it stays a ratio of whole numbers as Firefox lays
  // the page out.
  return PageScale(60, static_cast<int32_t>(atZoom));
}

}  // namespace vorlint::practice
