// The settings file as the program meets it: load at start-up, save from the option editor,
// failures that must not lose the file. On the simulated desktop with files in memory.
#include <gtest/gtest.h>

#include <memory>

#include "sim/sim_program.h"

namespace vorlint {
namespace {

using sim::SimDesktop;
using sim::SimProgram;

constexpr const char* kFolder = "C:\\Games\\Vorlint";
constexpr const char* kPath = "C:\\Games\\Vorlint\\Pellucorde.sav";

// A complete file whose every byte differs from its neighbours, options set as given.
std::vector<uint8_t> PatternedFile(uint8_t speed, uint8_t frequency, uint8_t duration) {
  std::vector<uint8_t> bytes(1024);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 13 + 5);
  bytes[370] = speed;
  bytes[372] = frequency;
  bytes[373] = duration;
  return bytes;
}

class SettingsFile : public ::testing::Test {
 protected:
  void Launch() {
    program = std::make_unique<SimProgram>(desktop, random);
    program->Launch();
  }
  // Opens an option's editor and saves it, moving the scroll bar by `steps` arrow clicks.
  void EditAndSave(MenuId option, int steps = 0) {
    program->ChooseAt(desktop.Now(), option);
    for (int i = 0; i < std::abs(steps); ++i)
      program->ScrollAt(desktop.Now(), steps > 0 ? ScrollAction::LineRight : ScrollAction::LineLeft);
    program->ChooseAt(desktop.Now(), MenuId::Save);
    desktop.RunFor(10);
  }
  std::string Caption(MenuId id) const { return program->form().Menu(id).caption; }
  std::string Info() const { return program->form().GetLabel(LabelId::Info).caption; }
  const std::vector<uint8_t>* File() { return desktop.Files().Find(kPath); }

