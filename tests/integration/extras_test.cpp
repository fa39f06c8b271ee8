// The Picture command and the About box on the simulated desktop.
#include <gtest/gtest.h>

#include "sim/sim_program.h"

namespace vorlint {
namespace {

using sim::SimDesktop;
using sim::SimProgram;

constexpr const char* kBmpPath = "C:\\Games\\Vorlint\\Vorlint.bmp";

uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The colour at a screen point of a 24-bit bottom-up BMP.
Color BmpPixel(const std::vector<uint8_t>& bmp, int32_t x, int32_t y) {
  const int32_t width = static_cast<int32_t>(Read32(bmp, 18)), height = static_cast<int32_t>(Read32(bmp, 22));
  const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  const size_t at = Read32(bmp, 10) + rowBytes * (height - 1 - y) + 3 * static_cast<size_t>(x);
  return Rgb(bmp[at + 2], bmp[at + 1], bmp[at]);
}

std::string SavedMessage(const std::string& location) {
  return "A picture file named \"Vorlint\" was just created, showing a snapshot of what you currently see on your "
         "desktop.\r\n\r\nHere is the exact location of the bitmap:\r\n" +
         location +
         "\r\n\r\nI saved it in the same place that you go to run my Vorlint.exe program when you use it.";
}

class Extras : public ::testing::Test {
 protected:
  explicit Extras(Size screen = {1280, 1024}) : desktop(screen), program(desktop, random) {}
  void Launch() { program.Launch(); }
  void Choose(MenuId id) {
    program.ChooseAt(desktop.Now(), id);
    desktop.RunFor(1);
  }
  std::string Info() const { return program.form().GetLabel(LabelId::Info).caption; }

  SimDesktop desktop;
  DefaultRandom random;
  SimProgram program;
};

TEST_F(Extras, PictureSavesTheScreenWithoutTheBarAndSaysWhere) {
  Launch();
  const Rect bar = desktop.WindowRect(program.Handle());
  desktop.Window(program.Handle())->fill = 0x123456;
  for (int shot = 1; shot <= 2; ++shot) {
    SCOPED_TRACE(shot);
    Choose(MenuId::Picture);
    const std::vector<uint8_t>* bmp = desktop.Files().Find(kBmpPath);
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(Read32(*bmp, 18), 1280u);
    EXPECT_EQ(Read32(*bmp, 22), 1024u);
    EXPECT_NE(BmpPixel(*bmp, bar.left + 10, bar.top + 10), desktop.CaptureArea(desktop.VirtualScreen()).PixelAt(bar.left + 10, bar.top + 10))
        << "the bar was hidden while the screen was copied";
    ASSERT_EQ(program.Messages().size(), static_cast<size_t>(shot));
    const SimProgram::Message& m = program.Messages().back();
    EXPECT_EQ(m.title, "Picture");
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.text, SavedMessage(kBmpPath));
    EXPECT_TRUE(program.MessageMoments().back().windowVisible) << "the bar is back before the message";
    EXPECT_EQ(program.MessageMoments().back().info, "Picture saved");
    EXPECT_EQ(desktop.Files().Replacements(), shot) << "each snapshot replaces the file";
  }
  EXPECT_TRUE(desktop.Window(program.Handle())->visible);
}

TEST_F(Extras, PictureInADriveRootNamesTheRootAndTheFile) {
  desktop.SetProgramFolder("E:\\");
  Launch();
  Choose(MenuId::Picture);
  ASSERT_EQ(program.Messages().size(), 1u);
  EXPECT_EQ(program.Messages()[0].text, SavedMessage("E:\\Vorlint.bmp"));
  EXPECT_NE(desktop.Files().Find("E:\\Vorlint.bmp"), nullptr);
}

TEST_F(Extras, APictureThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  Launch();
  const std::vector<uint8_t> old = {'B', 'M', 1, 2, 3};
  desktop.Files().Put(kBmpPath, old);
  desktop.Files().SetReadOnly("C:\\Games\\Vorlint", true);
  Choose(MenuId::Picture);
  EXPECT_EQ(Info(), "Picture not saved");
  ASSERT_EQ(program.Messages().size(), 1u);
  EXPECT_EQ(program.Messages()[0].title, "Picture");
  EXPECT_NE(program.Messages()[0].text.find("could not be written"), std::string::npos);
  EXPECT_NE(program.Messages()[0].text.find(kBmpPath), std::string::npos);
  EXPECT_EQ(program.Messages()[0].text.find("was just created"), std::string::npos);
  EXPECT_EQ(*desktop.Files().Find(kBmpPath), old);
  EXPECT_TRUE(desktop.Window(program.Handle())->visible);
}

TEST_F(Extras, AboutShowsNameVersionAndDatesAndChangesNothing) {
  Launch();
  const Form before = program.form();
  Choose(MenuId::About);
  ASSERT_EQ(program.Messages().size(), 1u);
  const SimProgram::Message& m = program.Messages()[0];
  EXPECT_EQ(m.title, "Vorlint");
  EXPECT_EQ(m.icon, MessageIcon::Information);
  EXPECT_EQ(m.text, "Vorlint version 22\r\n\r\nReleased:  6.8.22\r\nBirth date:  10.10.05\r\n");
  EXPECT_EQ(Info(), before.GetLabel(LabelId::Info).caption);
  EXPECT_EQ(program.form().GetColors(), before.GetColors());
  for (int i = 0; i < kMenuCount; ++i) {
    const auto id = static_cast<MenuId>(i);
    EXPECT_EQ(program.form().Menu(id).caption, before.Menu(id).caption);
    EXPECT_EQ(program.form().Menu(id).visible, before.Menu(id).visible);
    EXPECT_EQ(program.form().Menu(id).enabled, before.Menu(id).enabled);
  }
}

}  // namespace
}  // namespace vorlint
