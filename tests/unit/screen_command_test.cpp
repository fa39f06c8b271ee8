// vorlint-inspect screen: screenshots written as BMP files in every layout, one per way a play
// step can end (a dialog, each reader exit, a board), and files and arguments that are wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/tile_palette.h"
#include "command_screen.h"
#include "practice/page_canvas.h"
#include "practice/page_renderer.h"
#include "practice/page_scaler.h"
#include "practice/practice_game.h"
#include "support/bmp_encoding.h"
#include "support/practice_screenshot.h"
#include "support/screen_painter.h"

namespace vorlint {
namespace {

namespace fs = std::filesystem;
using fixtures::BmpLayout;
using fixtures::ScreenPainter;

struct Result {
  int code;
  std::string out;
  std::string err;
};

class InspectScreenTest : public ::testing::Test {
 protected:
  ~InspectScreenTest() override {
    std::error_code ignored;
    fs::remove(file_, ignored);
  }

  Result Inspect(std::vector<std::string> args) {
    args.insert(args.begin(), "screen");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int code = InspectScreen(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
  }
  Result InspectBytes(const std::string& bytes, const std::string& origin) {
    std::ofstream(file_, std::ios::binary) << bytes;
    return Inspect({file_.string(), "--origin", origin});
  }
  Result InspectScreenshot(const ScreenPainter& painter, const std::string& origin, BmpLayout layout = {}) {
    return InspectBytes(fixtures::EncodeBmp(painter.Screen().image, layout), origin);
  }

  const fs::path file_ = fs::temp_directory_path() / ("inspect_screen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                      "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bmp");
};

constexpr Point kOrigin{37, 21};
constexpr const char* kOriginText = "37,21";

// A game screen of 853 x 640 pixels (an odd width, so 24-bit rows carry padding).
ScreenPainter GameShown() {
  ScreenPainter painter({kOrigin.x + 816, kOrigin.y + 619}, kOrigin);
  painter.ShowDifficulty();
  painter.ShowRowWarning(true);
  return painter;
}

// The bottom rows ".2222.....", ".11112....", "344441....", the 3 at (1, 10) a special tile.
void PaintComboBoard(ScreenPainter& painter) {
  const char* rows[] = {".2222.....", ".11112....", "344441...."};
  for (int32_t r = 8; r <= 10; ++r)
    for (int32_t c = 1; c <= 10; ++c) {
      const char ch = rows[r - 8][c - 1];
      if (ch != '.') painter.PaintCell({c, r}, TilePalette[static_cast<size_t>(ch - '0')], Rgb(30, 30, 30));
    }
  painter.PaintCell({1, 10}, TilePalette[9], Rgb(30, 30, 30));
}

constexpr const char* kComboBoardDecision =
    "..........\n..........\n..........\n..........\n..........\n..........\n..........\n"
    ".2222.....\n.11112....\n344441....\n"
    "special 1,10\n"
    "warning 1\n"
    "best 6,10 to 1,9 cleared 10 chain 1 combo 10 last 2 special 0 groups 2\n"
    "status \"10 combo!\" bold\n";

TEST_F(InspectScreenTest, ReadsTheBoardFromEveryBmpLayout) {
  ScreenPainter painter = GameShown();
  PaintComboBoard(painter);
  const BmpLayout layouts[] = {{24, false, false},     {24, true, false},      {32, false, false}, {32, true, false},
                               {32, false, true},      {32, true, true, 108},  {24, false, false, 124}};
  for (const BmpLayout& layout : layouts) {
    SCOPED_TRACE(std::to_string(layout.bits) + (layout.topDown ? " top-down" : " bottom-up") +
                 (layout.bitFields ? " bit fields" : "") + " header " + std::to_string(layout.headerSize));
    const Result result = InspectScreenshot(painter, kOriginText, layout);
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, kComboBoardDecision);
  }
}

TEST_F(InspectScreenTest, NamesTheFirstMatchingDialogBeforeTheBoard) {
  ScreenPainter painter = GameShown();
  PaintComboBoard(painter);
  // The fourth check, an "Okay!" button with point A at y 496, lit under the pointer.
  painter.Paint(400, 496, Rgb(91, 160, 253));
  painter.Paint(400, 543, Rgb(92, 95, 210));
  EXPECT_EQ(InspectScreenshot(painter, kOriginText).out, "dialog 4 \"Okay!\" click 398,512 51,16\n");
}

TEST_F(InspectScreenTest, PointsOutsideTheImageReadAsWhite) {
  // The back arrow's point B (20, 25) must be white; here it lies beyond the right edge.
  ScreenPainter painter({50, 60}, {37, 0});
  painter.Paint(12, 25, Rgb(39, 87, 165));
  EXPECT_EQ(InspectScreenshot(painter, "37,0").out, "dialog 8 \"< back <\" click 21,19 14,14\n");
}

TEST_F(InspectScreenTest, ReportsTheReadersExits) {
  struct Case {
    const char* name;
    void (*paint)(ScreenPainter&);
    const char* expected;
  } cases[] = {
      {"no difficulty marker", [](ScreenPainter& p) { PaintComboBoard(p), p.ShowDifficulty(false); },
       "status \"No difficulty\"\n"},
      {"no tiles", [](ScreenPainter&) {}, "status \"No animals\"\n"},
      {"a gap under a tile", [](ScreenPainter& p) { p.PaintCell({4, 8}, TilePalette[2], TilePalette[2]); },
       "status \"Bad animal: 4,9\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenPainter painter = GameShown();
    c.paint(painter);
    const Result result = InspectScreenshot(painter, kOriginText);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, c.expected);
  }
}

using fixtures::PracticeScreenshot;

TEST_F(InspectScreenTest, ReadsPagesOfThePracticeGame) {
  struct Case {
    practice::Screen screen;
    const char* expected;
  } dialogs[] = {
      {practice::Screen::Title, "dialog 11 \"Play\" click 374,482 54,20\n"},
      {practice::Screen::ContinueGame, "dialog 1 \"Continue Game\" click 356,144 127,15\n"},
      {practice::Screen::Back, "dialog 8 \"< back <\" click 21,19 14,14\n"},
  };
  for (const Case& c : dialogs) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(InspectBytes(PracticeScreenshot(c.screen, 5, 1, kOrigin), kOriginText).out, c.expected);
  }
  // A board at rest: the kinds as the game holds them, the special tile the last one in scan
  // order (columns left to right, each top to bottom), then the decision.
  for (const int level : {1, 9}) {
    SCOPED_TRACE(level);
    practice::PracticeBoard board;
    const Result result = InspectBytes(PracticeScreenshot(practice::Screen::Board, 7, level, kOrigin, &board), kOriginText);
    std::string expected;
    for (int32_t r = 1; r <= kBoardSize; ++r) {
      for (int32_t c = 1; c <= kBoardSize; ++c) {
        const practice::Tile& tile = board.At(c, r);
        expected += tile.Empty() ? '.' : static_cast<char>('0' + tile.kind);
      }
      expected += '\n';
    }
    for (int32_t c = kBoardSize; c >= 1 && expected.find("special") == std::string::npos; --c)
      for (int32_t r = kBoardSize; r >= 1; --r)
        if (!board.At(c, r).Empty() && board.At(c, r).variant != practice::Variant::Plain) {
          expected += "special " + std::to_string(c) + "," + std::to_string(r) + "\n";
          break;
        }
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, expected.size()), expected);
    EXPECT_NE(result.out.find("\nbest "), std::string::npos) << result.out;
  }
}