  SimDesktop desktop;
  DefaultRandom random;
  std::unique_ptr<SimProgram> program;
};

TEST_F(SettingsFile, LoadRules) {
  struct Case {
    const char* name;
    std::optional<std::vector<uint8_t>> file;
    const char* speed;
    const char* frequency;
    const char* duration;
  };
  std::vector<uint8_t> valid = PatternedFile(40, 50, 27);
  const Case cases[] = {
      {"no file", std::nullopt, "Speed  90", "Frequency  0:00", "Duration  0:00"},
      {"empty file", std::vector<uint8_t>{}, "Speed  90", "Frequency  0:00", "Duration  0:00"},
      {"complete file", valid, "Speed  40", "Frequency  4:06", "Duration  1:00"},
      {"1023 bytes", std::vector<uint8_t>(valid.begin(), valid.end() - 1), "Speed  90", "Frequency  0:00",
       "Duration  0:00"},
      {"1025 bytes", [&] { auto v = valid; v.push_back(0); return v; }(), "Speed  90", "Frequency  0:00",
       "Duration  0:00"},
      {"1026 bytes", [&] { auto v = valid; v.insert(v.end(), {0, 0}); return v; }(), "Speed  90",
       "Frequency  0:00", "Duration  0:00"},
      {"out of range: 150, 101, 255", PatternedFile(150, 101, 255), "Speed  90", "Frequency  0:00",
       "Duration  0:00"},
      {"top of the range", PatternedFile(100, 100, 100), "Speed  100", "Frequency  59:59", "Duration  59:59"},
      {"bottom of the range", PatternedFile(0, 0, 0), "Speed  0", "Frequency  0:00", "Duration  0:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.Files().RemoveFile(kPath);
    if (c.file) desktop.Files().Put(kPath, *c.file);
    const std::vector<uint8_t> before = c.file.value_or(std::vector<uint8_t>{});
    Launch();
    EXPECT_EQ(Caption(MenuId::Speed), c.speed);
    EXPECT_EQ(Caption(MenuId::Frequency), c.frequency);
    EXPECT_EQ(Caption(MenuId::Duration), c.duration);
    ASSERT_NE(File(), nullptr) << "a missing file is created";
    EXPECT_EQ(*File(), before) << "loading never changes the file";
    for (const OptionInfo& o : kOptions) EXPECT_LE(program->main().Settings().Option(o.slot), 100);
    program.reset();
  }
}

TEST_F(SettingsFile, FirstSaveFromDefaultsWrites255ExceptTheThreeOptions) {
  Launch();
  EXPECT_EQ(File()->size(), 0u);
  EditAndSave(MenuId::Frequency, 3);
  ASSERT_EQ(File()->size(), 1024u);
  for (int position = 1; position <= 1024; ++position) {
    const uint8_t expected = position == 371 ? 90 : position == 373 ? 3 : position == 374 ? 0 : 255;
    EXPECT_EQ((*File())[position - 1], expected) << "position " << position;
  }
}

TEST_F(SettingsFile, SaveCarriesEveryOtherByteAndWritesTheCorrectedOptions) {
  const std::vector<uint8_t> original = PatternedFile(150, 7, 200);
  desktop.Files().Put(kPath, original);
  Launch();
  EXPECT_EQ(*File(), original) << "the corrected values reach the file only at the next save";
  EditAndSave(MenuId::Frequency, 1);
  std::vector<uint8_t> expected = original;
  expected[370] = 90;  // Speed 150 fell back to 90
  expected[372] = 8;
  expected[373] = 0;   // Duration 200 fell back to 0
  EXPECT_EQ(*File(), expected);
}

// Byte 375 holds the Planner: older files carry 255 or anything there, and only 1..100 mean on.
// Start-up does not rewrite it, so a save of another option keeps it as it was.
TEST_F(SettingsFile, ThePlannerByteOfOlderFilesMeansOff) {
  const struct {
    uint8_t byte;
    const char* caption;
  } cases[] = {{255, "Planner  Off"}, {101, "Planner  Off"}, {0, "Planner  Off"}, {1, "Planner  On"}, {100, "Planner  On"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    std::vector<uint8_t> bytes = PatternedFile(40, 50, 27);
    bytes[374] = c.byte;
    desktop.Files().Put(kPath, bytes);
    Launch();
    EXPECT_EQ(Caption(MenuId::Planner), c.caption);
    EXPECT_EQ(PlannerOn(program->main().Settings()), std::string(c.caption) == "Planner  On");
    EditAndSave(MenuId::Speed);
    EXPECT_EQ((*File())[374], c.byte) << "carried unchanged by another option's save";
    program.reset();
  }
}

TEST_F(SettingsFile, AValueSavedIsThereAfterARestart) {
  Launch();
  EditAndSave(MenuId::Speed, 10);
  EditAndSave(MenuId::Duration, 50);
  program.reset();
  Launch();
  EXPECT_EQ(Caption(MenuId::Speed), "Speed  100");
  EXPECT_EQ(Caption(MenuId::Duration), "Duration  4:06");
  EXPECT_EQ(program->main().Settings().Option(OptionSlot::Speed), 100);
}

TEST_F(SettingsFile, AFileDeletedWhileRunningIsCreatedByTheNextSave) {
  Launch();
  desktop.Files().RemoveFile(kPath);
  EditAndSave(MenuId::Speed, -5);
  ASSERT_NE(File(), nullptr);
  EXPECT_EQ((*File())[370], 85);
  EXPECT_EQ(Info(), "Speed saved");
}

TEST_F(SettingsFile, ADriveRootFolderHoldsTheFileDirectly) {
  desktop.SetProgramFolder("D:\\");
  Launch();
  EXPECT_EQ(program->main().AppFolder(), "D:\\");
  EXPECT_NE(desktop.Files().Find("D:\\Pellucorde.sav"), nullptr);
}

// A save that cannot write reports it and loses nothing: the old file stays byte for byte,
// no temporary file is left, and the edited value stands in memory for play.
TEST_F(SettingsFile, AFailedSaveSaysSoAndLeavesTheOldFile) {
  const std::vector<uint8_t> original = PatternedFile(60, 10, 20);
  for (const char* failure : {"read-only folder", "disk full"}) {
    SCOPED_TRACE(failure);
    desktop.Files().Put(kPath, original);
    Launch();
    if (std::string(failure) == "disk full") desktop.Files().SetDiskFull(true);
    else desktop.Files().SetReadOnly(kFolder, true);
    EditAndSave(MenuId::Speed, 5);
    EXPECT_EQ(Info(), "Save failed");
    ASSERT_NE(File(), nullptr);
    EXPECT_EQ(*File(), original);
    EXPECT_EQ(desktop.Files().All().size(), 1u) << "no temporary file is left behind";
    EXPECT_EQ(program->main().Settings().Option(OptionSlot::Speed), 65);
    EXPECT_EQ(Caption(MenuId::Speed), "Speed  65");
    EXPECT_EQ(program->form().ClientHeight(), Form::kClientHeight) << "the editor closed all the same";

    // Once the folder can be written again, the next save succeeds.
    desktop.Files().SetDiskFull(false);
    desktop.Files().SetReadOnly(kFolder, false);
    EditAndSave(MenuId::Speed);
    EXPECT_EQ(Info(), "Speed saved");
    EXPECT_EQ((*File())[370], 65);
    program.reset();
  }
}

TEST_F(SettingsFile, AReadOnlyFolderWithoutAFileStartsWithDefaults) {
  desktop.Files().SetReadOnly(kFolder, true);
  Launch();
  EXPECT_EQ(Caption(MenuId::Speed), "Speed  90");
  EXPECT_EQ(Info(), "Ready");
  EXPECT_TRUE(desktop.Files().All().empty());
}

}  // namespace
}  // namespace vorlint
