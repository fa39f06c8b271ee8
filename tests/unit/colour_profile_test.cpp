// The game's colours as a monitor with a colour profile shows them: profiles made in code with
// Little CMS, the references converted once, the plain or converted colours chosen on sure sight,
// and vorlint-inspect on practice screenshots converted into each profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_reader.h"
#include "board/tile_palette.h"
#include "command_screen.h"
#include "lcms/lcms_converter.h"
#include "lcms/made_profiles.h"
#include "support/practice_page_image.h"
#include "support/practice_screenshot.h"
#include "support/screen_painter.h"
#include "tracking/game_colors.h"
#include "tracking/game_evidence.h"
#include "tracking/zoom_finder.h"
#include "tracking/zoom_hint.h"
#include "vision/bmp_reader.h"
#include "vision/button_checks.h"
#include "vision/shown_colors.h"

namespace vorlint {
namespace {

namespace fs = std::filesystem;

const char* const kProfiles[] = {"p3", "adobe-rgb", "office", "gamma24", "wide-gamut", "color-spin"};

std::vector<uint8_t> Profile(const char* name) { return *MadeProfile(name); }

// A narrow gamut near grey: the tiles' colours crowd together.
std::vector<uint8_t> NearGreyProfile() {
  return MakeRgbProfile({0.36, 0.33, 0.31, 0.36, 0.30, 0.30, 0.3127, 0.3290}, 2.2);
}

TEST(ShownColors, PairsEachReferenceWithItsShownColour) {
  ShownColors shown;
  const std::vector<Color> references = {Rgb(1, 2, 3), Rgb(200, 100, 50), Rgb(1, 2, 3)};
  ASSERT_TRUE(shown.Assign(references, std::vector<Color>{Rgb(4, 5, 6), Rgb(190, 110, 40), Rgb(4, 5, 6)}));
  EXPECT_EQ(shown.Of(Rgb(1, 2, 3)), Rgb(4, 5, 6));
  EXPECT_EQ(shown.Of(Rgb(200, 100, 50)), Rgb(190, 110, 40));
  EXPECT_EQ(shown.Of(Rgb(9, 9, 9)), Rgb(9, 9, 9)) << "a colour never assigned is its own";
  EXPECT_FALSE(shown.MovesAtMost(9));
  EXPECT_TRUE(shown.MovesAtMost(10));
  EXPECT_TRUE(shown.Assign(references, references));
  EXPECT_TRUE(shown.MovesAtMost(0));
  // Lists of different lengths, or more colours than fit, leave it as it was.
  EXPECT_FALSE(shown.Assign(references, std::vector<Color>{Rgb(4, 5, 6)}));
  std::vector<Color> many;
  for (int i = 0; i < ShownColors::kSlots; ++i) many.push_back(Rgb(i, 0, 7));
  EXPECT_FALSE(shown.Assign(many, many));
  EXPECT_EQ(shown.Of(Rgb(200, 100, 50)), Rgb(200, 100, 50));
}

TEST(GameColors, ConvertsIntoEachProfileAndLeavesSrgbAlone) {
  LcmsConverter converter;
  const Image none{};
  for (const char* name : kProfiles) {
    SCOPED_TRACE(name);
    GameColors colors;
    colors.Use(MonitorColors{Profile(name), AdvancedColor::Off}, converter);
    const GameScreen screen = colors.ScreenFor(none, GamePlace{});
    ASSERT_NE(screen.colors, nullptr);
    EXPECT_NE(screen.Shown(TilePalette[3]), TilePalette[3]);
    EXPECT_FALSE(colors.KindsLookAlike(screen)) << "every kind stays apart";
  }
  // sRGB, no profile, and a file the library cannot read: the game's own colours, as ever.
  for (const std::vector<uint8_t>& profile : {Profile("srgb"), std::vector<uint8_t>{}, std::vector<uint8_t>(300, 7)}) {
    GameColors colors;
    colors.Use(MonitorColors{profile, AdvancedColor::Off}, converter);
    EXPECT_EQ(colors.ScreenFor(none, GamePlace{}).colors, nullptr);
  }
  EXPECT_FALSE(KindsLookAlike(TilePalette));
  GameColors narrow;
  narrow.Use(MonitorColors{NearGreyProfile(), AdvancedColor::Off}, converter);
  EXPECT_TRUE(narrow.KindsLookAlike(narrow.ScreenFor(none, GamePlace{})));
}

// Profiles that bring a special hen and a special duck (palette entries 7 and 10, 33 levels apart
// in sRGB) within 8 to 17 levels of each other: Wide Gamut RGB at a flatter curve and at its own,
// and primaries turned as in color-spin at steeper and steeper curves.
struct NearKinds {
  const char* name;
  std::vector<uint8_t> profile;
};
std::vector<NearKinds> ProfilesBringingKindsNear() {
  return {{"wide gamut, gamma 1.5", MakeRgbProfile(kWideGamutPrimaries, 1.5)}, {"wide-gamut", Profile("wide-gamut")},
          {"color-spin", Profile("color-spin")}, {"spin, gamma 3.2", MakeRgbProfile(kColorSpinPrimaries, 3.2)}};
}

// A colour `step` levels of `from`'s largest channel difference on the way to `to`, every
// channel moved in proportion.
Color Towards(Color from, Color to, int32_t step) {
  const int32_t whole = ChannelDistance(from, to);
  const auto channel = [&](int shift) {
    const int32_t a = (from >> shift) & 255, b = (to >> shift) & 255;
    return a + static_cast<int32_t>(std::lround(static_cast<double>(step) * (b - a) / whole));
  };
  return Rgb(channel(0), channel(8), channel(16));
}

// Where two kinds come within the reach of one sample, the nearer kind by kKindMargin takes the
// cell and a sample between them is refused; at the reference itself it is that kind. At 17 levels
// apart no sample reaches both, and the first match decides as at sRGB.
TEST(NearestKind, TellsKindsApartByTheMarginOrRefusesTheCell) {
  LcmsConverter converter;
  const std::vector<Color> srgb(TilePalette.begin(), TilePalette.end());
  const Color nothing = Rgb(30, 30, 30);
  std::vector<int32_t> apart;
  for (const NearKinds& p : ProfilesBringingKindsNear()) {
    SCOPED_TRACE(p.name);
    const std::vector<Color> shown = converter.FromSrgb(p.profile, srgb);
    ASSERT_EQ(shown.size(), srgb.size());
    Palette palette;
    std::copy(shown.begin(), shown.end(), palette.begin());
    const TileReferences references = ReferencesFor(palette);
    const Color hen = palette[7], duck = palette[10];
    const int32_t levels = ChannelDistance(hen, duck);
    apart.push_back(levels);
    EXPECT_FALSE(KindsLookAlike(palette));
    EXPECT_EQ(references.kindsWithinReach, levels <= 16);
    for (int32_t step = 0; step <= levels; ++step) {
      const Color sample = Towards(hen, duck, step);
      ASSERT_EQ(ChannelDistance(sample, hen), step);
      ASSERT_EQ(ChannelDistance(sample, duck), levels - step);
      if (step > 8 && levels - step > 8) continue;  // within the reach of neither
      SCOPED_TRACE(std::to_string(step) + " of " + std::to_string(levels) + " levels from the hen");
      const CellSight sight = ClassifyCell(sample, nothing, references);
      if (levels > 16) {
        // No sample reaches both: the first entry within reach decides.
        EXPECT_EQ(sight.kind, step <= 8 ? 1 : 4);
        EXPECT_FALSE(sight.between);
      } else if (levels - 2 * step >= kKindMargin) {
        EXPECT_EQ(sight.kind, 1);
        EXPECT_TRUE(sight.special);
      } else if (2 * step - levels >= kKindMargin) {
        EXPECT_EQ(sight.kind, 4);
        EXPECT_TRUE(sight.special);
      } else {
        EXPECT_TRUE(sight.between) << "the midpoint, and everything nearer to it than the margin";
        EXPECT_EQ(sight.kind, kEmpty);
      }
      // The same on sample B.
      EXPECT_EQ(ClassifyCell(nothing, sample, references).kind, sight.kind);
      EXPECT_EQ(ClassifyCell(nothing, sample, references).between, sight.between);
    }
    // A special sheep exactly on sample B, and on sample A a pixel of its art 7 levels from the
    // special dog, which comes first in palette order: the nearer kind takes the cell where kinds
    // come within reach, the first match where they do not.
    const Color nearDog = Towards(palette[9], Rgb(0, 0, 0), 7);
    ASSERT_EQ(ChannelDistance(nearDog, palette[9]), 7);
    EXPECT_EQ(ClassifyCell(nearDog, palette[12], references).kind, levels <= 16 ? 6 : 3);
  }
  EXPECT_EQ(*std::min_element(apart.begin(), apart.end()), 8);
  EXPECT_EQ(*std::max_element(apart.begin(), apart.end()), 17);
  // sRGB keeps every kind out of the reach of the others: the first-match rule as it is.
  EXPECT_FALSE(SrgbTileReferences().kindsWithinReach);
  EXPECT_EQ(ClassifyCell(Towards(TilePalette[9], Rgb(0, 0, 0), 7), TilePalette[12]).kind, 3);
}

// A board on a wide-gamut monitor with a tile whose samples lie between the two kinds: the reader
// names the cell and reads nothing; with the tile at its reference the board reads.
TEST(NearestKind, ACellBetweenTwoKindsNamesItselfAndNoBoardIsRead) {
  LcmsConverter converter;
  GameColors colors;
  colors.Use(MonitorColors{Profile("wide-gamut"), AdvancedColor::Off}, converter);
  const Point origin{20, 10};
  const GamePlace place{origin, {}};
  const ShownColors* shown = colors.ScreenFor(Image{}, place).colors;
  ASSERT_NE(shown, nullptr);
  const Color hen = shown->Of(TilePalette[7]), duck = shown->Of(TilePalette[10]);
  for (const bool between : {false, true}) {
    fixtures::ScreenPainter painter({900, 700}, origin);
    painter.Paint(710, 11, shown->Of(Rgb(205, 155, 82)));
    painter.Paint(33, 387, shown->Of(Rgb(209, 176, 118)));
    painter.PaintCell({4, 10}, shown->Of(TilePalette[2]), Rgb(30, 30, 30));
    painter.PaintCell({4, 9}, between ? Towards(hen, duck, ChannelDistance(hen, duck) / 2) : hen, Rgb(30, 30, 30));
    const BoardLook look = LookAtBoard(GameScreen{painter.Screen().image, place, shown});
    EXPECT_EQ(look.verdict.status, between ? "Unclear animal: 4,9" : "");
  }
}

TEST(GameColors, ChoosesTheColoursTheGameShowsOnSureSightOnly) {
  LcmsConverter converter;
  const std::vector<uint8_t> p3 = Profile("p3");
  const std::vector<Color> dialog = {kButtonChecks[7].a.references[0], kButtonChecks[7].b.references[0]};
  const std::vector<Color> inP3 = converter.FromSrgb(p3, dialog);
  const Point origin{10, 10};
  // The "< back <" dialog's two points, painted in the colours given.
  const auto backDialog = [&](Color a, Color b) {
    fixtures::ScreenPainter painter({900, 700}, origin);
    painter.Paint(kButtonChecks[7].a.at.x, kButtonChecks[7].a.at.y, a);
    painter.Paint(kButtonChecks[7].b.at.x, kButtonChecks[7].b.at.y, b);
    return painter;
  };
  const GamePlace place{origin, {}};
  {
    // A browser that converts: the converted colours show the dialog, and stay chosen.
    GameColors colors;
    colors.Use(MonitorColors{p3, AdvancedColor::Off}, converter);
    const fixtures::ScreenPainter converted = backDialog(inP3[0], inP3[1]);
    EXPECT_NE(colors.ScreenFor(converted.Screen().image, place).colors, nullptr);
    EXPECT_EQ(FirstMatchingCheck(colors.ScreenFor(converted.Screen().image, place)), &kButtonChecks[7]);
  }
  {
    // A browser told to ignore the profile: the plain colours, once seen, until sight is lost.
    GameColors colors;
    colors.Use(MonitorColors{p3, AdvancedColor::Off}, converter);
    const fixtures::ScreenPainter plain = backDialog(dialog[0], dialog[1]);
    const fixtures::ScreenPainter converted = backDialog(inP3[0], inP3[1]);
    EXPECT_EQ(colors.ScreenFor(plain.Screen().image, place).colors, nullptr);
    EXPECT_EQ(FirstMatchingCheck(colors.ScreenFor(converted.Screen().image, place)), nullptr) << "decided: plain";
    colors.LostSight();
    EXPECT_EQ(FirstMatchingCheck(colors.ScreenFor(converted.Screen().image, place)), &kButtonChecks[7]);
    // Another profile on the monitor asks afresh.
    colors.Use(MonitorColors{Profile("office"), AdvancedColor::Off}, converter);
    EXPECT_NE(colors.ScreenFor(fixtures::ScreenPainter({900, 700}, origin).Screen().image, place).colors, nullptr);
  }
}

// A practice screenshot as the capture of a step would hold it, the game at (37, 21).
class Screenshot {
 public:
  explicit Screenshot(const std::string& bmp) : image_(std::get<OwnedImage>(DecodeBmp(bmp))) {}
  const Image View() const { return image_.View(); }

