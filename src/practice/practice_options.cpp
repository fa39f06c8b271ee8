#include "practice/practice_options.h"

#include <charconv>
#include <string_view>

namespace vorlint::practice {

const char* const kPracticeUsage =
    "usage: stackem-practice [--seed N] [--title 1-4] [--resume | --start SCREEN] [--level N]\n"
    "                        [--animation MS] [--log FILE] [--scale PERCENT] [--zoom PERCENT]\n"
    "                        [--profile FILE.icc]\n"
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
    "                  browser draws on a monitor that has it (default: sRGB as it is)\n";

namespace {

template <typename T>
bool ParseNumber(std::string_view text, T low, T high, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

ParsedOptions Fail(std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; }

}  // namespace

ParsedOptions ParsePracticeOptions(const std::vector<std::string>& args) {
  PracticeOptions o;
  bool resume = false, startGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h" || name == "/?") {
      o.help = true;
      continue;
    }
    if (name == "--resume") {
      resume = true;
      continue;
    }
    if (name != "--seed" && name != "--title" && name != "--start" && name != "--level" && name != "--animation" &&
        name != "--log" && name != "--scale" && name != "--zoom" && name != "--profile")
      return Fail("unknown option \"" + name + "\"");
    if (i + 1 >= args.size()) return Fail(name + " needs a value");
    const std::string& value = args[++i];
    if (name == "--seed") {
      if (!ParseNumber<uint64_t>(value, 0, UINT64_MAX, o.game.seed)) return Fail("--seed needs a whole number, not \"" + value + "\"");
      o.seedGiven = true;
    } else if (name == "--title") {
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
      int percent = 0;
      if (!ParseNumber(value, kMinZoomPercent, kMaxZoomPercent, percent))
        return Fail("--zoom needs a percentage from " + std::to_string(kMinZoomPercent) + " to " +
                    std::to_string(kMaxZoomPercent) + ", not \"" + value + "\"");
      o.zoom = ZoomOfPercent(percent);
    } else if (name == "--profile") {
      if (value.empty()) return Fail("--profile needs a file name");
      o.profilePath = value;
    } else {
      if (value.empty()) return Fail("--log needs a file name");
      o.logPath = value;
    }
  }
  if (resume && startGiven) return Fail("--resume and --start cannot be used together");
  if (resume) o.game.start = Screen::ContinueGame;
  return ParsedOptions{o, ""};
}

PageScale ZoomOfPercent(int percent) {
  if (percent == 33) return PageScale(1, 3);
  if (percent == 67) return PageScale(2, 3);
  return PageScale(percent);
}

const char* WindowTitle(const PracticeOptions& options) { return kWindowTitles[options.title - 1]; }

}  // namespace vorlint::practice
