// The pure parts of the settings: the program folder, the record from file contents, the
// scroll bar's steps.
#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "window/form.h"

namespace vorlint {
namespace {

TEST(AppFolder, EndsInExactlyOneBackslash) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Games\\Vorlint", "C:\\Games\\Vorlint\\"},
      {"D:\\", "D:\\"},  // a drive root keeps its single backslash
      {"C:\\Users\\Zoë\\Игры", "C:\\Users\\Zoë\\Игры\\"},
      {"\\\\server\\share\\Vorlint", "\\\\server\\share\\Vorlint\\"},
  };
  for (const auto& [folder, expected] : cases) EXPECT_EQ(AppFolderFrom(folder), expected) << folder;
}

TEST(RecordFromContents, OnlyExactly1024BytesAreUsed) {
  for (size_t length : {0u, 1u, 1023u, 1025u, 1026u}) {
    const std::vector<uint8_t> contents(length, 50);
    EXPECT_EQ(RecordFromContents(contents).bytes(), SettingsRecord().bytes()) << length;
  }
  std::vector<uint8_t> contents(1024);
  for (size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<uint8_t>(i * 7);
  const SettingsRecord record = RecordFromContents(contents);
  EXPECT_TRUE(std::equal(contents.begin(), contents.end(), record.bytes().begin()));
  EXPECT_EQ(record.At(1), 0);
  EXPECT_EQ(record.At(371), static_cast<uint8_t>(370 * 7));
}

TEST(ScrolledValue, StepsOfTheDesignWithinTheRange) {
  struct Case {
    int32_t from;
    ScrollAction action;
    int32_t thumb;
    int32_t to;
  };
  const Case cases[] = {
      {90, ScrollAction::LineRight, 0, 91}, {0, ScrollAction::LineLeft, 0, 0},
      {100, ScrollAction::LineRight, 0, 100}, {50, ScrollAction::PageLeft, 0, 45},
      {98, ScrollAction::PageRight, 0, 100}, {3, ScrollAction::PageLeft, 0, 0},
      {40, ScrollAction::ToMin, 0, 0},        {40, ScrollAction::ToMax, 0, 100},
      {0, ScrollAction::ThumbTo, 37, 37},     {0, ScrollAction::ThumbTo, 150, 100},
      {0, ScrollAction::ThumbTo, -4, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScrolledValue(c.from, c.action, c.thumb), c.to) << c.from << " action " << static_cast<int>(c.action);
}

}  // namespace
}  // namespace vorlint
