#include "sim/sim_practice_window.h"

#include <algorithm>

#include "practice/page_renderer.h"

namespace vorlint::sim {

namespace {

constexpr uint32_t kTitleBar = 0x202124;
constexpr uint32_t kTabStrip = 0x35363A;
constexpr uint32_t kToolbar = 0x3C4043;
constexpr uint32_t kAddressBox = 0x202124;
constexpr uint32_t kBeyondPage = 0xFFFFFF;

uint32_t FramePixel(int32_t x, int32_t y, int32_t width) {
  if (y < 32) return kTitleBar;
  if (y < 46) return kTabStrip;
  if (y >= 54 && y < 72 && x >= 90 && x < width - 90) return kAddressBox;
  return kToolbar;
}

}  // namespace

SimPracticeWindow::SimPracticeWindow(SimDesktop& desktop, const practice::PracticeOptions& options, LogSink log,
                                     Rect outer)
    : desktop_(desktop), log_(std::move(log)), game_(options.game, log_, desktop.Now()) {
  SimWindow top;
  top.title = practice::WindowTitle(options);
  top.className = "Chrome_WidgetWin_1";
  top.rect = outer;
  top.paintRow = [this](int32_t y, int32_t x0, int32_t x1, uint32_t* out) {
    const SimWindow* w = desktop_.Window(handle_);
    const int32_t width = w != nullptr ? w->rect.Width() : 0;
    for (int32_t x = x0; x < x1; ++x) *out++ = FramePixel(x, y, width);
  };
  top.onResize = [this](SimWindow& w) { LayOut(w); };
  handle_ = desktop_.AddWindow(std::move(top)).handle;

  SimWindow page;
  page.parent = handle_;
  page.className = "Chrome_RenderWidgetHostHWND";
  page.paintRow = [this](int32_t y, int32_t x0, int32_t x1, uint32_t* out) { PageRow(y, x0, x1, out); };
  page.onMouse = [this](InputEvent::Kind kind, Point at) { OnMouse(kind, at); };
  pageHandle_ = desktop_.AddWindow(std::move(page)).handle;
  LayOut(*desktop_.Window(handle_));
}

SimPracticeWindow::~SimPracticeWindow() {
  Log(game_.SummaryLine());
  desktop_.RemoveWindow(handle_);
}

void SimPracticeWindow::Log(const std::string& line) const {
  if (log_) log_(line);
}

void SimPracticeWindow::LayOut(SimWindow& top) {
  SimWindow* page = desktop_.Window(pageHandle_);
  if (page == nullptr) return;
  const Rect& r = top.rect;
  // A window made smaller than its frame keeps an empty page area rather than a negative one.
  page->rect = Rect{r.left + kFrameSide, r.top + kFrameTop, std::max(r.left + kFrameSide, r.right - kFrameSide),
                    std::max(r.top + kFrameTop, r.bottom - kFrameSide)};
  if (page->rect != loggedPage_) {
    loggedPage_ = page->rect;
    Log("page " + std::to_string(loggedPage_.left) + "," + std::to_string(loggedPage_.top) + " " +
        std::to_string(loggedPage_.Width()) + "," + std::to_string(loggedPage_.Height()));
  }
}

void SimPracticeWindow::Refresh() {
  Thaw();
  if (frozenUntil_ > desktop_.Now()) return;
  if (checkedAt_ != desktop_.Now() || game_.Version() != renderedVersion_) {
    checkedAt_ = desktop_.Now();
    game_.Advance(checkedAt_);
    if (!rendered_ || game_.Version() != renderedVersion_ || game_.Animating()) {
      practice::RenderScene(game_.SceneNow(), page_);
      renderedVersion_ = game_.Version();
      rendered_ = true;
    }
  }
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
  // The page shows at the top-left of the page area; beyond it the browser paints white.
  const int32_t inPage = y < practice::kPageHeight ? std::clamp(practice::kPageWidth, x0, x1) : x0;
  if (inPage > x0) out = std::copy(&page_.pixels()[static_cast<size_t>(y) * practice::kPageWidth + x0],
                                   &page_.pixels()[static_cast<size_t>(y) * practice::kPageWidth + inPage], out);
  std::fill(out, out + (x1 - inPage), kBeyondPage);
}

void SimPracticeWindow::OnMouse(InputEvent::Kind kind, Point at) {
  Thaw();
  if (frozenUntil_ > desktop_.Now()) {
    waitingInput_.push_back(WaitingInput{kind, at});
    return;
  }
  const practice::PagePoint p{at.x, at.y};
  switch (kind) {
    case InputEvent::Kind::Down: game_.Press(p, desktop_.Now()); break;
    case InputEvent::Kind::Move: game_.MoveTo(p, desktop_.Now()); break;
    case InputEvent::Kind::Up: game_.Release(p, desktop_.Now()); break;
  }
}

}  // namespace vorlint::sim
