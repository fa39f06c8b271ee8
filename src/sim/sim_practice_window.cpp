#include "sim/sim_practice_window.h"

#include <algorithm>

#include "practice/page_renderer.h"
#include "practice/picture_page.h"

namespace vorlint::sim {

namespace {

constexpr uint32_t kTitleBar = 0x202124;
constexpr uint32_t kTabStrip = 0x35363A;
constexpr uint32_t kToolbar = 0x3C4043;
constexpr uint32_t kAddressBox = 0x202124;
constexpr uint32_t kBeyondPage = 0xFFFFFF;

// Fills out[0 .. x1 - x0) with row y of the frame of a window `width` pixels wide, drawn at
// `percent`.
void FrameRow(int32_t y, int32_t x0, int32_t x1, int32_t width, int32_t percent, uint32_t* out) {
  const auto at = [percent](int32_t length) { return practice::ScaledLength(length, percent); };
  const uint32_t plain = y < at(32) ? kTitleBar : y < at(46) ? kTabStrip : kToolbar;
  const bool addressRow = y >= at(54) && y < at(72);
  const int32_t boxLeft = at(90), boxRight = width - at(90);
  for (int32_t x = x0; x < x1; ++x) *out++ = addressRow && x >= boxLeft && x < boxRight ? kAddressBox : plain;
}

// The display scaling of a DPI, in percent.
int32_t PercentOfDpi(int32_t dpi) { return (dpi * 100 + 48) / 96; }

}  // namespace

SimPracticeWindow::SimPracticeWindow(SimDesktop& desktop, const practice::PracticeOptions& options, LogSink log,
                                     Rect outer)
    : desktop_(desktop), log_(std::move(log)), options_(options), game_(options.game, log_, desktop.Now()) {
  SimWindow top;
  top.title = practice::WindowTitle(options);
  top.className = practice::FrameClass(options);
  top.rect = outer;
  top.paintRow = [this](int32_t y, int32_t x0, int32_t x1, uint32_t* out) { TopRow(y, x0, x1, out); };
  top.onResize = [this](SimWindow& w) { LayOut(w); };
  if (!practice::HasPageArea(options))
    top.onMouse = [this](InputEvent::Kind kind, Point at) {
      const SimWindow* w = desktop_.Window(handle_);
      if (w != nullptr) OnMouse(kind, Point{at.x + w->rect.left - pageRect_.left, at.y + w->rect.top - pageRect_.top});
    };
  handle_ = desktop_.AddWindow(std::move(top)).handle;

  if (practice::HasPageArea(options)) {
    SimWindow page;
    page.parent = handle_;
    page.className = "Chrome_RenderWidgetHostHWND";
    page.paintRow = [this](int32_t y, int32_t x0, int32_t x1, uint32_t* out) { PageRow(y, x0, x1, out); };
    page.onMouse = [this](InputEvent::Kind kind, Point at) { OnMouse(kind, at); };
    pageHandle_ = desktop_.AddWindow(std::move(page)).handle;
  }
  LayOut(*desktop_.Window(handle_));
  if (options.maximized) desktop_.MaximizeWindow(handle_);
}

SimPracticeWindow::~SimPracticeWindow() {
  Log(game_.SummaryLine());
  desktop_.RemoveWindow(handle_);
}

void SimPracticeWindow::Log(const std::string& line) const {
  if (log_) log_(line);
}

void SimPracticeWindow::LayOut(SimWindow& top) {
  const int32_t percent = PercentOfDpi(desktop_.WindowDpi(top.handle));
  if (percent != percent_) {
    percent_ = percent;
    rendered_ = false;
  }
  FollowProfile(top);
  const auto scaled = [this](int32_t length) { return practice::ScaledLength(length, percent_); };
  top.invisibleBorder = scaled(desktop_.InvisibleBorders());
  const Rect seen = desktop_.VisibleFrame(top.handle);
  // Firefox's page fills its window below the toolbars; a Chromium browser keeps a thin frame.
  const int32_t side = practice::HasPageArea(options_) ? scaled(kFrameSide) : 0;
  const int32_t frameTop = scaled(practice::ToolbarHeight(options_, kFrameTop));
  // A window made smaller than its frame keeps an empty page area rather than a negative one.
  pageRect_ = Rect{seen.left + side, seen.top + frameTop, std::max(seen.left + side, seen.right - side),
                   std::max(seen.top + frameTop, seen.bottom - side)};
  if (SimWindow* page = desktop_.Window(pageHandle_)) page->rect = pageRect_;
  if (pageRect_ != loggedPage_) {
    loggedPage_ = pageRect_;
    Log("page " + std::to_string(loggedPage_.left) + "," + std::to_string(loggedPage_.top) + " " +
        std::to_string(loggedPage_.Width()) + "," + std::to_string(loggedPage_.Height()));
  }
}

void SimPracticeWindow::TopRow(int32_t y, int32_t x0, int32_t x1, uint32_t* out) {
  const SimWindow* w = desktop_.Window(handle_);
  if (w == nullptr) return;
  const int32_t width = w->rect.Width();
  const int32_t pageTop = pageRect_.top - w->rect.top, pageLeft = pageRect_.left - w->rect.left;
  // A window without a page-area child shows the page itself.
  if (pageHandle_ == 0 && y >= pageTop && y < pageRect_.bottom - w->rect.top) {
    const int32_t left = std::clamp(pageLeft, x0, x1), right = std::clamp(pageRect_.right - w->rect.left, x0, x1);
    FrameRow(y, x0, left, width, percent_, out);
    if (right > left) PageRow(y - pageTop, left - pageLeft, right - pageLeft, out + (left - x0));
    FrameRow(y, right, x1, width, percent_, out + (right - x0));
    return;
  }
  FrameRow(y, x0, x1, width, percent_, out);
}

void SimPracticeWindow::SetPageProfile(std::optional<std::vector<uint8_t>> profile) {
  pageProfile_ = std::move(profile);
  if (const SimWindow* top = desktop_.Window(handle_)) FollowProfile(*top);
}

void SimPracticeWindow::FollowProfile(const SimWindow& top) {
  const std::vector<uint8_t>& profile = pageProfile_ ? *pageProfile_ : desktop_.MonitorOf(top.rect).colors.profile;
  if (profile == profile_) return;
  profile_ = profile;
  // A profile the colour library cannot use leaves the page as sRGB, as a browser falls back.
  transform_.reset();
  if (std::optional<SrgbTransform> made = profile_.empty() ? std::nullopt : SrgbTransform::Make(profile_))
    transform_.emplace(std::move(*made));
  rendered_ = false;
}

void SimPracticeWindow::Refresh() {
  Thaw();
  if (frozenUntil_ > desktop_.Now()) return;
  if (rendered_ && checkedAt_ == desktop_.Now() && game_.Version() == renderedVersion_) return;
  checkedAt_ = desktop_.Now();
  game_.Advance(checkedAt_);
  if (rendered_ && game_.Version() == renderedVersion_ && !game_.Animating()) return;
  if (picture_)
    page_ = *picture_;
  else
    practice::RenderScene(game_.SceneNow(), page_);
  // A browser converts the page it composed into the monitor's profile.
  if (transform_) transform_->Convert(page_.pixels().data(), converted_.pixels().data(), page_.pixels().size());
  // The scaled copy is the costly part: drawn only when the page changed.
  if (!PageScale().IsOne()) scaled_.Render(ShownPage(), PageScale());
  renderedVersion_ = game_.Version();
  rendered_ = true;
}

void SimPracticeWindow::SetToolbarHeight(int height) {
  options_.toolbarHeight = height;
  if (SimWindow* top = desktop_.Window(handle_)) LayOut(*top);
}

void SimPracticeWindow::ShowPicture(practice::PageCanvas page) {
  picture_ = std::move(page);
  rendered_ = false;
}

void SimPracticeWindow::FreezeUntil(int64_t until) {
  Refresh();  // the picture of this moment is the one that stays
  frozenUntil_ = std::max(frozenUntil_, until);
  desktop_.Post(until, [weak = std::weak_ptr<SimPracticeWindow*>(self_)] {
    if (auto self = weak.lock()) (*self)->Thaw();
  });
}

void SimPracticeWindow::Thaw() {
  if (frozenUntil_ > desktop_.Now() || waitingInput_.empty()) return;
  const std::vector<WaitingInput> waiting = std::move(waitingInput_);
  waitingInput_.clear();
  for (const WaitingInput& input : waiting) OnMouse(input.kind, input.at);
}

void SimPracticeWindow::PageRow(int32_t y, int32_t x0, int32_t x1, uint32_t* out) {
  Refresh();
  const bool scaled = !PageScale().IsOne();
  const int32_t width = scaled ? scaled_.Width() : practice::kPageWidth;
  const int32_t height = scaled ? scaled_.Height() : practice::kPageHeight;
  // The page shows at the top-left of the page area; beyond it the browser paints white.
  const int32_t inPage = y < height ? std::clamp(width, x0, x1) : x0;
  if (inPage > x0) {
    const practice::Pixel* row = (scaled ? scaled_.pixels().data() : ShownPage().pixels().data()) + static_cast<size_t>(y) * width;
    out = std::copy(row + x0, row + inPage, out);
  }
  std::fill(out, out + (x1 - inPage), kBeyondPage);
}

void SimPracticeWindow::OnMouse(InputEvent::Kind kind, Point at) {
  Thaw();
  if (frozenUntil_ > desktop_.Now()) {
    waitingInput_.push_back(WaitingInput{kind, at});
    return;
  }
  // A point left of or above the page area (the page keeps the mouse while the button is down)
  // is off the page at any scale.
  const practice::PagePoint shown{at.x, at.y};
  const practice::PagePoint p = at.x >= 0 && at.y >= 0 ? practice::PagePointAt(shown, PageScale()) : shown;
  if (picture_) {
    if (kind != InputEvent::Kind::Move) Log(practice::PictureInputLine(kind == InputEvent::Kind::Down, p));
    return;
  }
  switch (kind) {
    case InputEvent::Kind::Down: game_.Press(p, desktop_.Now()); break;
    case InputEvent::Kind::Move: game_.MoveTo(p, desktop_.Now()); break;
    case InputEvent::Kind::Up: game_.Release(p, desktop_.Now()); break;
  }
}

}  // namespace vorlint::sim
