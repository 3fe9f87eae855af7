/*
 * Checks how a map character steps from cell to cell, what blocks it, which events it sends and
 * how the camera follows it. A small map is generated as TMX text, loaded into a real view over a
 * test framework, and its focus object serves as the player. Tests ask for a step, then run a
 * counted number of frames and compare position, cell, direction and events. Frames run either on
 * the player alone or through the view, which also drives the other characters. Map cells are
 * counted from 1.
 */
#include <gtest/gtest.h>

#include "../FrameworkFixture.h"
#include "../TestImages.h"
#include "cv/core/Assert.h"
#include "cv/rpg/RPGMapView.h"
#include "cv/tmx/TMXMapLoader.h"
#include "engine/gfx/Camera.h"
#include "support/TestEnv.h"

namespace {

using Dir = cv::RPGSprite::Direction;

// Builds the layer data row by row, left to right, as one unbroken comma list. Cells are (column,
// row) pairs counted from 1 and get gid; the rest get 0, the empty tile. For a 2 by 2 layer with
// cells {{2, 1}} and gid 14 the result is 0,14,0,0.
std::string csv(int w, int h, std::vector<std::pair<int, int>> cells, int gid) {
  std::string out;
  for (int y = 1; y <= h; ++y) {
    for (int x = 1; x <= w; ++x) {
      bool on = std::find(cells.begin(), cells.end(), std::make_pair(x, y)) != cells.end();
      out += (x == 1 && y == 1 ? "" : ",") + std::to_string(on ? gid : 0);
    }
  }
  return out;
}

// A 6 by 6 map of tw x th cells: ground, a hidden collision layer blocking (4, 2), an event
// layer marking (3, 2), the player at cell (2, 2) and a character two cells tall at (2, 4).
std::string rpgMap(int tw, int th) {
  // The hero image holds 3 by 4 tiles, gids 1 to 12, so the tall tileset starts at 13. Its tiles
  // are two cells high, hence h2, and its tile id 1, which carries the door property, is gid 14 on
  // the event layer.
  std::string t = std::to_string(tw), h = std::to_string(th), h2 = std::to_string(2 * th);
  auto layer = [&](const char* name, const std::string& data, const char* extra = "") {
    return std::string("<layer name=\"") + name + "\" width=\"6\" height=\"6\"" + extra + "><data encoding=\"csv\">" +
           data + "</data></layer>";
  };
  // Tile objects are placed by their bottom left corner in pixels. The player at x = tw, y = 2 *
  // th fills column 2, row 2. The tall one ends at y = 5 * th and is 2 * th high, so it fills rows
  // 4 and 5 of column 2. The walker lands in the corner cell (6, 6).
  return "<map width=\"6\" height=\"6\" tilewidth=\"" + t + "\" tileheight=\"" + h + "\">" +
         "<tileset firstgid=\"1\" name=\"hero\" tilewidth=\"" + t + "\" tileheight=\"" + h +
         "\"><image source=\"hero.png\"/></tileset>" + "<tileset firstgid=\"13\" name=\"tall\" tilewidth=\"" + t +
         "\" tileheight=\"" + h2 +
         "\"><image source=\"tall.png\"/><tile id=\"1\"><properties><property name=\"door\" "
         "value=\"yes\"/></properties></tile></tileset>" +
         layer("Ground", csv(6, 6, {}, 0)) + layer("Collision", csv(6, 6, {{4, 2}}, 1), " visible=\"0\"") +
         layer("Event", csv(6, 6, {{3, 2}}, 14)) + "<objectgroup name=\"people\">" +
         "<object name=\"Player\" gid=\"2\" x=\"" + t + "\" y=\"" + std::to_string(2 * th) + "\"/>" +
         "<object name=\"tall\" gid=\"13\" x=\"" + t + "\" y=\"" + std::to_string(5 * th) +
         "\"><properties><property name=\"moveType\" value=\"noneMove\"/></properties></object>" +
         "<object name=\"walker\" gid=\"1\" x=\"" + std::to_string(5 * tw) + "\" y=\"" + std::to_string(6 * th) +
         "\"><properties><property name=\"moveType\" value=\"randomMove\"/></properties></object>" +
         "</objectgroup></map>";
}

// Owns one loaded map and what it needs. The images are written before the framework is made on
// their directory, so the map can find them. Members are destroyed in reverse order: the player
// and the view go before the framework the view was built on, and the directory goes last.
struct RpgWorld {
  RpgWorld(int tw = 32, int th = 32) {
    cvtest::writePng(dir / "hero.png", 3 * tw, 4 * th);
    cvtest::writePng(dir / "tall.png", 3 * tw, 8 * th);
    t = std::make_unique<cvtest::TestFramework>(480, 320, dir.path());
    view = std::make_unique<cv::RPGMapView>(*t->fw);
    auto r = cv::TMXMapLoader().loadString(rpgMap(tw, th), "rpg.tmx");
    EXPECT_TRUE(r) << r.error();
    // A failed parse has already been reported by the check above; loadMap then receives a null
    // map and its own result is checked too.
    const engine::Result<> shown = view->loadMap(r.valueOr(nullptr));
    EXPECT_TRUE(shown) << shown.error();
    player = view->focusObject;
  }
  // Advances the player alone, without the view's frame, so the walker stays put while a step is
  // being measured.
  int frames(int n) {
    for (int i = 0; i < n; ++i) player->onEnterFrame();
    return n;
  }
  testenv::TempDir dir;
  std::unique_ptr<cvtest::TestFramework> t;
  std::unique_ptr<cv::RPGMapView> view;
  std::shared_ptr<cv::RPGSprite> player;
};

// One step and its expected course: tile size, speed in pixels per frame, frames needed, and the
// whole displacement in pixels. The frames are the distance divided by the speed, rounded up: 48 /
// 2 = 24, 32 / 3 gives 11, and 32 / 50 gives 1.
struct StepCase {
  const char* name;
  int tw, th;
  double speed;
  Dir dir;
  int frames;
  double dx, dy;
};
// The case prints as its name in test listings.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class RPGStep : public testing::TestWithParam<StepCase> {};

TEST_P(RPGStep, TakesWholeFramesAndEndsExactlyOnTheNextCell) {
  const StepCase& c = GetParam();
  RpgWorld w(c.tw, c.th);
  ASSERT_TRUE(w.player);
  w.player->setMoveSpeed(c.speed);
  int finished = 0;
  w.player->addEventListener(cv::Event::MOVE_FINISHED, [&finished](cv::Event&) { ++finished; });
  engine::Vec2 start = w.player->getLoc();
  cv::RPGSprite::Cell cell = w.player->getMapLoc();
  EXPECT_EQ(w.player->moveMapLoc(c.dir), true);
  // A step of a single frame has no middle to look at, so it goes straight to the final checks.
  if (c.frames > 1) {
    w.frames(1);
    auto perFrame = [&c](double d) { return d == 0 ? 0 : (d > 0 ? c.speed : -c.speed); };
    EXPECT_DOUBLE_EQ(w.player->getLoc().x - start.x, perFrame(c.dx));
    EXPECT_DOUBLE_EQ(w.player->getLoc().y - start.y, perFrame(c.dy));
    // With the frame already run, this leaves exactly one to go. At speed 3 over 32 pixels, 10
    // frames cover 30, and the eleventh must add 2 rather than 3 to end on the cell.
    w.frames(c.frames - 2);
    EXPECT_TRUE(w.player->isMoving());
    EXPECT_EQ(finished, 0);
  }
  w.frames(1);
  EXPECT_FALSE(w.player->isMoving());
  EXPECT_EQ(finished, 1);
  EXPECT_DOUBLE_EQ(w.player->getLoc().x, start.x + c.dx);
  EXPECT_DOUBLE_EQ(w.player->getLoc().y, start.y + c.dy);
  // DIR_NEXT gives the cell offset of a direction, so the logical cell is checked separately from
  // the pixels.
  cv::RPGSprite::Cell d = cv::RPGSprite::DIR_NEXT(c.dir);
  EXPECT_EQ(w.player->getMapLoc(), (cv::RPGSprite::Cell{cell.x + d.x, cell.y + d.y}));
  // Idle frames after the arrival must not send the finish event a second time.
  w.frames(5);
  EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, RPGStep,
                         testing::Values(StepCase{"RightOn32", 32, 32, 2, Dir::Right, 16, 32, 0},
                                         StepCase{"DownOn32x48", 32, 48, 2, Dir::Down, 24, 0, 48},
                                         StepCase{"UpOn32x48", 32, 48, 2, Dir::Up, 24, 0, -48},
                                         StepCase{"SpeedThreeSnaps", 32, 32, 3, Dir::Up, 11, 0, -32},
                                         StepCase{"SpeedLargerThanTile", 32, 32, 50, Dir::Up, 1, 0, -32}),
                         [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST(RPGMovement, ABlockedStepTurnsReportsTheCellAndStays) {
  RpgWorld w;
  // Step right to (3, 2), then right again into the hidden collision cell (4, 2).
  ASSERT_EQ(w.player->moveMapRight(), true);
  // At the default speed of 2 pixels per frame a 32 pixel cell takes 16 frames. The first step has
  // to be over, or the second request would be refused for being early and not for the collision.
  w.frames(16);
  std::vector<std::pair<int, int>> hits;
  w.player->addEventListener(cv::Event::MOVE_COLLISION, [&hits](cv::Event& e) {
    auto c = std::any_cast<cv::RPGSprite::MoveCollision>(e.data);
    hits.emplace_back(c.collisionMapX, c.collisionMapY);
  });
  // The first step left the player facing right already; facing down first makes the turn caused
  // by the blocked step visible.
  w.player->setDirection(Dir::Down);
  engine::Vec2 at = w.player->getLoc();
  EXPECT_EQ(w.player->moveMapRight(), false);
  EXPECT_EQ(hits, (std::vector<std::pair<int, int>>{{4, 2}}));
  EXPECT_EQ(w.player->getDirection(), Dir::Right);
  EXPECT_TRUE(w.player->isCurrentAnim("walkRight"));
  EXPECT_EQ(w.player->getLoc().x, at.x);
  EXPECT_FALSE(w.player->isMoving());
}

TEST(RPGMovement, AStepAskedDuringAStepIsRefusedWithoutTurning) {
  RpgWorld w;
  ASSERT_EQ(w.player->moveMapUp(), true);
  w.frames(3);
  EXPECT_EQ(w.player->moveMapLeft(), false);
  EXPECT_EQ(w.player->getDirection(), Dir::Up);
  // The answer has three states. During a step even Dir::None gives false; at rest, after 3 + 13 =
  // 16 frames, Dir::None gives an empty optional because there is nothing to try.
  EXPECT_EQ(w.player->moveMapLoc(Dir::None), false);
  w.frames(13);
  EXPECT_EQ(w.player->moveMapLoc(Dir::None), std::nullopt);
}

TEST(RPGMovement, EventTilesAreReportedOnlyToListeners) {
  RpgWorld w;
  std::vector<std::pair<std::uint32_t, std::int64_t>> tiles;
  ASSERT_EQ(w.player->moveMapRight(), true);
  w.frames(16);  // on (3, 2) with nobody listening
  w.player->addEventListener(cv::Event::MOVE_ON_TILE, [&tiles](cv::Event& e) {
    auto t = std::any_cast<cv::RPGSprite::MoveOnTile>(e.data);
    tiles.emplace_back(t.gid, t.tileNo);
  });
  ASSERT_EQ(w.player->moveMapLeft(), true);
  w.frames(16);  // (2, 2): no event tile
  EXPECT_TRUE(tiles.empty());
  ASSERT_EQ(w.player->moveMapRight(), true);
  w.frames(16);
  // The earlier arrival on the same tile is not delivered late. The tile number counts from 1
  // within its tileset: 14 - 13 + 1 = 2.
  EXPECT_EQ(tiles, (std::vector<std::pair<std::uint32_t, std::int64_t>>{{14, 2}}));
}

TEST(RPGMovement, ATallCharacterBlocksBothItsCellsButNotItself) {
  RpgWorld w;
  auto tall = std::dynamic_pointer_cast<cv::RPGSprite>(w.view->findObjectByName("tall"));
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->getMapLoc(), (cv::RPGSprite::Cell{2, 4}));
  EXPECT_EQ(tall->getMapSize(), (cv::RPGSprite::Cell{1, 2}));
  // The first argument is the character asking, which is left out of the test. The tall one
  // therefore blocks the player in rows 4 and 5 but not itself, even when asked with its full 1 by
  // 2 size.
  EXPECT_TRUE(w.view->collisionWith(w.player.get(), 2, 4));
  EXPECT_TRUE(w.view->collisionWith(w.player.get(), 2, 5));
  EXPECT_FALSE(w.view->collisionWith(w.player.get(), 2, 6));
  EXPECT_FALSE(w.view->collisionWith(tall.get(), 2, 4, 1, 2));
  EXPECT_EQ(w.view->findObjectByMapPosition(2, 5), tall);
  EXPECT_TRUE(w.view->collisionWithMap(4, 2));
  EXPECT_FALSE(w.view->collisionWithMap(7, 2));  // outside the layer blocks nothing
}

TEST(RPGMovement, MoveTypesMakeRegisteredLogicsAndHooksOnly) {
  RpgWorld w;
  auto tall = std::dynamic_pointer_cast<cv::RPGSprite>(w.view->findObjectByName("tall"));
  auto walker = std::dynamic_pointer_cast<cv::RPGSprite>(w.view->findObjectByName("walker"));
  EXPECT_EQ(tall->getMoveType(), "noneMove");
  EXPECT_EQ(tall->moveLogic(), nullptr);
  ASSERT_NE(walker->moveLogic(), nullptr);
  engine::Vec2 start = walker->getLoc();
  // Frames go through the view here, so every character's own movement gets its turn: the walker
  // has to leave its corner while the noneMove character keeps its cell.
  for (int i = 0; i < 600; ++i) w.view->onEnterFrame();
  EXPECT_TRUE(walker->getLoc().x != start.x || walker->getLoc().y != start.y);
  EXPECT_EQ(tall->getMapLoc(), (cv::RPGSprite::Cell{2, 4}));

  EXPECT_EQ(w.view->moveLogicFactory.createMove("", tall.get()), nullptr);
  EXPECT_THROW((void)cv::RPGSprite::create(*w.t->fw, nullptr), cv::AssertionError);
  EXPECT_THROW(cv::RPGMove(nullptr), cv::AssertionError);

  int hooked = 0;
  // A hook is tied to the name of a move type and runs in the frame while that type is set. After
  // the change of type the second frame must not call it, so the count stays at 1.
  tall->registerMoveHook("noneMove", [&hooked](cv::RPGSprite&) { ++hooked; });
  tall->onEnterFrame();
  tall->setMoveType("destroy");
  tall->onEnterFrame();
  EXPECT_EQ(hooked, 1);
}

TEST(RPGMovement, TheCameraFollowsThePlayerWithinTheMap) {
  RpgWorld w(160, 160);  // a 960 by 960 map seen through 480 by 320
  auto& cam = *w.view->camera();
  EXPECT_EQ(cam.getLoc().x, 0);  // the player at (240, 240) is near the corner
  // The camera's corner is the player's centre less half the view, kept within the map: 240 - 240
  // = 0 across and 240 - 160 = 80 down.
  EXPECT_EQ(cam.getLoc().y, 80);
  ASSERT_EQ(w.player->moveMapDown(), true);
  for (int i = 0; i < 80; ++i) w.view->onEnterFrame();
  // 80 frames of 2 pixels move the player's centre down to 400, and 400 - 160 = 240.
  EXPECT_EQ(cam.getLoc().y, 240);
  w.view->cameraToFocusObjectEnabled = false;
  ASSERT_EQ(w.player->moveMapRight(), true);
  for (int i = 0; i < 80; ++i) w.view->onEnterFrame();
  // With following on, the player's new centre at 400 would have put the camera at 160; it must
  // stay at 0.
  EXPECT_EQ(cam.getLoc().x, 0);
}

}  // namespace
