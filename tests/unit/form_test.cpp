#include <gtest/gtest.h>

#include "sim/sim_program.h"
#include "window/menu_tree.h"

namespace vorlint {
namespace {

TEST(ApplyColors, OnlyExactBlackGetsWhiteText) {
  sim::SimDesktop desktop;
  DefaultRandom random;
  sim::SimProgram program(desktop, random);
  program.main().ApplyColors(Rgb(0, 0, 0));
  EXPECT_EQ(program.form().GetColors(), (Colors{Rgb(0, 0, 0), Rgb(255, 255, 255)}));
  program.main().ApplyColors(Rgb(0, 0, 1));
  EXPECT_EQ(program.form().GetColors(), (Colors{Rgb(0, 0, 1), Rgb(0, 0, 0)}));
}

TEST(FormLoad, ClientAreaIs128By32InTheTopRightCorner) {
  sim::SimDesktop desktop(Size{1280, 1024});
  DefaultRandom random;
  sim::SimProgram program(desktop, random);
  program.Launch();
  const Rect r = desktop.WindowRect(program.Handle());
  EXPECT_EQ(program.ClientSize(), (Size{128, 32}));
  EXPECT_EQ(r.right, 1280);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.Width(), 128 + 2 * sim::SimProgram::kBorder);
}

TEST(StartUp, MenusBeforeAndAfter) {
  sim::SimDesktop desktop;
  DefaultRandom random;
  sim::SimProgram program(desktop, random);
  EXPECT_FALSE(program.CanChoose(MenuId::Start));
  EXPECT_FALSE(program.CanChoose(MenuId::Quit));
  program.Launch();
  const std::pair<MenuId, const char*> captions[] = {
      {MenuId::Options, "&Options"}, {MenuId::Game, "&Game"},        {MenuId::Speed, "Speed  90"},
      {MenuId::Snoozy, "&Snoozy"},   {MenuId::Frequency, "Frequency  0:00"},
      {MenuId::Duration, "Duration  0:00"}, {MenuId::Picture, "&Picture"}, {MenuId::About, "&About"},
      {MenuId::Quit, "&Quit"},       {MenuId::Start, "&Start"},      {MenuId::Save, "&Save"},
  };
  for (const auto& [id, caption] : captions) EXPECT_EQ(program.form().Menu(id).caption, caption);
  EXPECT_TRUE(program.CanChoose(MenuId::Start));
  EXPECT_TRUE(program.CanChoose(MenuId::Speed));
  EXPECT_FALSE(program.CanChoose(MenuId::Save)) << "Save is hidden until an option is edited";
  EXPECT_FALSE(program.CanChoose(MenuId::Options)) << "a submenu owner is not a command";
  EXPECT_EQ(program.form().GetLabel(LabelId::Info).caption, "Ready");
}

}  // namespace
}  // namespace vorlint