 private:
  OwnedImage image_;
};

TEST(GameColors, TheUnseenGameHintNamesTheCure) {
  LcmsConverter converter;
  const GamePlace place{Point{37, 21}, {}};
  using practice::Screen;
  sim::ConvertedPixels intoP3(*SrgbTransform::Make(Profile("p3")));
  sim::ConvertedPixels washedOut(*SrgbTransform::Make(Profile("washed-out")));
  const Screenshot board(fixtures::PracticeScreenshot(Screen::Board, 7, 9, place.origin));
  const Screenshot boardInP3(fixtures::PracticeScreenshot(Screen::Board, 7, 9, place.origin, nullptr, 100, &intoP3));
  const Screenshot boardWashedOut(fixtures::PracticeScreenshot(Screen::Board, 7, 1, place.origin, nullptr, 100, &washedOut));
  // Another browser zoom: nothing of the game where the program looks, though the page is the
  // game's and its colours are right.
  const Screenshot boardZoomed(fixtures::PracticeScreenshot(Screen::Board, 7, 9, place.origin, nullptr, 125));
  const Screenshot dialogZoomed(fixtures::PracticeScreenshot(Screen::Next, 7, 1, place.origin, nullptr, 110));
  // The row warning lit: the gauge shows a colour of its own.
  const fixtures::PracticePageImage warnedInP3 =
      fixtures::PracticePage(Screen::Board, 7, 9, [&intoP3](practice::PageCanvas& canvas) {
        canvas.Fill({14, 370, 54, 406}, practice::kRowWarningColor);
        intoP3.Convert(canvas.pixels().data(), canvas.pixels().data(), canvas.pixels().size());
      }).At(place.origin, 100);
  const MonitorColors unreadable{{}, AdvancedColor::Off, true};
  const MonitorColors unusable{std::vector<uint8_t>(300, 7), AdvancedColor::Off};
  struct Case {
    const char* what;
    MonitorColors monitor;
    Image shot;
    const char* caption;
  } cases[] = {
      {"a board at another zoom", {}, boardZoomed.View(), kZoomHintCaption},
      {"a dialog at another zoom", {}, dialogZoomed.View(), kZoomHintCaption},
      {"a board drawn into a profile the system does not report", {}, boardInP3.View(), kColorsOffCaption},
      {"the same with the row warning lit", {}, warnedInP3.image, kColorsOffCaption},
      {"a board washed out", {}, boardWashedOut.View(), kColorsOffCaption},
      {"HDR reported", {{}, AdvancedColor::Hdr}, boardWashedOut.View(), kHdrCaption},
      {"HDR reported, the zoom wrong too", {{}, AdvancedColor::Hdr}, boardZoomed.View(), kHdrCaption},
      {"automatic colour management reported", {{}, AdvancedColor::AutoColor}, boardInP3.View(), kAutoColorCaption},
      {"a profile that could not be read", unreadable, boardInP3.View(), kProfileUnreadableCaption},
      {"the same, the zoom wrong", unreadable, boardZoomed.View(), kProfileUnreadableCaption},
      {"a profile the colour library cannot use", unusable, boardInP3.View(), kProfileUnreadableCaption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameColors colors;
    colors.Use(c.monitor, converter);
    const GameScreen screen = colors.ScreenFor(c.shot, place);
    EXPECT_EQ(FirstMatchingCheck(screen), nullptr);
    EXPECT_FALSE(ShowsDifficulty(screen));
    EXPECT_STREQ(UnseenGameCaption(colors, screen), c.caption);
  }
  GameColors colors;
  colors.Use(MonitorColors{}, converter);
  EXPECT_TRUE(TilesSeenSurely(colors.ScreenFor(board.View(), place)).has_value()) << "the same board, as drawn, is seen";
  // A profile that reads at a later look is used from then on.
  colors.Use(unreadable, converter);
  EXPECT_TRUE(colors.ProfileUnreadable());
  colors.Use(MonitorColors{Profile("p3"), AdvancedColor::Off}, converter);
  EXPECT_FALSE(colors.ProfileUnreadable());
  EXPECT_TRUE(TilesSeenSurely(colors.ScreenFor(boardInP3.View(), place)).has_value());
}

// A P3 laptop panel at 150 % with the browser at 80 %: the page drawn at 120 %, converted into the
// panel's profile, or left as sRGB by a browser told to ignore it. The zoom search compares with
// both while the colours are undecided, and at the zoom found the colours are decided.
TEST(GameColors, TheZoomIsFoundInTheColoursTheGameShows) {
  LcmsConverter converter;
  const GamePlace place{Point{37, 21}, DisplayScale::FromPercent(150)};
  const practice::PageScale drawn = practice::PageScale(150).Times(80);
  sim::ConvertedPixels intoP3(*SrgbTransform::Make(Profile("p3")));
  const Screenshot converted(fixtures::PracticeScreenshot(practice::Screen::Board, 7, 9, place.origin, nullptr, drawn, &intoP3));
  const Screenshot plain(fixtures::PracticeScreenshot(practice::Screen::Board, 7, 9, place.origin, nullptr, drawn));
  for (const bool isConverted : {true, false}) {
    SCOPED_TRACE(isConverted ? "converted" : "plain");
    const Image image = isConverted ? converted.View() : plain.View();
    GameColors colors;
    colors.Use(MonitorColors{Profile("p3"), AdvancedColor::Off}, converter);
    const std::optional<BrowserZoom> zoom = FindZoom(image, place.origin, place.scale, kDefaultZoom, ZoomLadder{kZoomSteps}, colors);
    ASSERT_TRUE(zoom.has_value());
    EXPECT_EQ(*zoom, (BrowserZoom{4, 5}));
    const GameScreen screen = colors.ScreenFor(image, GamePlace{place.origin, place.scale.Zoomed(*zoom)});
    EXPECT_EQ(screen.colors != nullptr, isConverted);
    EXPECT_TRUE(LookAtBoard(screen).verdict.Playable());
  }
  EXPECT_FALSE(FindZoom(converted.View(), place.origin, place.scale, kDefaultZoom, ZoomLadder{kZoomSteps}, GameColors{}).has_value())
      << "an sRGB monitor's references find the converted page at no zoom";
}

// A board converted into color-spin, on a display at 125 % with the browser at 67 %: read at
// 100 %, two pixels of its tiles' art happen to show the "Play" screen's two points. The board
// that reads at 67 % is the stronger evidence, wherever the search meets the dialog first.
TEST(GameColors, ABoardAtAnotherZoomWinsOverADialogItsArtShowsByChance) {
  LcmsConverter converter;
  const std::vector<uint8_t> spin = Profile("color-spin");
  sim::ConvertedPixels intoSpin(*SrgbTransform::Make(spin));
  const DisplayScale display = DisplayScale::FromPercent(125);
  const DisplayScale drawn = display.Zoomed(BrowserZoom{2, 3});
  const Point origin{37, 21};
  const fixtures::PracticePageImage page =
      fixtures::PracticePage(practice::Screen::Board, 1, 5, [&intoSpin](practice::PageCanvas& canvas) {
        intoSpin.Convert(canvas.pixels().data(), canvas.pixels().data(), canvas.pixels().size());
      }).At(origin, practice::PageScale(drawn.Numerator(), drawn.Denominator()));
  GameColors colors;
  colors.Use(MonitorColors{spin, AdvancedColor::Off}, converter);
  const ButtonCheck* byChance = FirstMatchingCheck(colors.ScreenFor(page.image, GamePlace{origin, display}));
  ASSERT_NE(byChance, nullptr);
  EXPECT_STREQ(byChance->caption, "Play");
  EXPECT_EQ(FindZoom(page.image, origin, display, kDefaultZoom, ZoomLadder{kZoomSteps}, colors), (BrowserZoom{2, 3}));
}

struct Result {
  int code;
  std::string out;
  std::string err;
};

class ProfileScreenTest : public ::testing::Test {
 protected:
  ~ProfileScreenTest() override {
    std::error_code ignored;
    fs::remove(shot_, ignored);
    fs::remove(profile_, ignored);
  }
  Result Inspect(const std::string& screenshot, const std::vector<uint8_t>* profile, int32_t percent = 100) {
    std::ofstream(shot_, std::ios::binary) << screenshot;
    std::vector<std::string> args = {"screen", shot_.string(), "--origin", "37,21", "--scale", std::to_string(percent)};
    if (profile != nullptr) {
      std::ofstream(profile_, std::ios::binary).write(reinterpret_cast<const char*>(profile->data()),
                                                      static_cast<std::streamsize>(profile->size()));
      args.insert(args.end(), {"--profile", profile_.string()});
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int code = InspectScreen(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
  }

  const std::string stem_ = (fs::temp_directory_path() /
                             ("inspect_profile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                .string();
  const fs::path shot_ = stem_ + ".bmp";
  const fs::path profile_ = stem_ + ".icc";
};

// Everything but the "special C,R" line: the kinds, the warning, the move and the status.
std::string WithoutSpecialCell(const std::string& out) {
  const size_t at = out.find("special ");
  return at == std::string::npos ? out : out.substr(0, at) + out.substr(out.find('\n', at) + 1);
}

TEST_F(ProfileScreenTest, ReadsConvertedScreenshotsAsTheirSrgbOriginalsAndNeverMisreadsWithoutTheProfile) {
  using practice::Screen;
  const Screen screens[] = {Screen::Title, Screen::ContinueGame, Screen::LevelWon, Screen::Next, Screen::GameOver,
                            Screen::Continue, Screen::Back, Screen::Board};
  const Point origin{37, 21};
  struct Case {
    const char* profile;
    int32_t percent;
    // Adobe RGB brings a special cow's body (12 levels from the plain cow's colour in sRGB) within
    // 8 of it: the reader then takes that tile for a plain cow, as it would on such a monitor.
    bool specialCellExact;
  } cases[] = {{"p3", 100, true},       {"p3", 150, true},         {"adobe-rgb", 100, false},
               {"office", 100, true},   {"gamma24", 100, true},    {"wide-gamut", 100, false},
               {"color-spin", 150, false}};
  for (const Case& c : cases) {
    const std::vector<uint8_t> profile = Profile(c.profile);
    sim::ConvertedPixels converted(*SrgbTransform::Make(profile));
    for (const Screen screen : screens) {
      for (const int level : {1, 9}) {
        if (screen != Screen::Board && level != 1) continue;
        SCOPED_TRACE(std::string(c.profile) + " screen " + std::to_string(static_cast<int>(screen)) + " level " +
                     std::to_string(level) + " at " + std::to_string(c.percent) + " %");
        const Result srgb = Inspect(fixtures::PracticeScreenshot(screen, 7, level, origin, nullptr, c.percent), nullptr, c.percent);
        ASSERT_EQ(srgb.code, 0) << srgb.err;
        const std::string shot = fixtures::PracticeScreenshot(screen, 7, level, origin, nullptr, c.percent, &converted);
        const Result withProfile = Inspect(shot, &profile, c.percent);
        EXPECT_EQ(withProfile.code, 0) << withProfile.err;
        if (c.specialCellExact) EXPECT_EQ(withProfile.out, srgb.out);
        else EXPECT_EQ(WithoutSpecialCell(withProfile.out), WithoutSpecialCell(srgb.out));
        const Result without = Inspect(shot, nullptr, c.percent);
        EXPECT_TRUE(without.out == srgb.out || without.out.rfind("status ", 0) == 0) << without.out;
      }
    }
  }
}

TEST_F(ProfileScreenTest, SaysWhenTheProfileShowsKindsAlikeAndRefusesWhatIsNoProfile) {
  const std::vector<uint8_t> narrow = NearGreyProfile();
  sim::ConvertedPixels converted(*SrgbTransform::Make(narrow));
  const std::string board = fixtures::PracticeScreenshot(practice::Screen::Board, 7, 1, {37, 21}, nullptr, 100, &converted);
  EXPECT_EQ(Inspect(board, &narrow).out, "status \"Colours too close: use sRGB\"\n");
  const std::vector<uint8_t> notAProfile(500, 42);
  const Result refused = Inspect(board, &notAProfile);
  EXPECT_EQ(refused.code, 2);
  EXPECT_NE(refused.err.find("not a colour profile"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace vorlint
