// vorlint-inspect window: captures of a browser window's client area, the game found in them as
// the program finds it (at the page area's corner in Chrome, below the toolbars in Firefox), and
// arguments that are wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_window.h"
#include "support/bmp_encoding.h"
#include "support/firefox_capture.h"
#include "support/practice_page_image.h"

namespace vorlint {
namespace {

namespace fs = std::filesystem;

struct Result {
  int code;
  std::string out;
  std::string err;
};

class InspectWindowTest : public ::testing::Test {
 protected:
  ~InspectWindowTest() override {
    std::error_code ignored;
    fs::remove(file_, ignored);
  }
  Result Inspect(const Image& capture, std::vector<std::string> args) {
    std::ofstream(file_, std::ios::binary) << fixtures::EncodeBmp(capture, {});
    args.insert(args.begin(), {"window", file_.string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int code = InspectWindow(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
  }

  const fs::path file_ = fs::temp_directory_path() /
                         ("inspect_window_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bmp");
};

constexpr const char* kContinueGame = "dialog 1 \"Continue Game\" click 356,144 127,15\n";

TEST_F(InspectWindowTest, FindsTheGameAtThePageAreasCornerInChrome) {
  const fixtures::PracticePageImage page =
      fixtures::DrawPracticePage(practice::Screen::ContinueGame, 7, 1, Point{8, 90}, practice::PageScale(100));
  const Result r = Inspect(page.image, {"--browser", "chrome", "--page", "8,90,848,600"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, std::string("game at 8,90 scale 100\n") + kContinueGame);
  // At 150 % the page area holds the game drawn at 150 %.
  const fixtures::PracticePageImage scaled =
      fixtures::DrawPracticePage(practice::Screen::ContinueGame, 7, 1, Point{12, 135}, practice::PageScale(150));
  EXPECT_EQ(Inspect(scaled.image, {"--browser", "edge", "--page", "12,135,1272,900", "--display", "150"}).out,
            std::string("game at 12,135 scale 150\n") + kContinueGame);
}

TEST_F(InspectWindowTest, FindsTheGameBelowFirefoxsToolbarsOrSaysItIsNotSeen) {
  const fixtures::PracticePage page(practice::Screen::ContinueGame, 7, 1);
  const fixtures::ClientCapture capture = fixtures::FirefoxCapture(page.canvas(), practice::PageScale(4, 3), 87, Size{1200, 900});
  EXPECT_EQ(Inspect(capture.image, {"--browser", "firefox"}).out, std::string("game at 0,87 scale 133.333\n") + kContinueGame);
  const fixtures::ClientCapture blank = fixtures::DrawClientArea(Size{1200, 900}, 87, [](auto) {});
  EXPECT_EQ(Inspect(blank.image, {"--browser", "firefox"}).out, "status \"Game not seen in browser\"\n");
  // The title screen's points, white among them, show on any page: the board is waited for.
  const fixtures::PracticePage title(practice::Screen::Title, 7, 1);
  const fixtures::ClientCapture titled = fixtures::FirefoxCapture(title.canvas(), practice::PageScale(100), 87, Size{900, 720});
  EXPECT_EQ(Inspect(titled.image, {"--browser", "firefox"}).out, "status \"Game not seen in browser\"\n");
}

TEST_F(InspectWindowTest, WrongArgumentsAreNamed) {
  const fixtures::ClientCapture blank = fixtures::DrawClientArea(Size{300, 200}, 0, [](auto) {});
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--browser", "safari"}, "--browser: expected one of chrome, torch, edge, brave, opera, vivaldi, chromium, firefox"},
      {{"--browser", "chrome"}, "--page: the page area's rectangle X,Y,W,H in the capture is needed for Google Chrome"},
      {{"--browser", "firefox", "--page", "0,0,10,10"}, "--page: Firefox has no page area"},
      {{"--browser", "opera", "--page", "0,0,-5,10"}, "--page: expected X,Y,W,H"},
      {{"--browser", "firefox", "--display", "90"}, "--display: expected the display scaling from 100 to 500 percent"},
      {{}, "usage: vorlint-inspect window"},
  };
  for (const auto& c : cases) {
    const Result r = Inspect(blank.image, c.args);
    EXPECT_EQ(r.code, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace vorlint
