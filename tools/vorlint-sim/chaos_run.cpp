#include "chaos_run.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "practice/page_layout.h"
#include "sim/chaos_audit.h"
#include "sim/sim_practice_window.h"
#include "sim/sim_program.h"
#include "tracking/game_locator.h"

namespace vorlint::simrun {

namespace {

using sim::SimWindow;

constexpr Size kScreen{1600, 1200};
constexpr int64_t kStepMs = Form::kTimerInterval[static_cast<int>(TimerId::Timer1)];
constexpr int64_t kCtrlPollMs = Form::kTimerInterval[static_cast<int>(TimerId::Timer4)];
// The tick counter starts within this many milliseconds before one of its wraps.
constexpr int64_t kWrapWithinMs = 10 * 60 * 1000;

class Chaos {
 public:
  explicit Chaos(const ChaosOptions& options);
  ChaosSummary Run();

 private:
  using Action = std::function<void()>;

  // Random draws.
  int64_t Below(int64_t n) { return static_cast<int64_t>(rng_() % static_cast<uint64_t>(n)); }
  int64_t Between(int64_t low, int64_t high) { return low + Below(high - low + 1); }
  bool OneIn(int64_t n) { return Below(n) == 0; }

  // The world's own timeline, which outlives the program's process: its due actions run as
  // posted messages, so that they land inside the program's waits.
  void At(int64_t time, Action action);
  void Arm();
  void RunDue(int64_t armedTime);

  // The program's process.
  void Launch();
  // The program's process ended, or crashed with an exception: the user starts it again later.
  void ProcessGone();
  void Fault(const std::string& what);

  // The game's browser window.
  SimWindow* Top();
  SimWindow* Page();
  std::optional<sim::ChaosAudit::GameTarget> GameNow();
  void OpenGame();

  // The misbehaviours.
  void RandomEvent();
  void DuringPress();
  void MoveGame(bool keepSize);
  void Minimize();
  void Cover(int kind);
  void Freeze();
  void CloseGame();
  void ChangeTitle();
  void HidePage();
  void Reload();
  void TapCtrl(int64_t length);
  void ToggleStart();
  void Quit();

  // Checked at the end of each step.
  void CheckInvariants();

  ChaosOptions options_;
  std::mt19937_64 rng_;
  sim::SimDesktop desktop_;
  DefaultRandom programRandom_;
  std::unique_ptr<sim::SimPracticeWindow> game_;
  std::unique_ptr<sim::SimProgram> program_;
  sim::ChaosAudit audit_;
  ChaosSummary summary_;

