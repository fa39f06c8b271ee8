#include "command_screen.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "board/board_reader.h"
#include "board/board_text.h"
#include "command_board.h"
#include "command_io.h"
#include "profile_converter.h"
#include "tracking/game_colors.h"
#include "vision/bmp_reader.h"
#include "vision/button_checks.h"
#include "base/checked_math.h"
#include "tracking/zoom_finder.h"
#include "vision/game_screen.h"

namespace vorlint {

namespace {

int Usage(std::ostream& err) {
  err << "usage: vorlint-inspect screen FILE.bmp --origin X,Y [--scale PERCENT|auto] [--display PERCENT] "
         "[--profile FILE.icc]\n";
  return kBadInput;
}

// "X,Y", each a 32-bit whole number (negative on a screen left of or above the primary one).
bool ParseOrigin(std::string_view text, Point& origin) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  const auto number = [](std::string_view part, int32_t& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return !part.empty() && error == std::errc{} && end == part.data() + part.size();
  };
  return number(text.substr(0, comma), origin.x) && number(text.substr(comma + 1), origin.y);
}

// The scale the screenshot shows the game at, in percent: the display scaling times the browser's
// zoom (125 % at a zoom of 150 % is 187.5), with up to three decimals.
constexpr int32_t kLowestScale = 25, kHighestScale = 2500;
// The display scaling of the screenshot's monitor, in percent: Windows offers 100 to 500.
constexpr int32_t kLowestDisplay = 100, kHighestDisplay = 500;

// A percentage from `lowest` to `highest` with up to three decimals.
std::optional<DisplayScale> ParsePercent(std::string_view text, int32_t lowest, int32_t highest) {
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  if (whole.empty() || (point != std::string_view::npos && (decimals.empty() || decimals.size() > 3))) return std::nullopt;
  int32_t numerator = 0, denominator = 100;
  for (const std::string_view digits : {whole, decimals})
    for (const char c : digits) {
      if (c < '0' || c > '9' || numerator > highest * 1000) return std::nullopt;
      numerator = numerator * 10 + (c - '0');
    }
  for (size_t i = 0; i < decimals.size(); ++i) denominator *= 10;
  if (int64_t{numerator} * 100 < int64_t{lowest} * denominator ||
      int64_t{numerator} * 100 > int64_t{highest} * denominator)
    return std::nullopt;
  return DisplayScale::FromFraction(numerator, denominator);
}

// A scale in percent as --scale takes it: 120, 187.5, 66.667.
std::string PercentText(DisplayScale scale) {
  const int64_t thousandths = (int64_t{scale.Numerator()} * 100000 + scale.Denominator() / 2) / scale.Denominator();
  std::string text = std::to_string(thousandths / 1000);
  if (const int64_t rest = thousandths % 1000; rest != 0) {
    std::string decimals = std::to_string(1000 + rest).substr(1);
    while (decimals.back() == '0') decimals.pop_back();
    text += "." + decimals;
  }
  return text;
}

}  // namespace

void DecideScreen(const GameScreen& screen, const GameColors& colors, std::ostream& out) {
  if (const ButtonCheck* check = FirstMatchingCheck(screen)) {
    const Rect& click = check->click;
    out << "dialog " << RowOf(*check) << " " << Quoted(check->caption) << " click " << click.left << "," << click.top
        << " " << click.right - click.left << "," << click.bottom - click.top << "\n";
    return;
  }
  if (ShowsDifficulty(screen) && colors.KindsLookAlike(screen)) {
    out << "status " << Quoted(kKindsAlikeCaption) << "\n";
    return;
  }
  const BoardLook look = LookAtBoard(screen);
  if (!look.verdict.Playable()) {
    out << "status " << Quoted(look.verdict.status) << "\n";
    return;
  }
  const ReadyBoard& board = look.verdict.ready;
  out << FormatBoard(board.board);
  if (board.specialCell.column != -1) out << "special " << board.specialCell.column << "," << board.specialCell.row << "\n";
  out << "warning " << (look.rowWarning ? 1 : 0) << "\n";
  PrintDecision(board, out);
}

