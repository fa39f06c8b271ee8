// Main: the program's window and its handlers. Everything the program does runs in one of
// these handlers, on one thread, or in a procedure that they call.
#pragma once

#include <cstdint>
#include <string>

#include "input/mouse_actuation.h"
#include "base/run_state.h"
#include "ports/desktop.h"
#include "settings/option_editor.h"
#include "settings/settings_record.h"
#include "window/form.h"
#include "base/display_scale.h"
#include "base/random_source.h"
#include "tracking/board_play.h"
#include "tracking/board_watch.h"
#include "tracking/game_colors.h"
#include "tracking/game_locator.h"
#include "tracking/rest_breaks.h"
#include "tracking/zoom_hint.h"

namespace vorlint {

constexpr const char* kStartCaption = "&Start";

class Main final : public RunState, public OptionEditorHost {
 public:
  Main(Desktop& desktop, FormView& view, RandomSource& random);

  Form& form() { return form_; }
  const Form& form() const { return form_; }

  // Start-up and shutdown. The three shutdown handlers end the process and do not return.
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Form_Terminate();
  void mnuQuit_Click();

  // Run control.
  void mnuStart_Click();
  void Timer1_Timer();
  void Timer3_Timer();
  void Timer4_Timer();

  // The extras.
  void mnuPicture_Click();
  void mnuAbout_Click();

  // Routes a menu command, a timer tick or a user's action on the scroll bar to its handler.
  void OnMenu(MenuId id);
  void OnTimer(TimerId id);
  void OnScroll(ScrollAction action, int32_t thumb);

  // Running exactly while the Start caption is not "&Start".
  bool IsRunning() const override { return form_.Menu(MenuId::Start).caption != kStartCaption; }
  void ApplyColors(Color color) override;
  bool SaveSettingsFile() override;

  int32_t ElapsedSeconds() const { return elapsedSeconds_; }
  // Ticks that ended in a StepFault.
  int64_t FaultCount() const { return faults_; }
  bool JustStarted() const { return justStarted_; }
  const SettingsRecord& Settings() const { return settings_; }
  SettingsRecord& Settings() { return settings_; }
  const RestBreaks& Breaks() const { return breaks_; }
  Point GameOrigin() const { return gamePlace_.origin; }
  const GamePlace& Place() const { return gamePlace_; }
  const std::string& AppFolder() const { return appFolder_; }
  const OptionEditor& Editor() const { return editor_; }
  // What chooses the moves while the Planner is on; harnesses may put another rule in its place.
  void UsePlanner(MoveChooser planner) { planner_ = planner; }

 private:
  void LoadOptions();
  void EndProgram();

  Desktop& desktop_;
  FormView& view_;
  RandomSource& random_;
  Form form_;
  std::string appFolder_;
  SettingsRecord settings_;
  OptionEditor editor_;
  MouseActuation mouse_;

  bool startedUp_ = false;
  bool inTick_ = false;
  int32_t elapsedSeconds_ = 0;
  int64_t faults_ = 0;
  bool justStarted_ = false;
  RestBreaks breaks_;
  BoardWatch watch_;
  GamePlace gamePlace_;  // GameLeft, GameTop and the scale the game is drawn at: set together
  GameColors colors_;  // how the game's monitor shows the references
  UnseenGame unseen_;
  GameSearch gameSearch_;  // what the locator keeps between ticks
  MoveChooser planner_ = &ChoosePlannedMove;
};

}  // namespace vorlint
