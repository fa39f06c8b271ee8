#include "command_screen.h"

#include <charconv>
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
#include "vision/game_screen.h"

namespace vorlint {

namespace {

int Usage(std::ostream& err) {
  err << "usage: vorlint-inspect screen FILE.bmp --origin X,Y [--scale PERCENT] [--profile FILE.icc]\n";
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

// The display scaling the screenshot was taken at, as display settings show it.
constexpr int32_t kLowestScale = 100, kHighestScale = 500;
bool ParseScale(std::string_view text, int32_t& percent) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size() && percent >= kLowestScale &&
         percent <= kHighestScale;
}

void Decide(const GameScreen& screen, const GameColors& colors, std::ostream& out) {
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

}  // namespace

int InspectScreen(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::string path, originText, scaleText, profilePath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--origin") {
      if (i + 1 == argc || !originText.empty()) return Usage(err);
      originText = argv[++i];
    } else if (arg == "--scale") {
      if (i + 1 == argc || !scaleText.empty()) return Usage(err);
      scaleText = argv[++i];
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
  int32_t percent = 100;
  if (!scaleText.empty() && !ParseScale(scaleText, percent)) {
    return Fail(err, "--scale", "expected a display scaling from " + std::to_string(kLowestScale) + " to " +
                                    std::to_string(kHighestScale) + " percent, got " + Quoted(scaleText));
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
    Decide(colors.ScreenFor(image.View(), GamePlace{origin, DisplayScale::FromPercent(percent)}), colors, out);
  } catch (const StepFault&) {
    return Fail(err, "--origin", originText + " is so far out that the game's points leave the 32-bit range");
  }
  return 0;
}

}  // namespace vorlint
