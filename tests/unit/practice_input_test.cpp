// The practice game under the mouse: buttons, stray presses, drags, the screens they lead
// through, the summary, the same game for the same seed, and the command line.
#include <gtest/gtest.h>

#include "practice/page_renderer.h"
#include "practice/practice_options.h"
#include "support/practice_boards.h"

namespace vorlint::practice {
namespace {

using testing::BoardFromText;
using testing::CellCentre;
using testing::LoggedGame;

PagePoint Inside(const ButtonLook& b) { return {b.press.left + 3, b.press.bottom - 2}; }

// Walks one game through its screens by clicks alone; each LoggedGame starts on the screen named
// in its settings and writes its starting screen as the first log entry, then a "click" entry and
// the screen it leads to for each button hit.
TEST(PracticeInput, ButtonsLeadThroughTheScreensOfAGame) {
  LoggedGame g(GameSettings{5, Screen::Title, 1, 0});
  g.Click(Inside(kPlayButton), 10);
  EXPECT_EQ(g.game.screen(), Screen::Board);
  // The corner pixel of each press rectangle counts; the one just past it does not.
  LoggedGame over(GameSettings{5, Screen::GameOver, 1, 0});
  // The press rectangle's right edge is exclusive: this click lands one pixel past it and is
  // logged as stray at 442,389, so it leaves the game-over screen as it was.
  over.Click({kOkayButton.press.right, kOkayButton.press.bottom - 1}, 10);
  EXPECT_EQ(over.game.screen(), Screen::GameOver);
  // The last pixel inside the rectangle, right - 1 and bottom - 1, hits Okay and leads to the
  // continue screen; the next click shows that the left and top edges are inclusive.
  over.Click({kOkayButton.press.right - 1, kOkayButton.press.bottom - 1}, 20);
  over.Click({kContinueButton.press.left, kContinueButton.press.top}, 30);
  over.Click(Inside(kBackButton), 40);
  EXPECT_EQ(over.log, (std::vector<std::string>{"screen game-over", "stray 442,389", "click \"Okay\"",
                                                "screen continue", "click \"Continue\"", "screen back",
                                                "click \"< back <\"", "screen title"}));

  // At level 2 the level-won dialog carries a two-line message, and the render test puts that
  // dialog's Okay! at y 464; clicking it and then Next starts level 3 on the board.
  LoggedGame won(GameSettings{5, Screen::LevelWon, 2, 0});
  won.Click(Inside(OkayBangAt(464)), 10);
  won.Click(Inside(kNextButton), 20);
  EXPECT_EQ(won.game.screen(), Screen::Board);
  EXPECT_EQ(won.game.level(), 3);
  EXPECT_TRUE(won.Logged("click \"Okay!\"") && won.Logged("click \"Next\""));

  LoggedGame resumed(GameSettings{5, Screen::ContinueGame, 1, 0});
  // The game starts on the continue-game screen with a tall board already set up; the game counter
  // reaches 1 only once Continue Game is clicked.
  EXPECT_GE(resumed.game.board().TileCount(), 50) << "a game left off stands tall";
  resumed.Click(Inside(kContinueGameButton), 10);
  EXPECT_EQ(resumed.log.back(), "screen board");
  EXPECT_EQ(resumed.game.stats().games, 1);
}

// Counts strays: a press on no button or on no tile is logged and counted, while a press on Play
// released elsewhere is neither logged nor acted on.
TEST(PracticeInput, APressOnNothingIsStrayAndAButtonLeftBeforeReleaseDoesNothing) {
  LoggedGame g(GameSettings{5, Screen::Title, 1, 0});
  // On the title screen, (100,100) lies on no button.
  g.Click({100, 100}, 10);
  // Press and Release are called directly, bypassing Click, so the two ends of the gesture can
  // fall in different places.
  g.game.Press(Inside(kPlayButton), 20);
  g.game.Release({300, 300}, 30);
  EXPECT_EQ(g.game.screen(), Screen::Title);
  g.game.StartGameOn(BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                    "..........", "..........", "..........", "..........", "12........"}));
  // Row 10 is the bottom row of the text, whose only tiles sit in columns 1 and 2, so column 3
  // there is empty; its centre is logged as 297,547.
  g.Click(CellCentre(3, 10), 40);    // an empty cell
  // The grid's right edge is exclusive like the buttons', so x 635 is off the grid.
  g.Click({kGridRect.right, 300}, 50);  // just right of the grid
  EXPECT_EQ(g.log, (std::vector<std::string>{"screen title", "stray 100,100", "screen board", "stray 297,547",
                                             "stray 635,300"}));
  // Three strays, the ones logged at 100,100, 297,547 and 635,300; the abandoned Play press is not
  // among them.
  EXPECT_EQ(g.game.stats().stray, 3);
}