TEST_F(InspectScreenTest, DecidesOnAScaledPageAsOnThePageAt100Percent) {
  // Every page the practice game shows, drawn as a browser draws it at 125, 150 and 175 %: the
  // same dialog with the same click, the same board and move as at 100 %.
  using practice::Screen;
  const Screen screens[] = {Screen::Title, Screen::ContinueGame, Screen::LevelWon, Screen::Next, Screen::GameOver,
                            Screen::Continue, Screen::Back, Screen::Board};
  const Point origin = kOrigin;
  const std::string originText = kOriginText;
  for (const Screen screen : screens) {
    for (const int level : {1, 9}) {
      if (screen != Screen::Board && level != 1) continue;
      const Result atFull = InspectBytes(PracticeScreenshot(screen, 7, level, origin), originText);
      ASSERT_EQ(atFull.code, 0) << atFull.err;
      ASSERT_EQ(atFull.out.find("status"), screen == Screen::Board ? atFull.out.find("\nstatus") + 1 : std::string::npos)
          << "the page at 100 % is recognised: " << atFull.out;
      for (const int32_t percent : {125, 150, 175}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen)) + " level " + std::to_string(level) + " at " +
                     std::to_string(percent) + " %");
        std::ofstream(file_, std::ios::binary) << PracticeScreenshot(screen, 7, level, origin, nullptr, percent);
        const Result scaled = Inspect({file_.string(), "--origin", originText, "--scale", std::to_string(percent)});
        EXPECT_EQ(scaled.code, 0) << scaled.err;
        EXPECT_EQ(scaled.out, atFull.out);
      }
    }
  }
  // Zoomed pages, as a new user's screenshots show them: read at their scale given as a decimal
  // (the display scaling times the zoom), and found by --scale auto when they are drawn at a zoom
  // step of a display at 100 %.
  struct Zoomed {
    practice::PageScale drawn;
    const char* given;  // --scale
    const char* found;  // what --scale auto prints, or "none"
  } zoomed[] = {
      {{2, 3}, "auto", "66.667"}, {{4, 5}, "80", "80"},     {{9, 10}, "90", "90"},   {{11, 10}, "110", "110"},
      {{6, 5}, "120", "none"},    {{27, 20}, "135", "none"}, {{8, 5}, "160", "none"}, {{15, 8}, "187.5", "none"},
      {{12, 5}, "240", "none"},   {{9, 8}, "112.5", "none"}, {{2, 1}, "200", "200"},
  };
  for (const Screen screen : {Screen::LevelWon, Screen::Next, Screen::Board}) {
    const Result atFull = InspectBytes(PracticeScreenshot(screen, 7, 1, origin), originText);
    for (const Zoomed& z : zoomed) {
      SCOPED_TRACE(std::to_string(static_cast<int>(screen)) + " drawn at " + z.given + " %");
      std::ofstream(file_, std::ios::binary) << PracticeScreenshot(screen, 7, 1, origin, nullptr, z.drawn);
      if (std::string(z.given) != "auto") {
        const Result given = Inspect({file_.string(), "--origin", originText, "--scale", z.given});
        EXPECT_EQ(given.out, atFull.out) << given.err;
      }
      const Result found = Inspect({file_.string(), "--origin", originText, "--scale", "auto"});
      EXPECT_EQ(found.code, 0) << found.err;
      if (std::string(z.found) != "none") {
        EXPECT_EQ(found.out, "scale " + std::string(z.found) + "\n" + atFull.out);
      } else {
        EXPECT_EQ(found.out.rfind("scale none\n", 0), 0u) << found.out.substr(0, 40);
      }
    }
  }
  // The display scaling given: a page at 150 % with the browser at 80 % is found at 120 %, and
  // read at 150 % with --display alone is read at zoom 100 %, where it shows nothing.
  for (const Screen screen : {Screen::LevelWon, Screen::Board}) {
    SCOPED_TRACE(static_cast<int>(screen));
    const Result atFull = InspectBytes(PracticeScreenshot(screen, 7, 1, origin), originText);
    std::ofstream(file_, std::ios::binary)
        << PracticeScreenshot(screen, 7, 1, origin, nullptr, practice::PageScale(150).Times(80));
    EXPECT_EQ(Inspect({file_.string(), "--origin", originText, "--display", "150", "--scale", "auto"}).out,
              "scale 120\n" + atFull.out);
    EXPECT_EQ(Inspect({file_.string(), "--origin", originText, "--scale", "auto"}).out.rfind("scale none\n", 0), 0u);
    EXPECT_EQ(Inspect({file_.string(), "--origin", originText, "--display", "150"}).out.rfind("status ", 0), 0u);
    std::ofstream(file_, std::ios::binary) << PracticeScreenshot(screen, 7, 1, origin, nullptr, 150);
    EXPECT_EQ(Inspect({file_.string(), "--origin", originText, "--display", "150"}).out, atFull.out);
  }
  // The back arrow drawn at 200 %: its two points match at 175 % too, where less of it shows.
  const Result backAtFull = InspectBytes(PracticeScreenshot(Screen::Back, 7, 1, origin), originText);
  std::ofstream(file_, std::ios::binary) << PracticeScreenshot(Screen::Back, 7, 1, origin, nullptr, 200);
  EXPECT_EQ(Inspect({file_.string(), "--origin", originText, "--scale", "auto"}).out, "scale 200\n" + backAtFull.out);
  // Read at 100 %, a page drawn at 150 % matches nothing where it is looked for.
  const Result unscaled = InspectBytes(PracticeScreenshot(Screen::Board, 7, 1, origin, nullptr, 150), originText);
  EXPECT_EQ(unscaled.out.rfind("status ", 0), 0u) << unscaled.out;
}

