// vorlint-inspect settings: what the program would load, without touching the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "command_settings.h"

namespace vorlint {
namespace {

namespace fs = std::filesystem;

struct Result {
  int code;
  std::string out;
  std::string err;
};

Result Inspect(std::vector<std::string> args) {
  args.insert(args.begin(), "settings");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  std::ostringstream out, err;
  const int code = InspectSettings(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

class InspectSettingsTest : public ::testing::Test {
 protected:
  InspectSettingsTest() : path(fs::temp_directory_path() / "vorlint-inspect-settings.sav") { fs::remove(path); }
  ~InspectSettingsTest() override { fs::remove(path); }
  void Write(const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  fs::path path;
};

TEST_F(InspectSettingsTest, ShowsTheNormalisedValuesAndCaptions) {
  std::vector<uint8_t> bytes(1024, 255);
  bytes[370] = 150;  // Speed out of range: 90
  bytes[372] = 100;  // Frequency at the top of the scale
  bytes[373] = 50;
  Write(bytes);
  const Result r = Inspect({path.string()});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "speed 90 frequency 100 duration 50\n\"Speed  90\"\n\"Frequency  59:59\"\n\"Duration  4:06\"\n");
  EXPECT_EQ(r.err, "");
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(static_cast<uint8_t>(std::string(std::istreambuf_iterator<char>(in), {})[370]), 150)
      << "the file is not changed";
}

TEST_F(InspectSettingsTest, AFileOfAnotherLengthGivesTheDefaultsWithANote) {
  Write(std::vector<uint8_t>(1023, 20));
  const Result r = Inspect({path.string()});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "speed 90 frequency 0 duration 0\n\"Speed  90\"\n\"Frequency  0:00\"\n\"Duration  0:00\"\n");
  EXPECT_NE(r.err.find("1023 bytes"), std::string::npos) << r.err;
}

TEST_F(InspectSettingsTest, MissingFileOrArgumentsExitWith2AndCreateNothing) {
  const Result missing = Inspect({path.string()});
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find(path.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(Inspect({}).code, 2);
  EXPECT_EQ(Inspect({"a", "b"}).code, 2);
}

}  // namespace
}  // namespace vorlint