TEST(PracticeInput, ADragPerformsTheMove) {
  LoggedGame g(GameSettings{5, Screen::Title, 1, 0});
  g.game.StartGameOn(BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                    "..........", "..........", "4.........", "5.......2.", "6.3.....1."}));
  // Grabbing the middle of column 1 lifts the two tiles above; the release only has to be over
  // the target column.
  g.game.Press(CellCentre(1, 9), 10);
  // While the tiles are held, the hover column follows the pointer: x 600 lies over column 10.
  g.game.MoveTo({600, 140}, 20);
  EXPECT_EQ(g.game.SceneNow().hoverCol, 10);
  // The first pixel column of column 3 and the grid's bottom row; column 3 holds one tile at row
  // 10, so the lifted 5 and 4 land at rows 9 and 8.
  g.game.Release({kGridLeft + 2 * kCellPitch + 1, kGridRect.bottom - 1}, 30);
  EXPECT_EQ(g.log.back(), "drag 1,9 to 3 accepted");
  EXPECT_EQ(testing::BoardText(g.game.board()),
            testing::BoardText(BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                              "..........", "..........", "..4.......", "..5.....2.",
                                              "6.3.....1."})));
  EXPECT_EQ(g.game.stats().moves, 1);
}

// Animations here take 300 ms, so the board keeps moving for a while after each accepted drop.
TEST(PracticeInput, ADropWhileTheBoardMovesIsRejected) {
  LoggedGame g(GameSettings{5, Screen::Title, 1, 300});
  g.game.StartGameOn(BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                    "..........", "..........", "..........", "2...2.....", "1111.3...1"}));
  // This drop at t 1000 sets the board moving.
  g.Drag(CellCentre(10, 10), CellCentre(4, 9), 1000);
  ASSERT_TRUE(g.game.Animating());
  // At t 1100 the board is still moving, so the drop is refused and the board is left unchanged.
  g.Drag(CellCentre(6, 10), CellCentre(1, 9), 1100);
  EXPECT_EQ(g.log.back(), "drag 6,10 to 1 rejected");
  // The same drag at t 1300 is accepted: the game uses the timestamp passed with each event, not a
  // clock.
  g.Drag(CellCentre(6, 10), CellCentre(1, 9), 1300);
  EXPECT_EQ(g.log.back(), "drag 6,10 to 1 accepted");
}

// A fixed little session: play, a few moves found by trying every drag in order.
std::vector<std::string> Session(uint64_t seed, std::vector<Pixel>* lastPage) {
  // Level 2 with 120 ms animations; t starts at 100 and grows by 500 for each drag.
  LoggedGame g(GameSettings{seed, Screen::Title, 2, 120});
  int64_t t = 100;
  g.Click(Inside(kPlayButton), t);
  // Stops after 12 moves, or sooner once the board screen is left.
  for (int moves = 0; moves < 12 && g.game.screen() == Screen::Board;) {
    bool moved = false;
    for (int col = 1; col <= kColumns && !moved; ++col)
      for (int target = 1; target <= kColumns && !moved; ++target) {
        // TopRow gives the row of a column's top tile, 0 when the column is empty; only that tile
        // is tried, and CanDrop decides whether it may go to the target.
        const int row = g.game.board().TopRow(col);
        if (row == 0 || !g.game.board().CanDrop(col, row, target)) continue;
        // The release needs only to be over the target column, so row 5 serves for any target.
        g.Drag(CellCentre(col, row), CellCentre(target, 5), t += 500);
        moved = true;
      }
    // No column's top tile could be dropped anywhere, so the session ends early.
    if (!moved) break;
    ++moves;
  }
  // The final scene is drawn so that two runs can be compared pixel for pixel as well as by log.
  PageCanvas page;
  RenderScene(g.game.SceneNow(), page);
  *lastPage = page.pixels();
  g.log.push_back(g.game.SummaryLine());
  return g.log;
}

