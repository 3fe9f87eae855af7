/*
 * Runs one game session from the title screen through each level and back, as a state machine
 * driven by touches, contact callbacks and one-shot timers. A touch on the barrel takes a hold,
 * its release fires and moves the state to GAME_STATE_GIFT_MOVING, and fireMissTarget brings it
 * back to ready, after which a short timer calls checkLevelUp to load the next gift or end the
 * level. Level changes share a pattern: bump levelRun_, cancel the flow timers, drop the loaded
 * gift and the hold, reload levelData, then rebuild the field, the cannon and the wind from it.
 * init must run before the level flow, since that uses the launchers and the physics world without
 * testing them.
 */
#include "game/engine/GameEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cv/display/Animation.h"
#include "cv/display/TextLabel.h"
#include "engine/core/WorkNotes.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/field/CannonPlacement.h"

namespace game {

// With 10 launches given, 4 left and 5 targets, used is 6 and d is 1, so 3 stars; with 2 left, d
// is 3 and gives 2 stars. Bonus launches can make remainShoot exceed totalShoot, which turns d
// negative and still gives 3 stars.
int getNumberStar(int totalShoot, int remainShoot, int totalHangTargets) {
  const int used = totalShoot - remainShoot;
  const int d = used - totalHangTargets;
  if (d <= 1) return 3;
  if (d <= 3) return 2;
  return 1;
}

// Members are initialised in the order the class declares them, so followers_ and roles_ already
// exist when field_ is built from them. Moving field_ above either in the class would break that.
GameEngine::GameEngine(GameEngineServices services, DesignLevelList levels)
    : designLevels(std::move(levels)),
      services_(services),
      field_{services.framework, services.atlas, services.profile, services.timer,
             services.random,    followers_,     roles_.effects},
      levelHelper_(services.profile),
      art_(services.framework, services.profile) {
  setRoles(services.roles);
}

GameEngine::~GameEngine() { destroy(); }

void GameEngine::setRoles(const GameEngineRoles& roles) {
  // Each role ends up non-null, so the rest of the engine calls roles without testing them. The
  // pointers are not owned: a role handed in must outlive the engine or be replaced first, because
  // destroy, which the destructor runs, still calls the effects and possibly the tutorial.
  roles_.bar = roles.bar ? roles.bar : &silent_.bar;
  roles_.pause = roles.pause ? roles.pause : &silent_.pause;
  roles_.dialogs = roles.dialogs ? roles.dialogs : &silent_.dialogs;
  roles_.scores = roles.scores ? roles.scores : &silent_.scores;
  roles_.tutorial = roles.tutorial ? roles.tutorial : &silent_.tutorial;
  roles_.effects = roles.effects ? roles.effects : &silent_.effects;
  roles_.parachutes = roles.parachutes ? roles.parachutes : &silent_.parachutes;
  roles_.scenery = roles.scenery ? roles.scenery : &silent_.scenery;
}

void GameEngine::init(std::shared_ptr<cv::Layer> gameLayer, std::shared_ptr<cv::Layer> control) {
  // Without a readable saved audit the player starts from an empty one.
  audit = services_.gameData.loadAudit().value_or(vnk::Audit{});
  layer = std::move(gameLayer);
  controlLayer = std::move(control);
  // Levels passed to the constructor win: the file is read only when there are none.
  if (designLevels.empty()) {
    engine::Result<DesignLevelList> read = DesignLevelHelper::getJSONData(services_.resourceRoot);
    if (read) {
      designLevels = std::move(*read);
    } else {
      levelError_ = read.error();
      if (services_.log) services_.log->error("GameEngine", read.error());
    }
  }
  roles_.scenery->backgroundInit();
  state = GAME_STATE_INIT;
  level = 1;
  isHoldingDown = false;
  trees.clear();
  obstacles.clear();
  // The world has to exist before createGameWorld, which hands it to the trees, the obstacles and
  // the launchers.
  createPhysicsBoard();
  score = 0;
  roles_.bar->hudCreateHUD();
  // The first track is read ahead, and the effects a level plays are loaded now and kept, so
  // that no frame of play reads a sound file.
  if (services_.musicManager) services_.musicManager->init();
  if (services_.gameAudio) services_.gameAudio->keepEffectsLoaded();
  createGameWorld();
  roles_.parachutes->powerUpInit();
  // What the first frames of a level draw only after it has begun, readied with the engine and
  // sent to the GPU while the title shows, once the worker has decoded the images (a level built
  // before that sends them as it is built); so is the first run's tutorial (its atlas and font),
  // which the first level would otherwise load and make as it is built and send as it starts.
  art_.ready();
  vnk::VNKTimer::cancelTimer(artTimer_);
  artTimer_ = services_.timer.startTimer(kArtSendDelay, [this] {
    if (state != GAME_STATE_INIT) return;  // a level was built first, and sent it all
    art_.send(services_.sendToGpu);
    if (!services_.state.isShowedTutorial()) roles_.tutorial->sendTutorial(services_.sendToGpu);
  });
  // Remembers that the tutorial's art was readied here, so that destroy can let it go if createTut
  // never takes it over.
  tutorialReadied_ = !services_.state.isShowedTutorial();
  if (tutorialReadied_) roles_.tutorial->readyTutorial();
  // Set last; until then destroy returns at once and has nothing to undo.
  built_ = true;
}

void GameEngine::createPhysicsBoard() {
  physicsWorld = engine::PhysicsWorld::create();
  physicsWorld->setGravity({0, 2});
  // A length of adjust(256) on the screen counts as one metre in the physics world, whatever
  // factor adjust applies.
  physicsWorld->setUnitsToMeters(1.0 / adjust(256));
  physicsWorld->start(services_.actions);
  followers_.start(services_.actions);

  const double off = levelHelper_.offsets().GAME_OFFSET_Y;
  // Design coordinates are scaled first, and the vertical offset is added unscaled afterwards.
  const auto p = [this, off](double x, double y) { return engine::Vec2{adjust(x), adjust(y) + off}; };
  // The four corners span 2000 by 1780 design units, from -500 to 1500 across and from -1500 to
  // 280 down; passing true to addChain closes the loop back to the first corner.
  const std::vector<engine::Vec2> box = {p(-500, -1500), p(1500, -1500), p(1500, 280), p(-500, 280)};
  ground = std::make_shared<PhysicsRecord>(RecordTag::Ground);
  ground->body = physicsWorld->addBody(engine::BodyType::Static);
  engine::FixtureDef def;
  def.friction = 1;
  // The category comes first, then the mask: the ground accepts contacts with gifts and items
  // alone. The cast is needed because the bitwise or yields a wider integer, which braces would
  // refuse to narrow.
  def.filter = {GROUND_COLLISION_FILTER, static_cast<std::uint16_t>(GIFT_COLLISION_FILTER | ITEM_COLLSION_FILTER), 0};
  ground->fixtures.push_back(ground->body.addChain(box, true, def));
  ground->body.resetMassData();
  ground->body.setOwner(ground);
}

void GameEngine::loadCurrentDataDesignLevel() {
  // A level that has no record leaves levelData as it was, so the field is then built from the
  // level loaded before.
  if (auto record = levelHelper_.getWorldDataAtLevel(designLevels, level)) levelData = *record;
}

void GameEngine::createGameWorld() {
  // Comes first, since the wind, the scenery, the trees and the obstacles below are all read from
  // levelData.
  loadCurrentDataDesignLevel();
  setWindVelocity(levelData.wind.x, levelData.wind.y);
  roles_.scenery->prepareBackground();
  roles_.scenery->constructLevel(levelData);
  createTrees();
  createObstacles();
  const double off = levelHelper_.offsets().GAME_OFFSET_Y;
  launchers = std::make_unique<Launchers>(field_, *this, layer, physicsWorld, adjust(cannon::kDeckX),
                                          adjust(cannon::kDeckY) + off, 25);
  roles_.effects->createSnowflakeDropletArea(0, adjust(-450), adjust(1100), adjust(10));
  roles_.effects->updateSnowflakeWind(windVelocityX, windVelocityY);
}

void GameEngine::createTrees() {
  int k = 0;
  for (const LevelTree& t : levelData.trees)
    trees.push_back(std::make_unique<Xtree>(field_, layer, physicsWorld, t, levelData.hiddenHint, 10, k++));
}

void GameEngine::deleteTrees() {
  while (!trees.empty()) {
    // Each tree is told to destroy itself while the vector still owns it, and only then released;
    // deleteObstacles keeps the same order.
    trees.back()->destroy();
    trees.pop_back();
  }
}

void GameEngine::createObstacles() {
  int k = 0;
  for (const LevelObstacle& o : levelData.obstacles)
    obstacles.push_back(std::make_unique<Obstacle>(field_, layer, physicsWorld, o, 20, k++));
}

void GameEngine::deleteObstacles() {
  while (!obstacles.empty()) {
    obstacles.back()->destroy();
    obstacles.pop_back();
  }
}

void GameEngine::destroy() {
  if (!built_) return;
  // Cleared before the teardown, so a second call, such as the destructor's after an explicit
  // destroy, returns at once.
  built_ = false;
  // Timers go first because their callbacks capture this and reach into the field that is taken
  // down below.
  cancelFlowTimers();
  for (const auto& t : powerUpTimers_) vnk::VNKTimer::cancelTimer(t);
  powerUpTimers_.clear();
  vnk::VNKTimer::cancelTimer(tutorialTimer_);
  vnk::VNKTimer::cancelTimer(artTimer_);
  art_.drop();
  // The first run's tutorial art readied with the engine goes with it when no tutorial took it
  // over. The saved state is not asked here: the engine may outlive it.
  if (tutorialReadied_) roles_.tutorial->unloadTutAssets();
  tutorialReadied_ = false;
  roles_.effects->removeSnowflake();
  // Obstacles, cannon and trees were built on the physics world, so they go while it is still
  // running; the followers and the world stop after them.
  deleteObstacles();
  launchers.reset();
  deleteTrees();
  followers_.stop();
  if (physicsWorld) physicsWorld->stop();
}

// --- level flow -------------------------------------------------------------------------------

vnk::TimerHandle GameEngine::flowTimer(double seconds, std::function<void()> callback) {
  // Spent handles are swept out on each new timer, which keeps the list from growing over a long
  // session.
  std::erase_if(flowTimers_, [](const vnk::TimerHandle& t) { return !t || !t->isPending(); });
  vnk::TimerHandle t = services_.timer.startTimer(seconds, std::move(callback));
  flowTimers_.push_back(t);
  return t;
}

void GameEngine::cancelFlowTimers() {
  for (const auto& t : flowTimers_) vnk::VNKTimer::cancelTimer(t);
  flowTimers_.clear();
  // This handle is also in flowTimers_, so the loop has already cancelled it; resetting it makes
  // isLevelEndCheckPending false at once.
  levelEndCheck_.reset();
}

void GameEngine::releaseHold() {
  isHoldingDown = false;
  // The launchers do not exist before init or after destroy.
  if (launchers) launchers->hidePath();
}

std::size_t GameEngine::pendingFlowTimers() const {
  return static_cast<std::size_t>(
      std::count_if(flowTimers_.begin(), flowTimers_.end(), [](const auto& t) { return t && t->isPending(); }));
}

void GameEngine::rebuildPlayField(bool treesFirst) {
  // A rebuild may come before the art timer has fired, so the art is sent here as well.
  art_.send(services_.sendToGpu);
  const engine::WorkNotes::Scope note(services_.workNotes, "build the play field of level", std::to_string(level));
  roles_.scenery->constructLevel(levelData);
  // The signs are reached through the trees, so they are removed while the old trees still stand.
  deleteHangTargetSigns();
  // levelUp builds trees before obstacles and the restarts do the reverse; either way, each old
  // set is deleted before its replacement is built.
  if (treesFirst) {
    deleteTrees();
    createTrees();
    deleteObstacles();
    createObstacles();
  } else {
    deleteObstacles();
    createObstacles();
    deleteTrees();
    createTrees();
  }
}

void GameEngine::resetWind() {
  // Takes the wind from levelData, so callers load the level first, and then passes it on to the
  // clouds, the HUD arrow and the snow, which would otherwise keep showing the previous wind.
  setWindVelocity(levelData.wind.x, levelData.wind.y);
  roles_.scenery->setCloudSpeed(windVelocityX);
  roles_.bar->updateWindDirectionArrow(getWindAngle(), getWindStrength());
  roles_.effects->updateSnowflakeWind(windVelocityX, windVelocityY);
}

void GameEngine::reloadCannon() {
  // The rebuilding callers run this after rebuildPlayField: a gift's id is drawn from the standing
  // trees through getItemIdFromXTree, so the new trees must be in place first.
  launchers->reset();
  launchers->reloadGift();
}

void GameEngine::setStateLater(GameState next) {
  // A launch made meanwhile (the state moved on) keeps its state; it ends as any launch does.
  const GameState from = state;
  // After levelUp, for example, the state stays GAME_STATE_LEVEL_UP for this half second, and
  // touches on the new field are ignored until it turns to GAME_STATE_GIFT_READY.
  flowTimer(0.5, [this, from, next] {
    if (state == from) state = next;
  });
}

// Plays the field as init or the last restart built it: levelData, trees and obstacles are not
// reloaded here, only the counters, the HUD and the cannon.
void GameEngine::startGame(int newLevel) {
  ++levelRun_;
  level = newLevel;
  roles_.bar->updateLevelText(level);
  state = GAME_STATE_GIFT_READY;
  reloadCannon();
  shootTimes = levelData.shootTimes;
  roles_.bar->updateShootTime(shootTimes);
  roles_.bar->hudShow();
  roles_.bar->updateWindDirectionArrow(getWindAngle(), getWindStrength());
  roles_.parachutes->powerUpLoop();
  art_.send(services_.sendToGpu);
  createTut();
}

void GameEngine::levelUp() {
  // The new number invalidates the actions of the dialog that ended the previous level, even if a
  // later level reaches the same state.
  ++levelRun_;
  cancelFlowTimers();
  launchers->destroyLoadedGift();
  releaseHold();
  if (services_.musicManager) services_.musicManager->start();
  score = 0;
  roles_.bar->updateScoreText(score);
  level += 1;
  roles_.bar->updateLevelText(level);
  // Must follow the change of level and precede everything below, which reads shootTimes, the
  // field and the wind from levelData.
  loadCurrentDataDesignLevel();
  shootTimes = levelData.shootTimes;
  roles_.bar->updateShootTime(shootTimes);
  rebuildPlayField(true);
  reloadCannon();
  resetWind();
  setStateLater(GAME_STATE_GIFT_READY);
}

void GameEngine::restartLevel() {
  ++levelRun_;
  cancelFlowTimers();
  // A gift still in flight (a retry from the pause dialog) goes before the field is rebuilt.
  launchers->destroyLoadedGift();
  releaseHold();
  score = 0;
  roles_.bar->updateScoreText(score);
  loadCurrentDataDesignLevel();
  shootTimes = levelData.shootTimes;
  roles_.bar->updateShootTime(shootTimes);
  rebuildPlayField(false);
  roles_.parachutes->powerUpLoop();
  reloadCannon();
  resetWind();
  setStateLater(GAME_STATE_GIFT_READY);
}

void GameEngine::restartGame(bool toMenu) {
  ++levelRun_;
  cancelFlowTimers();
  launchers->destroyLoadedGift();
  releaseHold();
  level = 1;
  score = 0;
  loadCurrentDataDesignLevel();
  shootTimes = levelData.shootTimes;
  roles_.bar->updateShootTime(shootTimes);
  rebuildPlayField(false);
  reloadCannon();
  resetWind();
  // On the way to the menu, level 1 is already rebuilt while the state waits half a second to
  // become GAME_STATE_INIT, in which touches do nothing.
  setStateLater(toMenu ? GAME_STATE_INIT : GAME_STATE_GIFT_READY);
}

void GameEngine::endGame() {
  roles_.parachutes->powerUpStopLoop();
  launchers->destroyLoadedGift();
  // A tutorial due or showing goes with the game; it runs again at the next start from the grid.
  cancelTutorial();
  restartGame(true);
  launchers->hidePreviousGuidePoints();
}

void GameEngine::restartLevelAfter(double seconds) {
  // Clears the pending level-end check and state change so that neither acts during the wait. The
  // restart itself is a flow timer too, so leaving the level cancels it.
  cancelFlowTimers();
  flowTimer(seconds, [this] { restartLevel(); });
}

void GameEngine::stopPhysicsBoard() {
  if (physicsWorld) physicsWorld->stop();
}

void GameEngine::generateRandomWindVelocity() {
  setWindVelocity(static_cast<double>(services_.random.integer(-40, 40)) / 10.0,
                  static_cast<double>(services_.random.integer(-5, 5)) / 5.0);
}

// --- wind -------------------------------------------------------------------------------------

void GameEngine::setWindVelocity(double x, double y) {
  windVelocityX = x;
  windVelocityY = y;
}

double GameEngine::getWindAngle() const {
  // Still air reads as 0 degrees. The test also covers a negative zero in x, for which atan2 would
  // give 180.
  if (windVelocityX == 0 && windVelocityY == 0) return 0;
  return std::atan2(windVelocityY, windVelocityX) * 180.0 / std::numbers::pi;
}

double GameEngine::getWindStrength() const {
  // Rounds to two decimals: a wind of (1, 1) has length 1.41421, which becomes 141.921 after
  // scaling and adding a half, is floored to 141 and returned as 1.41.
  return std::floor(std::hypot(windVelocityX, windVelocityY) * 100 + 0.5) / 100;
}

// --- tutorial ---------------------------------------------------------------------------------

void GameEngine::createTut() {
  if (services_.state.isShowedTutorial()) return;
  // Set a second before the tutorial appears, so touches and the cannon are already blocked while
  // it is due.
  isShowingTutorial = true;
  isTutorialStarted = false;
  tutorialReadied_ = false;  // the tutorial's end lets its art go
  roles_.tutorial->loadTutAssets();
  roles_.tutorial->sendTutorial(services_.sendToGpu);
  vnk::VNKTimer::cancelTimer(tutorialTimer_);
  tutorialTimer_ = services_.timer.startTimer(1.0, [this] { startTutorial(); });
}

void GameEngine::startTutorial() {
  // Does nothing if the tutorial was ended or cancelled meanwhile, or is already running, so
  // tutorialInit runs once per showing.
  if (!isShowingTutorial || isTutorialStarted) return;
  const engine::WorkNotes::Scope note(services_.workNotes, "start the tutorial");
  TutorialPlaces places;
  places.cannon = launchers->getCannonBarPos();
  // Empty when no tree with an unfilled target has a sign to point at.
  places.target = getHangTargetSignForTut();
  places.wind = roles_.bar->getWindTextPos();
  places.numberShoots = roles_.bar->getNumberShootsPos();
  isTutorialStarted = true;
  roles_.tutorial->tutorialInit(places);
  (void)roles_.tutorial->tutorialStart();
}

void GameEngine::pauseTutorial() {
  if (isShowingTutorial) roles_.tutorial->tutorialWait();
}

void GameEngine::continueTutorial() {
  if (!isShowingTutorial) return;
  // tutorialStart also serves to move on to the next step; a false result means there is none, and
  // the tutorial is recorded as seen.
  if (!roles_.tutorial->tutorialStart()) doneTutorial();
}

void GameEngine::doneTutorial() {
  if (!isShowingTutorial) return;
  // Cleared first, so a repeated call stops at the test above and neither destroys nor saves
  // twice.
  isShowingTutorial = false;
  isTutorialStarted = false;
  roles_.tutorial->tutorialDestroy();
  services_.state.setIsShowedTutorial(true);
  services_.gameData.saveState(services_.state);
  roles_.tutorial->unloadTutAssets();
}

void GameEngine::cancelTutorial() {
  vnk::VNKTimer::cancelTimer(tutorialTimer_);
  tutorialTimer_.reset();
  if (!isShowingTutorial) return;
  isShowingTutorial = false;
  // tutorialInit has run only if the tutorial started, whereas the assets were loaded by createTut
  // and are let go in both cases. Nothing is saved, so isShowedTutorial stays false and the next
  // startGame shows it again.
  if (isTutorialStarted) roles_.tutorial->tutorialDestroy();
  isTutorialStarted = false;
  roles_.tutorial->unloadTutAssets();
}

std::optional<engine::Vec2> GameEngine::getHangTargetSignForTut() const {
  for (const auto& t : trees) {
    if (t->getRemainHangTargets() == 0) continue;
    if (auto p = t->getFirstTargetSign()) return p;
  }
  return std::nullopt;
}

// --- back key ---------------------------------------------------------------------------------

bool GameEngine::processAndroidBackButton() {
  // The key is swallowed here without any effect: the tutorial or a level-end dialog keeps the
  // screen. With the title menu up, the next line returns false and leaves the key to the caller.
  if (isShowingTutorial || state == GAME_STATE_LEVEL_UP || state == GAME_STATE_GAMEOVER) return true;
  if (roles_.bar->hudIsShowingMenu()) return false;
  roles_.pause->pauseGame();
  return true;
}

// --- touches ----------------------------------------------------------------------------------

bool GameEngine::isCannonReady() const {
  // The launchers test must stay ahead of the spriteGift calls, which go through that pointer.
  return state == GAME_STATE_GIFT_READY && !isShowingTutorial && !isLevelEndCheckPending() && launchers &&
         launchers->spriteGift() && launchers->spriteGift()->getVisible() && !roles_.bar->hudIsShowingMenu();
}

void GameEngine::onProcessTouchDown(double x, double y, int tapCount) {
  if (state == GAME_STATE_INIT) return;
  if (isShowingTutorial) {
    // A touch steps the tutorial on by pausing the current step and asking for the next; one that
    // comes before it has started is consumed with no effect.
    if (isTutorialStarted) {
      pauseTutorial();
      continueTutorial();
    }
    return;
  }
  if (state != GAME_STATE_GIFT_READY) return;
  if (launchers->isTouchOnLauchers(x, y)) {
    // Between the end of a launch and its level-end check the cannon still holds the colour of
    // the launch that ended: it takes no hold until the check has loaded the next one.
    if (!isCannonReady()) return;
    if (services_.gameAudio) services_.gameAudio->playSpringPullSound();
    isHoldingDown = true;
    launchers->progressDrawPath(x, y);
  } else if (tapCount >= 2) {
    processTouchesTap(tapCount);
  }
}

void GameEngine::processTouchesTap(int /*tapCount*/) {}

void GameEngine::onProcessTouchMove(double x, double y) {
  if (isShowingTutorial) return;
  if (state == GAME_STATE_GIFT_READY && isHoldingDown) launchers->progressDrawPath(x, y);
}

void GameEngine::onProcessTouchUp(double /*x*/, double /*y*/) {
  if (isShowingTutorial) return;
  if (state != GAME_STATE_GIFT_READY) return;
  // Readiness is tested again on release, because the menu may have come up or the gift may have
  // gone since the hold was taken.
  if (isHoldingDown && isCannonReady()) {
    launchers->fireGift();
    launchers->hidePath();
    // fireMissTarget ends a launch of the level only from this state; without it the gift would
    // merely be deleted, with no level-end check and no next gift.
    state = GAME_STATE_GIFT_MOVING;
  }
  isHoldingDown = false;
}

// --- launches ---------------------------------------------------------------------------------

void GameEngine::onGiftFired() {
  // A roll of 1 to 10 out of 100 goes on, so about one shot in ten brings a parachute, after a
  // delay of 1, 2 or 3 seconds.
  if (services_.random.integer(1, 100) > 10) return;
  const auto delay = static_cast<double>(services_.random.integer(1, 3));
  std::erase_if(powerUpTimers_, [](const vnk::TimerHandle& t) { return !t || !t->isPending(); });
  powerUpTimers_.push_back(services_.timer.startTimer(
      delay, [this] { roles_.parachutes->createPowerUpArrows(1, adjust(100), adjust(-400), 15); }));
}

void GameEngine::onLaunchMade() {
  shootTimes -= 1;
  roles_.bar->updateShootTime(shootTimes);
}

void GameEngine::addBonusShootTime(int val, double x, double y) {
  // The launches are credited before the layer test, so without a layer only the floating label is
  // lost.
  shootTimes += val;
  roles_.bar->updateShootTime(shootTimes);
  if (!layer) return;
  // "+n" beside the launches icon, both rising and fading out over 1 s.
  cv::Framework& fw = services_.framework;
  auto label = cv::TextLabel::create(fw, "+" + std::to_string(val));
  label->setFont(kBonusLabelFont);
  label->setTextSize(adjust(kBonusLabelSize));
  label->setSize(adjust(50), adjust(25));
  label->setAlign(engine::TextBox::Align::Center, engine::TextBox::VAlign::Center);
  label->setColor(0, 0, 0, 1);
  label->setLoc(x - adjust(40), y);
  label->fixScale();
  label->setLayer(layer);
  auto icon = field_.sprite(gameFrames::kTrebbler, layer);
  icon->setLoc(x, y);
  icon->setScale(0.5, 0.5);
  const double rise = adjust(50);
  auto anim = cv::Animation::create(fw, {label, icon}, 1.0);
  std::vector<std::shared_ptr<cv::Animation>> parts;
  // The list spells out its element type because label and icon are pointers to different classes
  // and a plain braced list could not deduce one.
  for (const std::shared_ptr<engine::Prop>& target :
       std::initializer_list<std::shared_ptr<engine::Prop>>{label, icon}) {
    auto move = cv::Animation::create(fw, target, 1.0, engine::EaseType::Linear);
    move->moveLoc(0, -rise);
    auto fade = cv::Animation::create(fw, target, 1.0, engine::EaseType::Linear);
    fade->fadeOut();
    parts.push_back(move);
    parts.push_back(fade);
  }
  anim->parallel(parts);
  // The callback holds shared pointers to both props, which keeps them alive until the animation
  // ends and they are disposed.
  anim->play([label, icon](cv::Animation&, cv::PlayContext&) {
    label->dispose();
    icon->dispose();
  });
}

int GameEngine::getTrajectoryPointNumber() const {
  // The guide path shortens as levels rise: 50 points up to level 3, 48 at level 4, 16 at level
  // 20, then 5 from level 21 on.
  if (level <= 3) return 50;
  if (level <= 20) return 50 - 2 * (level - 3);
  return 5;
}

std::optional<int> GameEngine::getItemIdFromXTree() {
  std::vector<int> proposals;
  // Each tree proposes at most one id and duplicates are kept, so ids wanted by several trees come
  // up more often: of the proposals 2, 2 and 5, two entries in three are 2.
  for (const auto& t : trees)
    if (auto id = t->getHangTargetId()) proposals.push_back(*id);
  // With no proposals the draw below would have the range 0 to -1, so the cannon is told there is
  // no id.
  if (proposals.empty()) return std::nullopt;
  const int value =
      proposals[static_cast<std::size_t>(services_.random.integer(0, static_cast<std::int64_t>(proposals.size()) - 1))];
  createHangTargetSigns(value);
  return value;
}

void GameEngine::createHangTargetSigns(int value) {
  for (const auto& t : trees)
    if (t->getRemainHangTargets() > 0) t->createHangTargetSigns(value);
}

void GameEngine::deleteHangTargetSigns() {
  for (const auto& t : trees) t->deleteHangTargetSigns();
}

void GameEngine::onGiftCollideWithTarget(const std::shared_ptr<GiftRecord>& gift, HangTarget& target, double collideX,
                                         double collideY) {
  launchers->stopLoop();
  // A target already filled, or one without a tree, takes no further part: no score and no end of
  // launch.
  if (target.isHaveItem || !target.tree) return;
  target.tree->visibleHangTarget(target);
  // A gift of the wrong id makes the target visible but scores nothing, and its launch goes on.
  if (gift->giftId != target.hangTargetValue) return;
  if (services_.gameAudio) services_.gameAudio->playHitGiftSound();
  target.tree->collideWithTarget(target, collideX, collideY);
  // The gift is given a sixtieth of a second before deletion instead of being asked to go at once
  // within the contact callback.
  fireMissTarget(gift, 1.0 / 60.0);
  calcScore(1);
  // Keeps the place of the latest hit; after a clear, levelEndActions uses it for the big flash.
  bigFlashPos = target.body.position();
}

void GameEngine::onGiftCollideWithItem(const std::shared_ptr<GiftRecord>& /*gift*/, HangItem& item, double collideX,
                                       double collideY) {
  launchers->stopLoop();
  if (item.tree) item.tree->collideWithItem(item, collideX, collideY);
  // Hitting a hanging item costs a point, and the score may fall below zero. The launch is not
  // ended here.
  calcScore(-1);
}

void GameEngine::fireMissTarget(const std::shared_ptr<GiftRecord>& gift, double delay) {
  if (!gift || gift->isLaunchEnded) return;
  // Marked before anything else, so a second report for the same gift, say a hit followed by a
  // miss, cannot run the level-end check twice.
  gift->isLaunchEnded = true;
  launchers->stopLoop();
  if (state != GAME_STATE_GIFT_MOVING) {
    // No launch of the level in play ends here (the level has ended or been rebuilt since):
    // the gift only goes.
    launchers->deleteGift(gift, {}, delay);
    return;
  }
  deleteHangTargetSigns();
  state = GAME_STATE_GIFT_STOP;
  launchers->deleteGift(
      gift,
      [this] {
        // The state is ready again 0.1 s before the check, but isCannonReady refuses a hold while
        // levelEndCheck_ is pending, so nothing can be fired in between.
        state = GAME_STATE_GIFT_READY;
        levelEndCheck_ = flowTimer(0.1, [this] {
          levelEndCheck_.reset();
          checkLevelUp();
        });
      },
      delay);
}

// --- level end --------------------------------------------------------------------------------

void GameEngine::calcScore(int delta) {
  score += delta;
  roles_.bar->updateScoreText(score);
}

// Two points for each launch left: 3 unused launches add 6.
void GameEngine::bonusScoreLevelUp() { calcScore(2 * shootTimes); }

int GameEngine::getTotalHangTargets() const {
  int n = 0;
  for (const auto& t : trees) n += t->getTotalHangTargets();
  return n;
}

int GameEngine::getRemainHangTargets() const {
  int n = 0;
  for (const auto& t : trees) n += t->getRemainHangTargets();
  return n;
}

int GameEngine::getFilledHangTargets() const {
  int n = 0;
  for (const auto& t : trees) n += t->getFilledHangTargets();
  return n;
}

int GameEngine::getRankingStars() const {
  // Counts the targets filled now against levelData.shootTimes, the launches the level began with,
  // not counting bonuses.
  return getNumberStar(levelData.shootTimes, shootTimes, getFilledHangTargets());
}

void GameEngine::saveAuditData(int stars, int newScore) {
  audit.recordLevelResult(level, stars, newScore);
  services_.gameData.saveAudit(audit);
}

int GameEngine::leaderboardTotal() const {
  int total = 0;
  for (int n = 1; n <= audit.levelCount(); ++n) {
    const double s = audit.stars(n);
    if (s > 0) total += static_cast<int>(s);
  }
  return total;
}

LevelEndActions GameEngine::levelEndActions(bool cleared) {
  // Each action, and each of its delays, acts only while the level it ended is still the one in
  // play and still in the state it ended in.
  const GameState ended = cleared ? GAME_STATE_LEVEL_UP : GAME_STATE_GAMEOVER;
  // Captures the run number by value. Once a restart or level-up has raised levelRun_, a late
  // press on the old dialog finds a different number and does nothing.
  const auto stillEnded = [this, ended, run = levelRun_] { return state == ended && levelRun_ == run; };
  LevelEndActions a;
  a.menuFunc = [this, stillEnded] {
    if (!stillEnded()) return;
    roles_.bar->hudHide();
    roles_.bar->hudCreateHUD();
  };
  // Copied now, because bigFlashPos moves with later hits; a lost level flashes at the origin.
  const engine::Vec2 flashAt = cleared ? bigFlashPos : engine::Vec2{0, 0};
  a.retryFunc = [this, flashAt, cleared, stillEnded] {
    if (!stillEnded()) return;
    // The retry takes 1.3 s in all: 0.3 s to the flash and sound, then 1 s to the rebuild. The
    // state is tested again at each step, as the level may have been left in between.
    flowTimer(0.3, [this, flashAt, cleared, stillEnded] {
      if (!stillEnded()) return;
      roles_.effects->createBigFlash(flashAt.x, flashAt.y);
      if (services_.gameAudio) services_.gameAudio->playLevelUpSound();
      // restartLevel starts the parachute loop again; after a lost level gameover has already
      // stopped it.
      if (cleared) roles_.parachutes->powerUpStopLoop();
      flowTimer(1.0, [this, stillEnded] {
        if (stillEnded()) restartLevel();
      });
    });
  };
  // nextLevelFunc is left unset after a lost level.
  if (cleared) {
    a.nextLevelFunc = [this, flashAt, stillEnded] {
      if (!stillEnded()) return;
      flowTimer(0.3, [this, flashAt, stillEnded] {
        if (!stillEnded()) return;
        roles_.effects->createBigFlash(flashAt.x, flashAt.y);
        if (services_.gameAudio) services_.gameAudio->playLevelUpSound();
        flowTimer(1.0, [this, stillEnded] {
          if (stillEnded()) levelUp();
        });
      });
    };
  }
  return a;
}

void GameEngine::checkLevelUp() {
  if (state != GAME_STATE_GIFT_READY) return;
  // Tested before the launches left, so filling the last target with the last launch clears the
  // level instead of losing it.
  if (getRemainHangTargets() == 0) {
    state = GAME_STATE_LEVEL_UP;
    if (services_.musicManager) services_.musicManager->stop();
    // Must come before the save and the request, which both take the final score. The stars are
    // unaffected, since the bonus changes score and not shootTimes.
    bonusScoreLevelUp();
    const int stars = getRankingStars();
    saveAuditData(stars, score);
    // Follows the save, because the total is summed from the audit and must include the stars just
    // won.
    roles_.scores->submitScore(leaderboardTotal());
    LevelClearedRequest request;
    request.score = score;
    request.stars = stars;
    request.isEndGame = level == kLastLevel;
    request.actions = levelEndActions(true);
    // As a flow timer, this opening is cancelled if the level is left within the quarter second.
    flowTimer(0.25, [this, request] { (void)roles_.dialogs->openLevelClearedDialog(request); });
    roles_.scores->showLevelUpAds();
  } else if (shootTimes <= 0) {
    gameover();
  } else {
    launchers->reloadGift();
  }
}

void GameEngine::gameover() {
  roles_.parachutes->powerUpStopLoop();
  if (services_.musicManager) services_.musicManager->stop();
  // Set before the dialog opens, since its actions work only while the state is
  // GAME_STATE_GAMEOVER. The audit is not written for a lost level.
  state = GAME_STATE_GAMEOVER;
  flowTimer(0.5, [this] {
    if (services_.gameAudio) services_.gameAudio->playGameoverSound();
  });
  GameOverRequest request;
  request.actions = levelEndActions(false);
  (void)roles_.dialogs->openGameOverDialog(request);
  roles_.scores->showGameOverAds();
}

}  // namespace game
