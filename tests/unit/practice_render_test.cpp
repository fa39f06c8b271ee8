// What a player, or a screen reader of the game, sees on the practice game's page: each dialog
// matches its own row of the game's button table and no other, the board matches none, and
// every tile carries its marking colour at exactly one sample point.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "practice/page_renderer.h"
#include "support/practice_boards.h"

namespace vorlint::practice {
namespace {

using testing::BoardFromText;
using testing::LoggedGame;

// The game's button table, as the game's own pages define it.
struct Row {
  const char* caption;
  PagePoint a;
  std::vector<Pixel> aRefs;
  PagePoint b;
  std::vector<Pixel> bRefs;
  int tolerance;
};

std::vector<Row> ButtonTable() {
  const Pixel lit = Rgb(91, 160, 253);
  const std::vector<Pixel> okayA = {Rgb(47, 146, 216), lit}, okayB = {Rgb(90, 95, 211), lit};
  std::vector<Row> rows = {{"Continue Game", {400, 128}, {Rgb(46, 145, 216), lit}, {400, 175}, okayB, 7}};
  for (int ya : {458, 483, 496, 478, 490, 464}) rows.push_back({"Okay!", {400, ya}, okayA, {400, ya + 47}, okayB, 7});
  rows.push_back({"< back <", {12, 25}, {Rgb(39, 87, 165)}, {20, 25}, {Rgb(255, 255, 255)}, 7});
  rows.push_back({"Continue", {400, 380}, okayA, {400, 414}, okayB, 7});
  rows.push_back({"Okay", {400, 367}, {Rgb(47, 145, 216), lit}, {400, 401}, {Rgb(89, 96, 211), lit}, 7});
  rows.push_back({"Play", {377, 379}, {Rgb(70, 46, 30)}, {415, 485}, {Rgb(255, 255, 255)}, 9});
  rows.push_back({"Next", {400, 504}, {Rgb(108, 165, 174)}, {400, 505}, {Rgb(45, 100, 108)}, 9});
  return rows;
}

bool Near(Pixel a, Pixel b, int tolerance) {
  return std::abs(RedOf(a) - RedOf(b)) < tolerance && std::abs(GreenOf(a) - GreenOf(b)) < tolerance &&
         std::abs(BlueOf(a) - BlueOf(b)) < tolerance;
}

bool AnyNear(Pixel p, const std::vector<Pixel>& refs, int tolerance) {
  for (Pixel r : refs)
    if (Near(p, r, tolerance)) return true;
  return false;
}

// The 1-based rows of the table whose two-point test passes on the page.
std::vector<int> MatchingRows(const PageCanvas& page) {
  std::vector<int> matches;
  const std::vector<Row> table = ButtonTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const Row& r = table[i];
    if (AnyNear(page.At(r.a.x, r.a.y), r.aRefs, r.tolerance) && AnyNear(page.At(r.b.x, r.b.y), r.bRefs, r.tolerance))
      matches.push_back(static_cast<int>(i) + 1);
  }
  return matches;
}

// The marking colours of the tiles: the star first, then the animals plain, bombed, iced.
std::vector<Pixel> Palette() {
  std::vector<Pixel> p = {Rgb(20, 120, 122)};
  for (Pixel c : {Rgb(244, 193, 44), Rgb(155, 85, 44), Rgb(148, 11, 8), Rgb(28, 143, 5), Rgb(226, 115, 108),
                  Rgb(153, 168, 170), Rgb(167, 239, 176), Rgb(144, 197, 167), Rgb(113, 135, 145), Rgb(134, 240, 171),
                  Rgb(159, 199, 207), Rgb(142, 228, 236), Rgb(248, 228, 89), Rgb(183, 115, 54), Rgb(204, 21, 18),
                  Rgb(129, 191, 70), Rgb(249, 140, 138), Rgb(210, 216, 219)})
    p.push_back(c);
  return p;
}

// Reads a cell as a board reader does: the first animal colour at either sample, else a star
// colour at sample A. Returns the palette index, or -1.
int ReadCell(const PageCanvas& page, int col, int row) {
  const PagePoint o = CellOrigin(col, row);
  const Pixel a = page.At(o.x + 42, o.y + 23), b = page.At(o.x + 35, o.y + 8);
  const std::vector<Pixel> palette = Palette();
  for (int i = 1; i <= 18; ++i)
    if (Near(a, palette[i], 9) || Near(b, palette[i], 9)) return i;
  return Near(a, palette[0], 9) ? 0 : -1;
}

int PaletteIndex(const Tile& t) {
  if (t.kind == kStar) return 0;
  return t.kind + 6 * static_cast<int>(t.variant);
}

PageCanvas Render(const Scene& scene) {
  PageCanvas page;
  RenderScene(scene, page);
  return page;
}

Scene DialogScene(Screen screen, bool lit, size_t lines = 1) {
  Scene s;
  s.screen = screen;
  s.lit = lit;
  s.message.assign(lines, "A LINE OF 123");
  return s;
}

TEST(PracticePage, EachDialogMatchesItsOwnRowAndNoOther) {
  struct Case {
    Screen screen;
    size_t lines;
    int row;
  };
  const Case cases[] = {
      {Screen::ContinueGame, 2, 1}, {Screen::LevelWon, 1, 2}, {Screen::LevelWon, 2, 7}, {Screen::LevelWon, 3, 5},
      {Screen::LevelWon, 4, 3},     {Screen::LevelWon, 5, 6}, {Screen::LevelWon, 6, 4}, {Screen::Back, 1, 8},
      {Screen::Continue, 1, 9},     {Screen::GameOver, 2, 10}, {Screen::Title, 0, 11}, {Screen::Next, 1, 12},
  };
  for (const Case& c : cases)
    for (bool lit : {false, true}) {
      const PageCanvas page = Render(DialogScene(c.screen, lit, c.lines));
      EXPECT_EQ(MatchingRows(page), std::vector<int>{c.row})
          << ScreenName(c.screen) << " with " << c.lines << " lines" << (lit ? ", lit" : "");
      // The press rectangle of the row lies on the drawn button.
      const ButtonLook* b = ButtonFor(c.screen, c.lines);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(std::string(b->caption), ButtonTable()[c.row - 1].caption);
    }
}

TEST(PracticePage, BothLooksOfTheBlueButtonsAreUsed) {
  // The first blue dialog rests, the next one is lit.
  LoggedGame g(GameSettings{1, Screen::GameOver, 1, 0});
  const Pixel first = Render(g.game.SceneNow()).At(400, 367);
  g.Click({420, 383}, 1);  // Okay
  ASSERT_EQ(g.game.screen(), Screen::Continue);
  const Pixel second = Render(g.game.SceneNow()).At(400, 380);
  EXPECT_EQ(first, Rgb(47, 145, 216));
  EXPECT_EQ(second, Rgb(91, 160, 253));
}

TEST(PracticePage, TheLevelWonDialogGrowsWithTheLevel) {
  for (int level = 1; level <= 7; ++level) {
    LoggedGame g(GameSettings{1, Screen::LevelWon, level, 0});
    const size_t lines = static_cast<size_t>((level - 1) % 6 + 1);
    EXPECT_EQ(g.game.SceneNow().message.size(), lines) << "level " << level;
    EXPECT_EQ(ButtonFor(Screen::LevelWon, lines)->a.y, (std::array{458, 464, 478, 483, 490, 496})[lines - 1]);
  }
}

TEST(PracticePage, TheBoardMatchesNoDialogAndShowsItsMarkers) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    GameSettings s{seed, Screen::Board, static_cast<int>(seed % 6) + 1, 0};
    LoggedGame g(s);
    const PageCanvas page = Render(g.game.SceneNow());
    EXPECT_TRUE(MatchingRows(page).empty()) << "seed " << seed;
    EXPECT_EQ(page.At(710, 11), Rgb(205, 155, 82));
    EXPECT_TRUE(Near(page.At(33, 387), Rgb(209, 176, 118), 9)) << "no row is coming yet";
    // Nor while a tile is held over another column.
    g.game.Press(testing::CellCentre(static_cast<int>(seed % kColumns) + 1, kRows), 10);
    g.game.MoveTo(testing::CellCentre(static_cast<int>((seed + 4) % kColumns) + 1, 3), 20);
    EXPECT_TRUE(MatchingRows(Render(g.game.SceneNow())).empty()) << "seed " << seed << ", a tile held";
  }
  Scene warned;
  const PracticeBoard empty;
  warned.screen = Screen::Board;
  warned.board = &empty;
  warned.rowWarning = true;
  EXPECT_FALSE(Near(Render(warned).At(33, 387), Rgb(209, 176, 118), 9));
}