// Seed 42 twice must give the same log and the same final page, while seed 43 must give a
// different log; seed 42 also has to last the full 12 moves.
TEST(PracticeInput, TheSameSeedPlaysTheSameGame) {
  std::vector<Pixel> page1, page2, page3;
  const std::vector<std::string> a = Session(42, &page1), b = Session(42, &page2), c = Session(43, &page3);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(page1 == page2);
  EXPECT_NE(a, c);
  EXPECT_TRUE(a.back().starts_with("summary moves 12 cleared ")) << a.back();
}

TEST(PracticeOptionsParse, GoodCommandLines) {
  // With no arguments: the title screen, no seed given, scale 0, an empty profile, the default
  // zoom and rules, and the first window title.
  const ParsedOptions none = ParsePracticeOptions({});
  ASSERT_TRUE(none.options);
  EXPECT_EQ(none.options->game.start, Screen::Title);
  EXPECT_FALSE(none.options->seedGiven);
  EXPECT_EQ(std::string(WindowTitle(*none.options)),
            "Stack'em HD | Free Online Matching Puzzle Game | Pogo - Google Chrome");

  // UINT64_MAX itself is accepted as a seed, and a path holding spaces stays one argument;
  // --resume starts on the continue-game screen.
  const ParsedOptions all = ParsePracticeOptions({"--seed", "18446744073709551615", "--title", "4", "--resume",
                                                  "--level", "3", "--animation", "0", "--log", "C:\\t\\game log.txt",
                                                  "--scale", "125", "--profile", "C:\\p\\wide gamut.icc"});
  ASSERT_TRUE(all.options) << all.error;
  EXPECT_EQ(all.options->game.seed, UINT64_MAX);
  EXPECT_EQ(std::string(WindowTitle(*all.options)), "undefined - Torch");
  EXPECT_EQ(all.options->game.start, Screen::ContinueGame);
  EXPECT_EQ(all.options->game.level, 3);
  EXPECT_EQ(all.options->game.animationMs, 0);
  EXPECT_EQ(all.options->logPath, "C:\\t\\game log.txt");
  EXPECT_EQ(all.options->scalePercent, 125);
  // A scale of 0 means no --scale was given.
  EXPECT_EQ(none.options->scalePercent, 0);  // the monitor's
  EXPECT_EQ(all.options->profilePath, "C:\\p\\wide gamut.icc");
  EXPECT_EQ(none.options->profilePath, "");  // sRGB as it is

  // The rules: the game's own unless told otherwise.
  EXPECT_EQ(none.options->game.rules, RuleOptions{});
  const ParsedOptions rules = ParsePracticeOptions({"--row-every", "2", "--kinds", "7", "--level-tiles", "200"});
  ASSERT_TRUE(rules.options) << rules.error;
  EXPECT_EQ(rules.options->game.rules, (RuleOptions{.rowEvery = 2, .kinds = 7, .levelTiles = 200}));
  // Only the field that was given differs from the default RuleOptions.
  EXPECT_EQ(ParsePracticeOptions({"--row-seconds", "4"}).options->game.rules, RuleOptions{.rowSeconds = 4});

  const ParsedOptions start = ParsePracticeOptions({"--start", "level-won"});
  ASSERT_TRUE(start.options);
  EXPECT_EQ(start.options->game.start, Screen::LevelWon);

  // The browser's zoom: a percentage, the thirds as the browser means them.
  EXPECT_EQ(none.options->zoom, PageScale(100));
  // Some percentages parse to exact fractions: 67 to 2/3, 33 to 1/3, 80 to 4/5.
  const std::pair<const char*, PageScale> zooms[] = {{"80", {4, 5}}, {"67", {2, 3}}, {"33", {1, 3}}, {"25", {1, 4}},
                                                     {"500", {5, 1}}, {"112", {112, 100}}};
  for (const auto& [text, zoom] : zooms) {
    const ParsedOptions z = ParsePracticeOptions({"--zoom", text});
    ASSERT_TRUE(z.options) << z.error;
    EXPECT_EQ(z.options->zoom, zoom) << text;
  }
}

