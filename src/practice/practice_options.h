// The practice game's command line: --seed N, --title N, --resume, --start SCREEN, --level N,
// --animation MS, --log FILE, --scale PERCENT, --zoom PERCENT, --profile FILE.icc, --help.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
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

struct PracticeOptions {
  GameSettings game;
  bool seedGiven = false;  // otherwise the host picks a seed that differs from run to run
  int title = 1;           // 1 to 4, an index into kWindowTitles from 1
  std::string logPath;     // empty: no log
  int scalePercent = 0;    // the display scaling to draw at; 0 follows the monitor's
  PageScale zoom;          // the browser's zoom: the page is drawn at the display scaling times this
  std::string profilePath;  // the ICC profile the page is converted into, as a browser does; empty: sRGB
  bool help = false;
};

struct ParsedOptions {
  std::optional<PracticeOptions> options;  // empty when the command line is bad
  std::string error;                       // what is wrong with it, for the user
};

// `args` without the program's name.
ParsedOptions ParsePracticeOptions(const std::vector<std::string>& args);

const char* WindowTitle(const PracticeOptions& options);

// The display scaling percentages --scale takes: Windows offers 100 to 500; less shrinks the game.
constexpr int kMinScalePercent = 50;
constexpr int kMaxScalePercent = 500;

// The zoom percentages --zoom takes, as a browser offers them; 33 and 67 are the exact thirds.
constexpr int kMinZoomPercent = 25;
constexpr int kMaxZoomPercent = 500;
PageScale ZoomOfPercent(int percent);

extern const char* const kPracticeUsage;

}  // namespace vorlint::practice
