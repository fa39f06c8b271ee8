#include "tracking/game_colors.h"

#include <vector>

#include "board/board_reader.h"
#include "board/tile_palette.h"
#include "tracking/game_evidence.h"
#include "tracking/zoom_hint.h"
#include "vision/button_checks.h"

namespace vorlint {

void GameColors::Use(const MonitorColors& monitor, ColorConverter& converter) {
  if (known_ && monitor == monitor_) return;
  monitor_ = monitor;
  known_ = true;
  converted_ = false;
  kindsAlike_ = false;
  unreadable_ = monitor.profileUnreadable;
  choice_ = Choice::Undecided;
  if (monitor.profile.empty()) return;
  std::vector<Color> references = DialogReferenceColors();
  const std::vector<Color> board = BoardReferenceColors();
  references.insert(references.end(), board.begin(), board.end());
  // A profile the library cannot use leaves the references as they are: the capture is then
  // compared as sRGB, and refused when it does not match.
  const std::vector<Color> shown = converter.FromSrgb(monitor.profile, references);
  if (shown.empty()) unreadable_ = true;
  // An sRGB profile, converted into by an 8-bit transform, gives every colour back within a level
  // of itself: that monitor shows sRGB, and is compared exactly as one.
  if (shown.empty() || !shown_.Assign(references, shown) || shown_.MovesAtMost(1)) return;
  converted_ = true;
  const GameScreen probe{Image{}, GamePlace{}, &shown_};
  kindsAlike_ = vorlint::KindsLookAlike(ShownPalette(probe));
}

GameScreen GameColors::ScreenFor(const Image& image, const GamePlace& place) {
  const GameScreen plain{image, place};
  if (!converted_) return plain;
  const GameScreen asShown{image, place, &shown_};
  switch (choice_) {
    case Choice::Converted: return asShown;
    case Choice::Plain: return plain;
    case Choice::Undecided: break;
  }
  const std::optional<int32_t> convertedTiles = TilesSeenSurely(asShown), plainTiles = TilesSeenSurely(plain);
  if (convertedTiles > plainTiles) {  // nothing read counts as less than any reading
    choice_ = Choice::Converted;
    return asShown;
  }
  if (plainTiles > convertedTiles) {
    choice_ = Choice::Plain;
    return plain;
  }
  return asShown;
}

ColorCandidates GameColors::Candidates() const {
  ColorCandidates candidates;
  if (converted_ && choice_ != Choice::Plain) candidates.list[static_cast<size_t>(candidates.count++)] = &shown_;
  if (!converted_ || choice_ != Choice::Converted) candidates.list[static_cast<size_t>(candidates.count++)] = nullptr;
  return candidates;
}

const char* UnseenGameCaption(const GameColors& colors, const GameScreen& screen) {
  switch (colors.Advanced()) {
    case AdvancedColor::Hdr: return kHdrCaption;
    case AdvancedColor::AutoColor: return kAutoColorCaption;
    case AdvancedColor::Off: break;
  }
  if (colors.ProfileUnreadable()) return kProfileUnreadableCaption;
  return ResemblesGame(screen) ? kColorsOffCaption : kZoomHintCaption;
}

}  // namespace vorlint
