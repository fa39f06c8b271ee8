// The option editor in the window: opening, the live value, saving, the window's height and
// the menus, on the simulated desktop.
#include <gtest/gtest.h>

#include "sim/sim_program.h"
#include "settings/option_editor.h"
#include "window/menu_tree.h"

namespace vorlint {
namespace {

using sim::SimDesktop;
using sim::SimProgram;

class OptionEditorTest : public ::testing::Test {
 protected:
  OptionEditorTest() : program(desktop, random) { program.Launch(); }

  void Choose(MenuId id) {
    program.ChooseAt(desktop.Now(), id);
    desktop.RunFor(1);
  }
  void Scroll(ScrollAction action, int times = 1, int32_t thumb = 0) {
    for (int i = 0; i < times; ++i) program.ScrollAt(desktop.Now(), action, thumb);
    desktop.RunFor(1);
  }
  const Form& form() const { return program.form(); }
  std::string Label(LabelId id) const { return form().GetLabel(id).caption; }
  bool MenuBarShows(MenuId id) const { return form().Menu(id).visible; }

  SimDesktop desktop;
  DefaultRandom random;
  SimProgram program;
};

TEST_F(OptionEditorTest, OpeningShowsTheStoredValueAndTheEditor) {
  struct Case {
    MenuId menu;
    const char* title;
    const char* info;
    int32_t value;
    const char* explanation;
  };
  const Case cases[] = {
      {MenuId::Speed, "Speed", "90", 90,
       "This setting controls the overall game Speed for everything Vorlint clicks. If you are having any "
       "problems, lowering the Speed here could fix it. Please note that I sometimes program for tomorrow's "
       "computers, so the fastest 100 Speed might not work for everyone quite yet."},
      {MenuId::Frequency, "Frequency", "0:00", 0,
       "Would you like Vorlint to completely stop clicking once in a while? I have included an entire range of "
       "minutes (even seconds) to choose from. One great way to assist a sluggish game's java is to pause very "
       "quickly every couple of seconds. Set this Frequency option to force random breaks as often as you need "
       "them."},
      {MenuId::Duration, "Duration", "0:00", 0,
       "This option stores the actual number of minutes that the auto will stop and snoozy for you. With nothing "
       "being clicked, it will appear that you have stepped away from your machine for the Duration you specify "
       "here. Approximately how many minutes do you want Vorlint to rest?"},
  };
  std::set<int32_t> growths;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Choose(c.menu);
    EXPECT_EQ(form().GetScrollBar().value, c.value);
    EXPECT_TRUE(form().GetScrollBar().enabled);
    EXPECT_EQ(Label(LabelId::Info), c.info);
    EXPECT_EQ(Label(LabelId::Option), c.title);
    EXPECT_EQ(Label(LabelId::Talk), c.explanation);
    EXPECT_EQ(form().GetColors(), (Colors{Rgb(255, 255, 192), Rgb(0, 0, 0)}));
    EXPECT_FALSE(MenuBarShows(MenuId::Options));
    EXPECT_FALSE(MenuBarShows(MenuId::Start));
    EXPECT_TRUE(program.CanChoose(MenuId::Save)) << "\"&Save\" alone in the menu bar";
    EXPECT_FALSE(program.CanChoose(MenuId::Start));
    EXPECT_FALSE(program.CanChoose(MenuId::Frequency)) << "no second option while one is open";
    const int32_t growth = form().ClientHeight() - Form::kClientHeight;
    EXPECT_EQ(growth, program.WrappedLabelHeight(LabelId::Talk, c.explanation) + 50);
    EXPECT_EQ(desktop.WindowRect(program.Handle()).Height(), program.OuterSize().height);
    growths.insert(growth);

    Choose(MenuId::Save);
    EXPECT_EQ(form().ClientHeight(), Form::kClientHeight) << "back exactly to the resting height";
    EXPECT_TRUE(MenuBarShows(MenuId::Options));
    EXPECT_TRUE(MenuBarShows(MenuId::Start));
    EXPECT_FALSE(MenuBarShows(MenuId::Save));
    EXPECT_FALSE(form().GetScrollBar().enabled);
    EXPECT_EQ(Label(LabelId::Option), "");
    EXPECT_EQ(Label(LabelId::Talk), "");
    EXPECT_EQ(form().GetColors(), (Colors{kIdleColor, Rgb(0, 0, 0)}));
  }
  EXPECT_GT(growths.size(), 1u) << "the growth follows each explanation's wrapped height";
}

TEST_F(OptionEditorTest, SpeedAt100) {
  Choose(MenuId::Speed);
  Scroll(ScrollAction::LineRight, 10);
  EXPECT_EQ(Label(LabelId::Info), "100");
  Scroll(ScrollAction::LineRight);
  EXPECT_EQ(form().GetScrollBar().value, 100) << "the bar cannot leave its range";
  EXPECT_EQ(program.main().Settings().Option(OptionSlot::Speed), 90) << "nothing is stored while editing";
  Choose(MenuId::Save);
  EXPECT_EQ(form().Menu(MenuId::Speed).caption, "Speed  100");
  EXPECT_EQ(Label(LabelId::Info), "Speed saved");
  EXPECT_EQ(program.main().Settings().Option(OptionSlot::Speed), 100);
  EXPECT_EQ((*desktop.Files().Find("C:\\Games\\Vorlint\\Pellucorde.sav"))[370], 100);
}

TEST_F(OptionEditorTest, RestBreakOptionsFollowTheScaleLiveAndAfterSave) {
  Choose(MenuId::Frequency);
  Scroll(ScrollAction::ToMax);
  EXPECT_EQ(Label(LabelId::Info), "59:59");
  Scroll(ScrollAction::ThumbTo, 1, 50);
  EXPECT_EQ(Label(LabelId::Info), "4:06");
  Choose(MenuId::Save);
  EXPECT_EQ(form().Menu(MenuId::Frequency).caption, "Frequency  4:06");
  EXPECT_EQ(Label(LabelId::Info), "Frequency saved");

  Choose(MenuId::Duration);
  Scroll(ScrollAction::PageRight, 8);
  EXPECT_EQ(Label(LabelId::Info), "2:18");  // position 40
  Choose(MenuId::Save);
  EXPECT_EQ(form().Menu(MenuId::Duration).caption, "Duration  2:18");
  EXPECT_EQ(Label(LabelId::Info), "Duration saved");
  EXPECT_EQ(program.main().Settings().Option(OptionSlot::Duration), 40);
  EXPECT_EQ(program.main().Settings().Option(OptionSlot::Frequency), 50);
}

TEST_F(OptionEditorTest, SavingWithoutAChangeStillRewritesTheFile) {
  Choose(MenuId::Duration);
  Choose(MenuId::Save);
  EXPECT_EQ(desktop.Files().Replacements(), 1);
  EXPECT_EQ(Label(LabelId::Info), "Duration saved");
  EXPECT_EQ(program.main().Editor().EditedOption(), 374) << "kept after the save";
}

// The Planner's bar is a switch: any move right turns it on, any move left off. Saved as 0 or
// 100 in byte 375, and the menu shows "Planner  On" or "Planner  Off".
TEST_F(OptionEditorTest, ThePlannerIsASwitch) {
  const auto file = [&] { return (*desktop.Files().Find("C:\\Games\\Vorlint\\Pellucorde.sav"))[374]; };
  EXPECT_EQ(form().Menu(MenuId::Planner).caption, "Planner  Off");
  EXPECT_EQ(kMenuTree[static_cast<int>(MenuId::Planner)].parent, MenuId::Game) << "in the Game menu, beside Speed";
  Choose(MenuId::Planner);
  EXPECT_EQ(form().GetScrollBar().value, 0);
  EXPECT_EQ(Label(LabelId::Info), "Off");
  EXPECT_EQ(Label(LabelId::Option), "Planner");
  EXPECT_NE(Label(LabelId::Talk).find("Vorlint looks a few moves ahead"), std::string::npos) << Label(LabelId::Talk);
  Scroll(ScrollAction::LineRight);
  EXPECT_EQ(form().GetScrollBar().value, 100);
  EXPECT_EQ(Label(LabelId::Info), "On");
  Scroll(ScrollAction::LineLeft);
  EXPECT_EQ(form().GetScrollBar().value, 0);
  EXPECT_EQ(Label(LabelId::Info), "Off");
  Scroll(ScrollAction::ThumbTo, 1, 30);
  EXPECT_EQ(Label(LabelId::Info), "On");
  EXPECT_FALSE(PlannerOn(program.main().Settings())) << "nothing is stored while editing";
  Choose(MenuId::Save);
  EXPECT_EQ(form().Menu(MenuId::Planner).caption, "Planner  On");
  EXPECT_EQ(Label(LabelId::Info), "Planner saved");
  EXPECT_EQ(file(), 100);
  EXPECT_EQ(form().ClientHeight(), Form::kClientHeight);

  Choose(MenuId::Planner);
  EXPECT_EQ(form().GetScrollBar().value, 100) << "opens as saved";
  Scroll(ScrollAction::ToMin);
  Choose(MenuId::Save);
  EXPECT_EQ(form().Menu(MenuId::Planner).caption, "Planner  Off");
  EXPECT_EQ(file(), 0);
}

TEST_F(OptionEditorTest, TheScrollBarDoesNothingAtRest) {
  Scroll(ScrollAction::LineRight, 3);
  EXPECT_EQ(form().GetScrollBar().value, 0);
  EXPECT_EQ(Label(LabelId::Info), "Ready");
  Choose(MenuId::Save);  // hidden: cannot be chosen
  EXPECT_EQ(desktop.Files().Replacements(), 0);
}

TEST_F(OptionEditorTest, ASavedSpeedIsWhatPlayReadsAndStartWorksAgain) {
  Choose(MenuId::Speed);
  Scroll(ScrollAction::PageLeft, 2);
  Choose(MenuId::Save);
  EXPECT_EQ(program.main().Settings().Option(OptionSlot::Speed), 80);
  Choose(MenuId::Start);
  EXPECT_TRUE(program.main().IsRunning());
  EXPECT_FALSE(program.CanChoose(MenuId::Speed)) << "Options is disabled while running";
}

}  // namespace
}  // namespace vorlint
