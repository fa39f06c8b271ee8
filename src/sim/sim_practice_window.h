// The practice game as a browser window on the simulated desktop: a top-level window with one of
// the game's browser titles, a frame of title bar, tabs and address bar, and below it a child of
// class "Chrome_RenderWidgetHostHWND" whose top-left part shows the game's page; posing as Firefox,
// no child: the window itself shows the page under its toolbars. With the desktop's invisible
// borders it has them too (SimDesktop::SetInvisibleBorders). As a browser, it
// draws its frame at its monitor's display scaling and the page at that scaling times its zoom
// (enlarged or reduced with smoothing), and maps clicks back onto the page. It lays the child out again when resized,
// and plays in the desktop's virtual time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lcms/lcms_converter.h"
#include "sim/converted_pixels.h"
#include "sim/sim_desktop.h"
#include "practice/page_canvas.h"
#include "practice/page_scaler.h"
#include "practice/practice_game.h"
#include "practice/practice_options.h"

namespace vorlint::sim {

class SimPracticeWindow {
 public:
  using LogSink = std::function<void(const std::string&)>;

  // The browser's frame around the page area, at 100 %.
  static constexpr int32_t kFrameTop = 80;
  static constexpr int32_t kFrameSide = 2;
  // The window opens with a page area that is not the game's size.
  static constexpr Rect kOpeningRect = {60, 40, 60 + 2 * kFrameSide + 1000, 40 + kFrameTop + kFrameSide + 700};

  SimPracticeWindow(SimDesktop& desktop, const practice::PracticeOptions& options, LogSink log = {},
                    Rect outer = kOpeningRect);
  // Closes the window: the log gets its summary line.
  ~SimPracticeWindow();
  SimPracticeWindow(const SimPracticeWindow&) = delete;
  SimPracticeWindow& operator=(const SimPracticeWindow&) = delete;

  WindowHandle Handle() const { return handle_; }
  // The page-area child; 0 posing as a browser without one.
  WindowHandle PageHandle() const { return pageHandle_; }
  // Where the page area is on the screen.
  Rect PageRect() const { return pageRect_; }
  practice::PracticeGame& game() { return game_; }
  // The display scaling it draws at, in percent: its monitor's DPI over 96.
  int32_t Percent() const { return percent_; }
  // The scale of the page: the display scaling times the browser's zoom, as the browser rounds it.
  practice::PageScale PageScale() const { return practice::PageScaleAt(options_, percent_); }
  // The profile it converts its page into from sRGB: none given (as at first), its monitor's, as
  // a browser does; an empty one, none at all (a browser told to ignore the profile draws sRGB as
  // it is); any other, that one whatever the monitor (a browser forced into another profile).
  void SetPageProfile(std::optional<std::vector<uint8_t>> profile);

  // The browser's toolbars take `height` pixels at 100 % from now on, as when a bar opens or closes
  // (the bookmarks bar, the find bar): a browser without a page area moves its page within the
  // window.
  void SetToolbarHeight(int height);

  // Shows `page` (PageFromPicture) from now on instead of the game: it answers no press, and the
  // log has a line for every press and release.
  void ShowPicture(practice::PageCanvas page);

  // The game hangs from now until virtual time `until`, as a busy browser does: the page keeps
  // the picture it shows, the game's clock stands still and mouse input waits. At `until` the
  // game takes the waiting input in order, all at once, and goes on.
  void FreezeUntil(int64_t until);
  bool Frozen() const { return frozenUntil_ > desktop_.Now(); }

 private:
  void LayOut(SimWindow& top);
  // Fills out[0 .. x1 - x0) with row y of the top-level window, x and y from its top-left corner.
  void TopRow(int32_t y, int32_t x0, int32_t x1, uint32_t* out);
  // Takes the colour profile of the monitor it is on, when it has changed.
  void FollowProfile(const SimWindow& top);
  // The page as the monitor shows it: page_ itself, or its copy in the monitor's profile.
  const practice::PageCanvas& ShownPage() const { return transform_ ? converted_ : page_; }
  // Brings the game's clock and the page's picture (and its scaled copy) to the present, unless
  // the game hangs.
  void Refresh();
  // Ends a hang that is over: the game takes the input that waited.
  void Thaw();
  // Fills out[0 .. x1 - x0) with row y of the page area, columns x0 to x1.
  void PageRow(int32_t y, int32_t x0, int32_t x1, uint32_t* out);
  // Mouse input on the page, `at` from the page area's top-left corner.
  void OnMouse(InputEvent::Kind kind, Point at);
  void Log(const std::string& line) const;

  SimDesktop& desktop_;
  LogSink log_;
  practice::PracticeOptions options_;
  practice::PracticeGame game_;
  practice::PageCanvas page_;
  std::optional<practice::PageCanvas> picture_;
  practice::ScaledPage scaled_;  // the page as shown, when PageScale() is not 100 %
  std::optional<std::vector<uint8_t>> pageProfile_;
  std::vector<uint8_t> profile_;            // the profile of its monitor, when it converts
  std::optional<ConvertedPixels> transform_;  // into profile_; none: the page is drawn as sRGB
  practice::PageCanvas converted_;
  int32_t percent_ = 100;
  int64_t checkedAt_ = -1;
  uint64_t renderedVersion_ = 0;
  bool rendered_ = false;
  WindowHandle handle_ = 0;
  WindowHandle pageHandle_ = 0;
  Rect pageRect_;
  int64_t frozenUntil_ = 0;
  struct WaitingInput {
    InputEvent::Kind kind;
    Point at;
  };
  std::vector<WaitingInput> waitingInput_;
  // Lets a thaw posted to the desktop find out that the window is gone.
  std::shared_ptr<SimPracticeWindow*> self_ = std::make_shared<SimPracticeWindow*>(this);
  Rect loggedPage_;
};

}  // namespace vorlint::sim
