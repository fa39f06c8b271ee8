/*
 * Runs one play step on a BMP screenshot for the screen subcommand. InspectScreen checks its
 * options, fixes the scale the page is read at, loads the optional monitor profile and decodes the
 * image. With --scale auto it first looks for the zoom. DecideScreen then follows a fixed order: a
 * matching dialog wins, then the alike-kinds status, then the board reader's status. Only a
 * playable board is printed with its decision. The window subcommand uses DecideScreen once it has
 * found the game's place.
 */
#include "command_screen.h"

#include <optional>
#include <string>
#include <string_view>

#include "board/board_reader.h"
#include "board/board_text.h"
#include "command_board.h"
#include "command_io.h"
#include "command_options.h"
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

}  // namespace

void DecideScreen(const GameScreen& screen, const GameColors& colors, std::ostream& out) {
  // A matching dialog ends the step. Its click rectangle is printed as left,top and then
  // width,height.
  if (const ButtonCheck* check = FirstMatchingCheck(screen)) {
    const Rect& click = check->click;
    out << "dialog " << RowOf(*check) << " " << Quoted(check->caption) << " click " << click.left << "," << click.top
        << " " << click.right - click.left << "," << click.bottom - click.top << "\n";
    return;
  }
  // The alike-kinds status needs both the difficulty shown and colours that make two kinds look
  // alike. It is checked before the board is read.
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
  // A special-cell column of -1 means no special tile was seen, and the line is left out.
  if (board.specialCell.column != -1) out << "special " << board.specialCell.column << "," << board.specialCell.row << "\n";
  out << "warning " << (look.rowWarning ? 1 : 0) << "\n";
  PrintDecision(board, out);
}

int InspectScreen(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::string path, originText, scaleText, displayText, profilePath;
  // Each option takes the next word and may be given once. A repeated option, an option at the
  // very end, or a second bare word gives the usage text.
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
  if (!ParsePoint(originText, origin)) {
    return Fail(err, "--origin", "expected X,Y in whole screen pixels, got " + Quoted(originText));
  }
  const bool findScale = scaleText == "auto";
  // The display scaling: the scale the page is read at until its zoom is found, as the program does.
  const std::optional<DisplayScale> display = ReadDisplay(displayText, err);
  if (!display) return kBadInput;
  // An explicit --scale already includes the display scaling, so --display given with it is turned
  // down rather than multiplied in.
  if (!displayText.empty() && !scaleText.empty() && !findScale) {
    return Fail(err, "--display",
                "goes with --scale auto (the zoom found) or alone (zoom 100 %); --scale " + scaleText +
                    " gives the whole scale already");
  }
  // Without --scale, and with auto until a zoom is found, the page is read at the display scaling
  // alone, which is 100 % when --display is empty.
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
  if (!ReadMonitorProfile(profilePath, colors, err)) return kBadInput;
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
      // When no zoom is found, `scale` keeps the display scaling. The step still runs at that
      // scale, and the scale line says none.
      if (zoom) scale = ladder.ScaleAt(*display, *zoom);
      out << "scale " << (zoom ? PercentText(*scale) : std::string("none")) << "\n";
    }
    DecideScreen(colors.ScreenFor(image.View(), GamePlace{origin, *scale}), colors, out);
  } catch (const StepFault&) {
    // A StepFault raised while placing or reading the game is reported against --origin.
    return Fail(err, "--origin", originText + " is so far out that the game's points leave the 32-bit range");
  }
  return 0;
}

}  // namespace vorlint