int InspectScreen(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::string path, originText, scaleText, displayText, profilePath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--origin") {
      if (i + 1 == argc || !originText.empty()) return Usage(err);
      originText = argv[++i];
    } else if (arg == "--scale") {
      if (i + 1 == argc || !scaleText.empty()) return Usage(err);
      scaleText = argv[++i];
    } else if (arg == "--display") {
      if (i + 1 == argc || !displayText.empty()) return Usage(err);
      displayText = argv[++i];
    } else if (arg == "--profile") {
      if (i + 1 == argc || !profilePath.empty()) return Usage(err);
      profilePath = argv[++i];
    } else if (path.empty()) {
      path = arg;
    } else {
      return Usage(err);
    }
  }
  if (path.empty() || originText.empty()) return Usage(err);
  Point origin;
  if (!ParseOrigin(originText, origin)) {
    return Fail(err, "--origin", "expected X,Y in whole screen pixels, got " + Quoted(originText));
  }
  const bool findScale = scaleText == "auto";
  // The display scaling: the scale the page is read at until its zoom is found, as the program does.
  std::optional<DisplayScale> display = DisplayScale{};
  if (!displayText.empty()) {
    display = ParsePercent(displayText, kLowestDisplay, kHighestDisplay);
    if (!display) {
      return Fail(err, "--display",
                  "expected the display scaling from " + std::to_string(kLowestDisplay) + " to " +
                      std::to_string(kHighestDisplay) + " percent, got " + Quoted(displayText));
    }
    if (!scaleText.empty() && !findScale) {
      return Fail(err, "--display",
                  "goes with --scale auto (the zoom found) or alone (zoom 100 %); --scale " + scaleText +
                      " gives the whole scale already");
    }
  }
  std::optional<DisplayScale> scale =
      scaleText.empty() || findScale ? display : ParsePercent(scaleText, kLowestScale, kHighestScale);
  if (!scale) {
    return Fail(err, "--scale",
                "expected a display scaling times browser zoom from " + std::to_string(kLowestScale) + " to " +
                    std::to_string(kHighestScale) + " percent (187.5 for 125 % at a zoom of 150 %), or auto, got " +
                    Quoted(scaleText));
  }
  // The monitor's profile: the page's colours as the capture holds them.
  GameColors colors;
  if (!profilePath.empty()) {
    const Input profile = ReadInput(profilePath);
    if (!profile.problem.empty()) return Fail(err, profilePath, profile.problem);
    const std::unique_ptr<ColorConverter> converter = MakeProfileConverter();
    const std::vector<uint8_t> bytes(profile.bytes.begin(), profile.bytes.end());
    const Color probe = Rgb(128, 128, 128);
    if (converter->FromSrgb(bytes, std::span<const Color>(&probe, 1)).empty())
      return Fail(err, profilePath, "not a colour profile of an RGB display");
    colors.Use(MonitorColors{bytes, AdvancedColor::Off}, *converter);
  }
  const Input input = ReadInput(path);
  if (!input.problem.empty()) return Fail(err, path, input.problem);
  auto decoded = DecodeBmp(input.bytes);
  if (auto* problem = std::get_if<std::string>(&decoded)) return Fail(err, path, *problem);
  const OwnedImage& image = std::get<OwnedImage>(decoded);
  try {
    if (findScale) {
      // As the program looks at a page area it knows nothing of: the display scaling (--display,
      // 100 % unless given) at every zoom step, in the colours the monitor's profile may show.
      const ZoomLadder ladder{kZoomSteps};
      const std::optional<BrowserZoom> zoom = FindZoom(image.View(), origin, *display, kDefaultZoom, ladder, colors);
      if (zoom) scale = ladder.ScaleAt(*display, *zoom);
      out << "scale " << (zoom ? PercentText(*scale) : std::string("none")) << "\n";
    }
    DecideScreen(colors.ScreenFor(image.View(), GamePlace{origin, *scale}), colors, out);
  } catch (const StepFault&) {
    return Fail(err, "--origin", originText + " is so far out that the game's points leave the 32-bit range");
  }
  return 0;
}

}  // namespace vorlint
