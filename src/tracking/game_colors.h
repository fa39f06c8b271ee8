// How the game's monitor shows colours. Windows hands the browser the monitor's colour profile,
// and the browser converts the page from sRGB into it, so a capture holds the converted colours;
// a browser told to ignore the profile still draws sRGB. The references are converted once per
// profile, here, and which of the two the game shows is decided on sure sight of the game only.
#pragma once

#include <array>
#include <cstdint>

#include "base/display_scale.h"
#include "base/image.h"
#include "ports/monitor_colors.h"
#include "vision/game_screen.h"
#include "vision/shown_colors.h"

namespace vorlint {

// What the status line says when the game stays unseen and Windows reports HDR or automatic
// colour management on the game's monitor, or when the page looks like the game but its colours
// match nothing; and when the profile shows two kinds of tile alike.
inline constexpr const char* kHdrCaption = "Turn off HDR on game's monitor";
inline constexpr const char* kAutoColorCaption = "Turn off Auto color management";
inline constexpr const char* kColorsOffCaption = "Colours are off: check settings";
inline constexpr const char* kKindsAlikeCaption = "Colours too close: use sRGB";
// What the status line says once the game has gone unseen long enough and the monitor's colour
// profile could not be read or used.
inline constexpr const char* kProfileUnreadableCaption = "Colour profile unreadable";

// The references a capture may show the game with, in the order to try them; nullptr stands for
// the game's own sRGB colours.
struct ColorCandidates {
  std::array<const ShownColors*, 2> list{};
  int32_t count = 0;
  const ShownColors* const* begin() const { return list.data(); }
  const ShownColors* const* end() const { return list.data() + count; }
};

class GameColors {
 public:
  // What the system reports of the game's monitor, every step. A profile other than the one in
  // use (the first look, another monitor, a changed profile) has the references converted into
  // it, and which colours the game shows is asked afresh.
  void Use(const MonitorColors& monitor, ColorConverter& converter);

  // The screen a step compares: with the references as the monitor shows them, or as the game
  // draws them. Until one is decided, the capture decides on evidence that cannot be half: the
  // one reading that sees the game surely where the other does not, or, both seeing it, the one
  // that reads more tiles (a board read with some of its tiles taken for empty cells still reads
  // whole). Readings alike (a dialog in both) leave it open, and the step compares with the
  // converted references. A monitor whose profile moves no reference by more than a level (sRGB
  // itself) compares exactly as sRGB.
  GameScreen ScreenFor(const Image& image, const GamePlace& place);

  // A step saw nothing of the game: the next one asks afresh which colours it shows.
  void LostSight() { choice_ = Choice::Undecided; }

  // The references a search for the game at other zooms compares with: the ones decided on; while
  // undecided, the converted ones first, then the game's own (a monitor whose profile changes no
  // reference has the game's own only).
  ColorCandidates Candidates() const;

  AdvancedColor Advanced() const { return monitor_.advanced; }
  // The system names a profile for the monitor that could not be read, or that the colour library
  // cannot use: the references are compared as sRGB, which that monitor may not show.
  bool ProfileUnreadable() const { return unreadable_; }
  // Whether `screen` compares with converted references that show two kinds of tile alike.
  bool KindsLookAlike(const GameScreen& screen) const { return screen.colors == &shown_ && kindsAlike_; }

 private:
  enum class Choice { Undecided, Converted, Plain };

  MonitorColors monitor_;
  bool known_ = false;
  bool converted_ = false;  // the profile changes at least one reference
  bool kindsAlike_ = false;
  bool unreadable_ = false;
  ShownColors shown_;
  Choice choice_ = Choice::Undecided;
};

// What the status line says once the game has gone unseen long enough: what to turn off when
// Windows reports HDR or automatic colour management, that the monitor's profile cannot be read,
// that the colours are off when the screen resembles the game all the same, and otherwise the zoom
// hint.
const char* UnseenGameCaption(const GameColors& colors, const GameScreen& screen);

}  // namespace vorlint