TEST(PracticeOptionsParse, EachBrowserItPosesAsTitlesAndDrawsAsThatBrowserDoes) {
  const std::string page = "Stack'em HD | Free Online Matching Puzzle Game | Pogo";
  struct Case {
    std::vector<std::string> args;
    std::string title;
    const char* frameClass;
    bool pageArea;
  } cases[] = {
      {{"--browser", "chrome"}, page + " - Google Chrome", "Chrome_WidgetWin_1", true},
      // Chrome writes neither the profile nor the tabs, nor anything in a private window.
      {{"--browser", "chrome", "--profile-name", "Person 1", "--tabs", "5", "--private"}, page + " - Google Chrome",
       "Chrome_WidgetWin_1", true},
      // Edge: "Microsoft", U+200B, a space, "Edge".
      {{"--browser", "edge"}, page + " - Microsoft\xE2\x80\x8B Edge", "Chrome_WidgetWin_1", true},
      {{"--browser", "edge", "--tabs", "2"}, page + " and 1 more page - Microsoft\xE2\x80\x8B Edge", "Chrome_WidgetWin_1",
       true},
      {{"--browser", "edge", "--tabs", "4", "--profile-name", "Work", "--title", "3"},
       "undefined and 3 more pages - Work - Microsoft\xE2\x80\x8B Edge", "Chrome_WidgetWin_1", true},
      {{"--browser", "edge", "--private"}, page + " - [InPrivate] - Microsoft\xE2\x80\x8B Edge", "Chrome_WidgetWin_1",
       true},
      {{"--browser", "brave", "--title", "2", "--profile-name", "Work"}, page + " - Brave", "Chrome_WidgetWin_1", true},
      {{"--browser", "opera"}, page + " - Opera", "Chrome_WidgetWin_1", true},
      {{"--browser", "vivaldi"}, page + " - Vivaldi", "Chrome_WidgetWin_1", true},
      {{"--browser", "chromium", "--title", "4"}, "undefined - Chromium", "Chrome_WidgetWin_1", true},
      // Firefox: em dashes (U+2014), its profile manager's profile, a private window.
      {{"--browser", "firefox", "--tabs", "3"}, page + " \xE2\x80\x94 Mozilla Firefox", "MozillaWindowClass", false},
      {{"--browser", "firefox", "--profile-name", "default"},
       page + " \xE2\x80\x94 default \xE2\x80\x94 Mozilla Firefox", "MozillaWindowClass", false},
      {{"--browser", "firefox", "--private", "--title", "3"}, "undefined \xE2\x80\x94 Mozilla Firefox Private Browsing",
       "MozillaWindowClass", false},
  };
  for (const Case& c : cases) {
    const ParsedOptions p = ParsePracticeOptions(c.args);
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(WindowTitle(*p.options), c.title);
    EXPECT_STREQ(FrameClass(*p.options), c.frameClass);
    EXPECT_EQ(HasPageArea(*p.options), c.pageArea);
  }
  // Chromium browsers draw at the display scaling times the zoom; Firefox in whole sixtieths of a
  // page pixel per screen pixel: 133 % is 45 of them at 100 %, 110 % 36 at 150 % (40 / 1.1 = 36.4).
  const auto scaleOf = [](std::vector<std::string> args, int display) {
    // PageScaleAt combines the parsed options with the display's scaling percentage.
    return PageScaleAt(*ParsePracticeOptions(args).options, display);
  };
  // Chromium-style browsers multiply the two: 110 % zoom at 150 % display gives 165.
  EXPECT_EQ(scaleOf({"--zoom", "110"}, 150), PageScale(165));
  // 60 / 45 = 4/3, the 45 sixtieths that a 133 % zoom gives at 100 %.
  EXPECT_EQ(scaleOf({"--browser", "firefox", "--zoom", "133"}, 100), PageScale(4, 3));
  EXPECT_EQ(scaleOf({"--browser", "firefox", "--zoom", "110"}, 150), PageScale(60, 36));
  // No zoom at 175 %: 60 / 1.75 = 34.3, kept as 34 whole sixtieths.
  EXPECT_EQ(scaleOf({"--browser", "firefox"}, 175), PageScale(60, 34));
  // For Firefox the toolbar height is 86 rather than the 64 passed in, unless --toolbar sets it;
  // for Edge the 64 passed in is returned unchanged.
  EXPECT_EQ(ToolbarHeight(*ParsePracticeOptions({"--browser", "firefox"}).options, 64), 86);
  EXPECT_EQ(ToolbarHeight(*ParsePracticeOptions({"--browser", "firefox", "--toolbar", "120"}).options, 64), 120);
  EXPECT_EQ(ToolbarHeight(*ParsePracticeOptions({"--browser", "edge"}).options, 64), 64);
  EXPECT_TRUE(ParsePracticeOptions({"--maximized"}).options->maximized);
  // Negative X is allowed, within the -32000 to 32000 range checked below.
  EXPECT_EQ(ParsePracticeOptions({"--position", "-1240,40"}).options->position, std::make_pair(-1240, 40));
}