TEST_F(InspectScreenTest, MalformedFilesExitWithTheProblem) {
  ScreenPainter painter({5, 3}, {0, 0});
  const std::string good = fixtures::EncodeBmp(painter.Screen().image, {});
  const auto changed = [&](size_t at, uint32_t value, int size) {
    std::string bytes = good;
    fixtures::PutLe(bytes, at, value, size);
    return bytes;
  };
  const std::string bitFields = fixtures::EncodeBmp(painter.Screen().image, {32, false, true});
  std::string oddMasks = bitFields, pixelsOverMasks = bitFields;
  fixtures::PutLe(oddMasks, 54, 0x00FF00FF, 4);
  fixtures::PutLe(pixelsOverMasks, 10, 54, 4);
  // Pixels announced right after a 40-byte header, where a V5 header goes on for 84 bytes more.
  std::string pixelsInV5Header = fixtures::EncodeBmp(painter.Screen().image, {24, false, false, 124});
  fixtures::PutLe(pixelsInV5Header, 10, 54, 4);
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"empty", "", "not a BMP file"},
      {"another format", "\x89PNG\r\n\x1a\n", "not a BMP file"},
      {"cut in the header", good.substr(0, 30), "too short for a BMP header"},
      {"an OS/2 header", changed(14, 12, 4), "header of 12 bytes"},
      {"16 bits per pixel", changed(28, 16, 2), "16-bit BMP"},
      {"run-length compressed", changed(30, 1, 4), "compressed BMP"},
      {"unusual bit fields", oddMasks, "unusual colour masks"},
      {"no width", changed(18, 0, 4), "image of 0 x 3 pixels"},
      {"pixels cut short", good.substr(0, good.size() - 1), "fewer pixels"},
      {"the largest width", changed(18, 0x7FFFFFFF, 4), "fewer pixels"},
      {"the most negative height", changed(22, 0x80000000, 4), "fewer pixels"},
      {"pixels past the end", changed(10, 0xFFFFFFF0, 4), "fewer pixels"},
      {"pixels inside the file header", changed(10, 0, 4), "overlap the BMP headers (they start at byte 0, the headers end at byte 54)"},
      {"pixels inside the header", changed(10, 53, 4), "overlap the BMP headers"},
      {"pixels over the colour masks", pixelsOverMasks, "the headers end at byte 66"},
      {"pixels inside a V5 header", pixelsInV5Header, "the headers end at byte 138"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result result = InspectBytes(c.bytes, "0,0");
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

TEST_F(InspectScreenTest, BadArgumentsExitWithUsageOrTheProblem) {
  const std::string screenshot = fixtures::EncodeBmp(GameShown().Screen().image, {});
  std::ofstream(file_, std::ios::binary) << screenshot;
  const std::string file = file_.string();
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {"no origin", {file}, "usage: vorlint-inspect screen FILE.bmp --origin X,Y [--scale PERCENT|auto]"},
      {"no file", {"--origin", "1,2"}, "usage:"},
      {"two files", {file, file, "--origin", "1,2"}, "usage:"},
      {"origin without a value", {file, "--origin"}, "usage:"},
      {"origin without a comma", {file, "--origin", "12"}, "expected X,Y"},
      {"origin not numbers", {file, "--origin", "a,b"}, "expected X,Y"},
      {"origin with three parts", {file, "--origin", "1,2,3"}, "expected X,Y"},
      {"origin beyond 32 bits", {file, "--origin", "2147483648,0"}, "expected X,Y"},
      {"origin at the 32-bit edge", {file, "--origin", "2147483000,0"}, "leave the 32-bit range"},
      {"scale without a value", {file, "--origin", "1,2", "--scale"}, "usage:"},
      {"scale twice", {file, "--origin", "1,2", "--scale", "125", "--scale", "150"}, "usage:"},
      {"scale below 25", {file, "--origin", "1,2", "--scale", "24.999"}, "expected a display scaling"},
      {"scale above 2500", {file, "--origin", "1,2", "--scale", "2501"}, "expected a display scaling"},
      {"scale not a number", {file, "--origin", "1,2", "--scale", "125%"}, "expected a display scaling"},
      {"scale with four decimals", {file, "--origin", "1,2", "--scale", "112.5001"}, "expected a display scaling"},
      {"scale ending in a point", {file, "--origin", "1,2", "--scale", "112."}, "expected a display scaling"},
      {"scale of a point alone", {file, "--origin", "1,2", "--scale", ".5"}, "expected a display scaling"},
      {"scale at the edge of 32 bits", {file, "--origin", "2147482000,0", "--scale", "500"}, "leave the 32-bit range"},
      {"display without a value", {file, "--origin", "1,2", "--display"}, "usage:"},
      {"display twice", {file, "--origin", "1,2", "--display", "125", "--display", "150"}, "usage:"},
      {"display below 100", {file, "--origin", "1,2", "--display", "99.999"}, "expected the display scaling from 100"},
      {"display above 500", {file, "--origin", "1,2", "--display", "501"}, "expected the display scaling"},
      {"display not a number", {file, "--origin", "1,2", "--display", "150%"}, "expected the display scaling"},
      {"display with a scale", {file, "--origin", "1,2", "--display", "150", "--scale", "120"}, "goes with --scale auto"},
      {"missing file", {"/nonexistent/screen.bmp", "--origin", "0,0"}, "cannot read the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result result = Inspect(c.args);
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  // The origin may come first, and may be negative (a screen left of the primary one).
  ScreenPainter left({900, 700}, {0, 40});
  left.ShowDifficulty();
  std::ofstream(file_, std::ios::binary) << fixtures::EncodeBmp(left.Screen().image, {});
  EXPECT_EQ(Inspect({"--origin", "-5,40", file}).out, "status \"No difficulty\"\n");
  EXPECT_EQ(Inspect({"--origin", "0,40", file}).out, "status \"No animals\"\n");
}

}  // namespace
}  // namespace vorlint