TEST(PracticePage, EveryTileIsMarkedAtOneSamplePointOnly) {
  // Every kind in every look, with the mark at A and at B.
  PracticeBoard board;
  int n = 0;
  for (uint8_t kind = 1; kind <= kStar; ++kind)
    for (Variant v : {Variant::Plain, Variant::Bomb, Variant::Ice})
      for (bool atB : {false, true}) {
        if (kind == kStar && (v != Variant::Plain || atB)) continue;
        board.At(n / kRows + 1, kRows - n % kRows) = Tile{kind, v, atB};
        ++n;
      }
  ASSERT_LE(n, kColumns * kRows);
  Scene s;
  s.screen = Screen::Board;
  s.board = &board;
  const PageCanvas page = Render(s);
  const std::vector<Pixel> palette = Palette();
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) {
      const Tile& t = board.At(col, row);
      const PagePoint o = CellOrigin(col, row);
      const std::string where = "cell " + std::to_string(col) + "," + std::to_string(row);
      EXPECT_EQ(ReadCell(page, col, row), t.Empty() ? -1 : PaletteIndex(t)) << where;
      if (t.Empty()) continue;
      const PagePoint m = t.markAtB ? PagePoint{35, 8} : PagePoint{42, 23};
      EXPECT_EQ(page.At(o.x + m.x, o.y + m.y), palette[PaletteIndex(t)]) << where;
      for (PagePoint d : {PagePoint{3, 0}, PagePoint{-3, 0}, PagePoint{0, 3}, PagePoint{0, -3}})
        EXPECT_FALSE(Near(page.At(o.x + m.x + d.x, o.y + m.y + d.y), palette[PaletteIndex(t)], 9)) << where;
      // Nowhere else in the cell than the 3 x 3 patch around the point is any marking colour: a
      // reader two pixels off reads nothing.
      for (int32_t y = o.y; y < o.y + kCellPitch; ++y)
        for (int32_t x = o.x; x < o.x + kCellPitch; ++x) {
          if (std::abs(x - (o.x + m.x)) <= 1 && std::abs(y - (o.y + m.y)) <= 1) continue;
          for (Pixel p : palette)
            if (Near(page.At(x, y), p, 9)) ADD_FAILURE() << where << " has a marking colour at " << x - o.x << "," << y - o.y;
        }
    }
}

TEST(PracticePage, ABoardInMotionDoesNotReadAsABoard) {
  GameSettings s{3, Screen::Title, 1, 400};
  LoggedGame g(s);
  g.game.StartGameOn(BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                    "..........", "..........", "2.........", "2.........", "1111..3..1"}));
  g.Drag(testing::CellCentre(10, 10), testing::CellCentre(4, 9), 1000);
  ASSERT_TRUE(g.Logged("drag 10,10 to 4 accepted"));
  ASSERT_TRUE(g.Logged("clear 5 chain 1"));
  g.game.Advance(1100);  // the hens flash
  PageCanvas page = Render(g.game.SceneNow());
  EXPECT_EQ(ReadCell(page, 1, 10), -1);
  g.game.Advance(1300);  // the cows are on their way down
  page = Render(g.game.SceneNow());
  EXPECT_NE(ReadCell(page, 1, 10), 2);
  g.game.Advance(1400);
  page = Render(g.game.SceneNow());
  EXPECT_EQ(ReadCell(page, 1, 10), 2);
  EXPECT_EQ(ReadCell(page, 1, 9), 2);
  EXPECT_FALSE(g.game.Animating());
}

}  // namespace
}  // namespace vorlint::practice