  std::multimap<int64_t, Action> timeline_;
  std::set<int64_t> armed_;
  int64_t stepsBefore_ = 0;  // steps run before the current slice
  int64_t launchedAt_ = 0;   // the launch number of the program now running
  int64_t relaunchAt_ = -1;  // when the user starts the program again, while none runs
  bool startPending_ = false;
  bool ctrlDown_ = false;
  std::vector<WindowHandle> covers_;
};

Chaos::Chaos(const ChaosOptions& options)
    : options_(options),
      rng_(options.seed),
      // Start close before the wrap to negative values (2^31) or to zero (2^32), by the seed.
      desktop_(kScreen, static_cast<int32_t>((options.seed % 2 == 0 ? uint32_t{0x80000000} : uint32_t{0}) -
                                             static_cast<uint32_t>(1 + rng_() % kWrapWithinMs))),
      audit_(desktop_, [this] { return GameNow(); }, desktop_.CursorPos()) {
  summary_.tickAtStart = desktop_.TickAt(0);
  desktop_.SetInputObserver([this](const sim::InputEvent& e) {
    audit_.OnInput(e);
    // A press is a moment worth disturbing: the world changes in the middle of the drag.
    if (e.kind == sim::InputEvent::Kind::Down && OneIn(6)) At(desktop_.Now() + Below(400), [this] { DuringPress(); });
  });
}

void Chaos::At(int64_t time, Action action) {
  timeline_.emplace(time, std::move(action));
  Arm();
}

void Chaos::Arm() {
  if (timeline_.empty()) return;
  const int64_t first = std::max(timeline_.begin()->first, desktop_.Now());
  if (!armed_.insert(first).second) return;
  desktop_.Post(first, [this, first] { RunDue(first); });
}

void Chaos::RunDue(int64_t armedTime) {
  armed_.erase(armedTime);
  while (!timeline_.empty() && timeline_.begin()->first <= desktop_.Now()) {
    Action action = std::move(timeline_.begin()->second);
    timeline_.erase(timeline_.begin());
    ++summary_.events;
    Arm();  // should the action end the process, the world goes on
    action();
  }
  Arm();
}

void Chaos::Launch() {
  relaunchAt_ = -1;
  ++summary_.launches;
  launchedAt_ = summary_.launches;
  program_ = std::make_unique<sim::SimProgram>(desktop_, programRandom_);
  program_->Launch();
  // The user's settings of this session: pace and rest breaks.
  SettingsRecord& settings = program_->main().Settings();
  settings.SetOption(OptionSlot::Speed, static_cast<uint8_t>(Between(60, 100)));
  const bool breaks = OneIn(3);
  settings.SetOption(OptionSlot::Frequency, static_cast<uint8_t>(breaks ? Between(1, 30) : 0));
  settings.SetOption(OptionSlot::Duration, static_cast<uint8_t>(breaks ? Between(1, 20) : 0));
  startPending_ = false;
}

void Chaos::ProcessGone() {
  audit_.AtRest();
  if (program_) {
    summary_.ticks += program_->MainTicks();
    summary_.faults += program_->main().FaultCount();
    if (program_->main().FaultCount() > 0)
      Fault("the program's fault trap caught " + std::to_string(program_->main().FaultCount()) + " faults");
    program_.reset();
  }
  desktop_.StartProcess();
  armed_.clear();
  Arm();
  relaunchAt_ = desktop_.Now() + Between(500, 5000);
  if (ctrlDown_) {  // the user lets go of Ctrl before starting the program again
    desktop_.SetCtrlDown(false);
    ctrlDown_ = false;
  }
}

void Chaos::Fault(const std::string& what) {
  if (summary_.described.size() < sim::ChaosAudit::kDescribed)
    summary_.described.push_back(what + " at " + std::to_string(desktop_.Now()) + " ms");
}

SimWindow* Chaos::Top() { return game_ ? desktop_.Window(game_->Handle()) : nullptr; }
SimWindow* Chaos::Page() { return game_ ? desktop_.Window(game_->PageHandle()) : nullptr; }

std::optional<sim::ChaosAudit::GameTarget> Chaos::GameNow() {
  const SimWindow* top = Top();
  const SimWindow* page = Page();
  if (top == nullptr || page == nullptr || top->minimized || !top->visible) return std::nullopt;
  // Another tab in front, or a page still loading, is not the game.
  if (!MatchGameTitle(top->title, top->className)) return std::nullopt;
  if (page->className != kPageAreaClass) return std::nullopt;
  const Rect area{page->rect.left, page->rect.top, page->rect.left + practice::kGameWidth,
                  page->rect.top + practice::kPageHeight};
  return sim::ChaosAudit::GameTarget{page->handle, Intersection(area, page->rect)};
}

void Chaos::OpenGame() {
  practice::PracticeOptions options;
  options.game.seed = rng_();
  options.seedGiven = true;
  options.title = static_cast<int>(Between(1, 4));
  const int32_t left = static_cast<int32_t>(Between(-100, 700)), top = static_cast<int32_t>(Between(0, 500));
  game_ = std::make_unique<sim::SimPracticeWindow>(
      desktop_, options, sim::SimPracticeWindow::LogSink{},
      Rect{left, top, left + static_cast<int32_t>(Between(500, 1300)), top + static_cast<int32_t>(Between(400, 900))});
}

// ---- the misbehaviours ----

void Chaos::RandomEvent() {
  At(desktop_.Now() + Between(200, 6000), [this] { RandomEvent(); });
  struct Weighted {
    int weight;
    Action action;
  };
  const Weighted events[] = {
      {10, [this] { MoveGame(true); }},
      {6, [this] { MoveGame(false); }},
      {4, [this] { Minimize(); }},
      {3, [this] { Cover(0); }},  // over a corner
      {6, [this] { Cover(1); }},  // over the middle of the board, the corners visible
      {2, [this] { Cover(2); }},  // somewhere on the screen
      {3, [this] { if (Top() != nullptr) desktop_.BringToTop(Top()->handle); }},
      {5, [this] { Freeze(); }},
      {2, [this] { CloseGame(); }},
      {3, [this] { ChangeTitle(); }},
      {2, [this] { HidePage(); }},
      {3, [this] { Reload(); }},
      {6, [this] { TapCtrl(Between(1, kCtrlPollMs - 1)); }},
      {2, [this] { TapCtrl(Between(kCtrlPollMs, 3000)); }},
      {4, [this] { ToggleStart(); }},
      {2, [this] { Quit(); }},
  };
  int total = 0;
  for (const Weighted& e : events) total += e.weight;
  int64_t pick = Below(total);
  for (const Weighted& e : events) {
    if ((pick -= e.weight) < 0) {
      e.action();
      return;
    }
  }
}

void Chaos::DuringPress() {
  switch (Below(8)) {
    case 0: Reload(); break;
    case 1: MoveGame(true); break;
    case 2: CloseGame(); break;
    case 3: TapCtrl(Between(1, kCtrlPollMs - 1)); break;
    case 4: Quit(); break;
    case 5: Cover(1); break;
    case 6: Freeze(); break;
    default: Minimize(); break;
  }
}

void Chaos::MoveGame(bool keepSize) {
  SimWindow* top = Top();
  if (top == nullptr) return;
  Rect r = top->rect;
  if (keepSize) {
    // Now and then partly off the screen.
    const int32_t left = static_cast<int32_t>(Between(-300, kScreen.width - 500));
    const int32_t upper = static_cast<int32_t>(Between(-40, kScreen.height - 500));
    r = Rect{left, upper, left + r.Width(), upper + r.Height()};
  } else {
    r.right = r.left + static_cast<int32_t>(Between(200, 1400));
    r.bottom = r.top + static_cast<int32_t>(Between(100, 1000));
  }
  desktop_.MoveWindow(top->handle, r);
}

void Chaos::Minimize() {
  SimWindow* top = Top();
  if (top == nullptr) return;
  top->minimized = true;
  At(desktop_.Now() + Between(300, 8000), [this, handle = top->handle] {
    if (SimWindow* w = desktop_.Window(handle)) {
      w->minimized = false;
      desktop_.BringToTop(handle);
    }
  });
}

void Chaos::Cover(int kind) {
  const SimWindow* page = Page();
  if (page == nullptr && kind != 2) return;
  Rect r;
  const Point at = page != nullptr ? Point{page->rect.left, page->rect.top} : Point{};
  auto size = [this] { return static_cast<int32_t>(Between(20, 300)); };
  switch (kind) {
    case 0: {
      const Point corners[] = {{1, 1}, {798, 1}, {798, 598}, {1, 598}};
      const Point c = corners[Below(4)];
      const int32_t w = size(), h = size();
      r = Rect{at.x + c.x - w / 2, at.y + c.y - h / 2, at.x + c.x + w / 2 + 1, at.y + c.y + h / 2 + 1};
      break;
    }
    case 1: {
      // Inside the board's part of the game area, clear of the corners.
      const int32_t left = at.x + static_cast<int32_t>(Between(150, 500));
      const int32_t upper = at.y + static_cast<int32_t>(Between(100, 400));
      r = Rect{left, upper, left + size(), upper + size()};
      break;
    }
    default: {
      const int32_t left = static_cast<int32_t>(Below(kScreen.width)), upper = static_cast<int32_t>(Below(kScreen.height));
      r = Rect{left, upper, left + size() * 3, upper + size() * 2};
      break;
    }
  }
  SimWindow cover;
  cover.title = "Untitled - Notepad";
  cover.className = "Notepad";
  cover.rect = r;
  cover.fill = static_cast<uint32_t>(rng_() & 0xFFFFFF);
  const WindowHandle handle = desktop_.AddWindow(std::move(cover)).handle;
  covers_.push_back(handle);
  At(desktop_.Now() + Between(300, 12000), [this, handle] {
    desktop_.RemoveWindow(handle);
    std::erase(covers_, handle);
  });
}

void Chaos::Freeze() {
  if (game_) game_->FreezeUntil(desktop_.Now() + Between(50, 12000));
}

void Chaos::CloseGame() {
  if (!game_) return;
  game_.reset();
  At(desktop_.Now() + Between(300, 8000), [this] {
    if (!game_) OpenGame();
  });
}

void Chaos::ChangeTitle() {
  SimWindow* top = Top();
  if (top == nullptr) return;
  if (OneIn(2)) {  // the tab goes to another of the game's titles for good
    // The four titles of the game's page in Chrome and Torch, as those browsers write them.
    static const char* const kGameTitles[] = {
        "Stack'em HD | Free Online Matching Puzzle Game | Pogo - Google Chrome",
        "Stack'em HD | Free Online Matching Puzzle Game | Pogo - Torch", "undefined - Google Chrome",
        "undefined - Torch"};
    top->title = kGameTitles[static_cast<size_t>(Below(static_cast<int64_t>(std::size(kGameTitles))))];
    return;
  }
  const std::string title = top->title;
  top->title = "New Tab - Google Chrome";
  At(desktop_.Now() + Between(200, 6000), [this, handle = top->handle, title] {
    if (SimWindow* w = desktop_.Window(handle)) w->title = title;
  });
}

void Chaos::HidePage() {
  SimWindow* page = Page();
  if (page == nullptr || page->className != kPageAreaClass) return;
  // While the page loads the browser has no page area of that class.
  page->className = "Chrome_RenderWidgetHostHWND_Loading";
  At(desktop_.Now() + Between(200, 5000), [this, handle = page->handle] {
    if (SimWindow* w = desktop_.Window(handle)) w->className = kPageAreaClass;
  });
}

void Chaos::Reload() {
  if (game_ && !game_->Frozen()) game_->game().Reload(desktop_.Now());
}

void Chaos::TapCtrl(int64_t length) {
  if (ctrlDown_) return;
  ctrlDown_ = true;
  desktop_.SetCtrlDown(true);
  At(desktop_.Now() + length, [this] {
    ctrlDown_ = false;
    desktop_.SetCtrlDown(false);
  });
  // The program pauses within one poll of a press made while it runs, however short.
  if (program_ && program_->main().IsRunning()) {
    const size_t seen = program_->InfoHistory().size();
    At(desktop_.Now() + kCtrlPollMs + 1, [this, seen, launch = launchedAt_] {
      if (!program_ || launchedAt_ != launch) return;
      const std::vector<std::string>& history = program_->InfoHistory();
      for (size_t i = seen; i < history.size(); ++i)
        if (history[i] == "Paused") return;
      ++summary_.faults;
      Fault("a Ctrl press while running did not pause within one poll");
    });
  }
}

void Chaos::ToggleStart() {
  if (program_) program_->ChooseAt(desktop_.Now(), MenuId::Start);
}

void Chaos::Quit() {
  if (!program_) return;
  // Quit from the menu when it can be chosen; else the window's close box, which always can.
  if (program_->CanChoose(MenuId::Quit) && OneIn(2)) program_->ChooseAt(desktop_.Now(), MenuId::Quit);
  else program_->CloseAt(desktop_.Now());
}

void Chaos::CheckInvariants() {
  if (!program_) return;
  const Main& main = program_->main();
  const bool clockOn = desktop_.TimerOn(static_cast<int>(TimerId::Timer3));
  // The Ctrl look: the keyboard hook in, or the fast look that stands in while it is missing.
  const bool ctrlWatched = desktop_.CtrlHookIn() || desktop_.TimerOn(sim::SimProgram::kFastCtrlLookTimer);
  if (main.IsRunning() != clockOn || main.IsRunning() != ctrlWatched) {
    ++summary_.faults;
    Fault("the running time and the Ctrl look do not follow the run state");
  }
}

ChaosSummary Chaos::Run() {
  const auto started = std::chrono::steady_clock::now();
  OpenGame();
  Launch();
  At(desktop_.Now() + Between(200, 6000), [this] { RandomEvent(); });
  while (stepsBefore_ < options_.steps) {
    if (!program_ && desktop_.Now() >= relaunchAt_) Launch();
    // The user starts the program again a little after it stopped.
    if (program_ && !program_->main().IsRunning() && !startPending_) {
      startPending_ = true;
      At(desktop_.Now() + Between(200, 4000), [this] {
        startPending_ = false;
        if (program_ && !program_->main().IsRunning()) program_->ChooseAt(desktop_.Now(), MenuId::Start);
      });
    }
    try {
      desktop_.RunFor(kStepMs);
    } catch (const sim::ProcessEnded&) {
      ProcessGone();
    } catch (const sim::BusyWait&) {
      ++summary_.faults;
      Fault("the program polled the clock without ever idling");
      ProcessGone();
    } catch (const std::exception& e) {
      ++summary_.faults;
      Fault(std::string("an exception escaped the program: ") + e.what());
      ProcessGone();
    } catch (...) {
      ++summary_.faults;
      Fault("an unknown exception escaped the program");
      ProcessGone();
    }
    ++stepsBefore_;
    audit_.AtRest();
    CheckInvariants();
  }
  if (program_) {
    summary_.ticks += program_->MainTicks();
    summary_.faults += program_->main().FaultCount();
    if (program_->main().FaultCount() > 0)
      Fault("the program's fault trap caught " + std::to_string(program_->main().FaultCount()) + " faults");
  }
  summary_.steps = stepsBefore_;
  summary_.presses = audit_.Presses();
  summary_.outside = audit_.Outside();
  summary_.held = audit_.Held();
  summary_.cursor = audit_.CursorNotBack();
  std::vector<std::string> described = audit_.Described();
  described.insert(described.end(), summary_.described.begin(), summary_.described.end());
  summary_.described = std::move(described);
  summary_.virtualMs = desktop_.Now();
  summary_.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return summary_;
}

}  // namespace

ChaosSummary RunChaos(const ChaosOptions& options) { return Chaos(options).Run(); }

}  // namespace vorlint::simrun
