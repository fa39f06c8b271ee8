// What the program knows of the browser's zoom. The game is read at the display scaling times the
// zoom at which it was last seen surely (the default zoom to begin with). A page area on which,
// step after step, neither a dialog nor the board's difficulty marker shows is most likely drawn
// at another zoom: each such step looks for the game at the other zoom steps; after a while the
// page area is widened, so that a game drawn larger than the page area has room to show; after
// longer the program goes back to the default zoom, and at the default zoom the status line names
// the cure instead of "No difficulty".
#pragma once

#include <cstdint>

#include <optional>
#include <utility>

#include "base/browser_zoom.h"
#include "base/display_scale.h"
#include "base/zoom_ladder.h"

namespace vorlint {

inline constexpr const char* kZoomHintCaption = "Set browser zoom to 100%";

class UnseenGame {
 public:
  // Steps in a row without a dialog or the marker before the hint: about ten seconds of play,
  // longer than any change of screen the game makes.
  static constexpr int32_t kStepsBeforeHint = 40;
  // Steps in a row without the game before the page area is widened: longer than a screen of the
  // game without a dialog or the marker lasts (a level's board rising, a dialog fading in).
  static constexpr int32_t kStepsBeforeWidening = 8;

  // The zoom the game is read at.
  BrowserZoom Zoom() const { return zoom_; }
  // The browser's zoom steps and the display scaling of its page, as the locator found them in
  // this tick: the game is read at Ladder().ScaleAt(Display(), Zoom()).
  const ZoomLadder& Ladder() const { return ladder_; }
  DisplayScale Display() const { return display_; }
  void SetBrowser(DisplayScale display, const ZoomLadder& ladder) {
    display_ = display;
    ladder_ = ladder;
  }
  DisplayScale Scale() const { return ladder_.ScaleAt(display_, zoom_); }
  // Whether the page area should be widened to the largest zoom that fits the screen: after a
  // while without the game, until the hint is due.
  bool Widened() const { return !cannotWiden_ && missed_ >= kStepsBeforeWidening && missed_ < kStepsBeforeHint; }
  // The widened page area turned out not wholly visible: no widening until the game is seen again.
  void CannotWiden() { cannotWiden_ = true; }

  // The scale the page area is widened to in this tick, as the locator sized it; nothing while it
  // is sized for the zoom the game is read at.
  std::optional<DisplayScale> WidePage() const { return widePage_; }
  void SetWidePage(std::optional<DisplayScale> scale) { widePage_ = scale; }

  // Whether the last step saw nothing of the game, or saw the board's marker but could not read
  // the board: the game may not be where the program reads it.
  bool PlaceInDoubt() const { return missed_ > 0 || boardUnread_; }
  // A step that saw the board's marker read the board, or could not.
  void BoardRead(bool read) { boardUnread_ = !read; }
  // One more step saw nothing of the game at any zoom; true once the hint is due. At another
  // than the default zoom, the hint is not due yet: the program goes back to the default zoom and
  // counts anew.
  bool Missed() {
    if (missed_ < kStepsBeforeHint) ++missed_;
    if (missed_ < kStepsBeforeHint) return false;
    if (zoom_ == kDefaultZoom) return true;
    zoom_ = kDefaultZoom;
    missed_ = 0;
    return false;
  }
  // A step recognised a dialog or the board at the zoom it is read at.
  void Seen() {
    missed_ = 0;
    cannotWiden_ = false;
    boardUnread_ = false;
    seenSinceAsked_ = true;
  }
  // Whether a step saw the game since the last time this was asked.
  bool SeenSinceAsked() { return std::exchange(seenSinceAsked_, false); }
  // The game is looked for in another window than before: what the steps missed in the last one
  // counts no more, and the place is in doubt until a step sees it. The zoom stays: the game is
  // likely at the zoom it had elsewhere.
  void NewWindow() {
    missed_ = 0;
    cannotWiden_ = false;
    boardUnread_ = true;
    seenSinceAsked_ = false;
  }
  // A step found the game surely at `zoom`.
  void SeenAt(BrowserZoom zoom) {
    zoom_ = zoom;
    Seen();
  }

 private:
  int32_t missed_ = 0;
  bool cannotWiden_ = false;
  bool boardUnread_ = false;
  bool seenSinceAsked_ = false;
  BrowserZoom zoom_ = kDefaultZoom;
  DisplayScale display_;
  ZoomLadder ladder_{kZoomSteps};
  std::optional<DisplayScale> widePage_;
};

}  // namespace vorlint