TEST(PracticeOptionsParse, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Each case must fail with no options at all and with exactly this message; values must be whole
  // numbers in range, so "125%", "80.5", "1x" and one past UINT64_MAX are all refused, and
  // --resume with --start, or --row-every with --row-seconds, conflict.
  const Case cases[] = {
      {{"--speed", "3"}, "unknown option \"--speed\""},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number, not \"-1\""},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number, not \"18446744073709551616\""},
      {{"--title", "5"}, "--title needs 1, 2, 3 or 4, not \"5\""},
      {{"--title", "1x"}, "--title needs 1, 2, 3 or 4, not \"1x\""},
      {{"--animation", "10001"}, "--animation needs milliseconds from 0 to 10000, not \"10001\""},
      {{"--level", "0"}, "--level needs a number from 1 to 99, not \"0\""},
      {{"--start", "menu"}, "--start needs one of title, continue-game, board, level-won, next, game-over, "
                            "continue, back, not \"menu\""},
      {{"--resume", "--start", "board"}, "--resume and --start cannot be used together"},
      {{"--log", ""}, "--log needs a file name"},
      {{"--scale", "49"}, "--scale needs a percentage from 50 to 500, not \"49\""},
      {{"--scale", "125%"}, "--scale needs a percentage from 50 to 500, not \"125%\""},
      {{"--scale"}, "--scale needs a value"},
      {{"--profile", ""}, "--profile needs a file name"},
      {{"--zoom", "24"}, "--zoom needs a percentage from 25 to 500, not \"24\""},
      {{"--zoom", "80.5"}, "--zoom needs a percentage from 25 to 500, not \"80.5\""},
      {{"--browser", "safari"},
       "--browser needs one of chrome, torch, edge, brave, opera, vivaldi, chromium, firefox, not \"safari\""},
      {{"--tabs", "0"}, "--tabs needs a number from 1 to 999, not \"0\""},
      {{"--profile-name", ""}, "--profile-name needs a name"},
      {{"--toolbar", "401"}, "--toolbar needs pixels from 0 to 400, not \"401\""},
      {{"--position", "40"}, "--position needs X,Y, whole numbers from -32000 to 32000, not \"40\""},
      {{"--position", "40,x"}, "--position needs X,Y, whole numbers from -32000 to 32000, not \"40,x\""},
      {{"--row-every", "0"}, "--row-every needs a number of moves from 1 to 99, not \"0\""},
      {{"--row-seconds", "601"}, "--row-seconds needs a number of seconds from 1 to 600, not \"601\""},
      {{"--row-every", "2", "--row-seconds", "4"}, "--row-every and --row-seconds cannot be used together"},
      {{"--kinds", "3"}, "--kinds needs a number of kinds from 4 to 7, not \"3\""},
      {{"--kinds", "8"}, "--kinds needs a number of kinds from 4 to 7, not \"8\""},
      {{"--level-tiles", "0"}, "--level-tiles needs a number of tiles from 1 to 100000, not \"0\""},
      {{"--level-tiles"}, "--level-tiles needs a value"},
  };
  for (const Case& c : cases) {
    const ParsedOptions p = ParsePracticeOptions(c.args);
    EXPECT_FALSE(p.options);
    EXPECT_EQ(p.error, c.message);
  }
}

}  // namespace
}  // namespace vorlint::practice
