#pragma once
// The first-play tutorial: four steps over the play field, each darkening the view except a light
// circle over one object, with a sentence about it, an arrow pointing at it and a tap-to-continue
// icon. The engine moves it on at every touch-down (wait, then start) and ends it once start
// answers false. It draws on the game scene's control layer with the "tutorial" atlas.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "game/engine/GameEngineServices.h"
#include "game/tutorial/SpotlightMask.h"
#include "game/tutorial/TutorialLayout.h"
#include "vnk/list/VNKList.h"
#include "vnk/timer/VNKTimer.h"

namespace cv {
class Animation;
struct Font;
class Framework;
class Layer;
class Sprite;
class TextLabel;
}  // namespace cv

namespace vnk {
class VNK;
}

namespace game {

class AtlasSets;

inline constexpr const char* TUT_FONT = "fonts/arial-rounded.ttf";
inline constexpr const char* TUT_TEXT_STEP_1 = "Touch cannon and drag to shoot.";
inline constexpr const char* TUT_TEXT_STEP_2 = "Shoot the gifts to the targets.";
inline constexpr const char* TUT_TEXT_STEP_3 = "This is the wind speed and direction.";
inline constexpr const char* TUT_TEXT_STEP_4 = "These are the shots you have left.";

// A light circle shown: its centre, its scale and its side before the scale.
struct TutLight {
  engine::Vec2 pos;
  double scale = 1;
  double size = 0;
};

// One step of the tutorial.
struct TutStep {
  std::string text;
  double fontSize = 20;
  double textSizeX = 600, textSizeY = 200;
  std::optional<TutPlacement> params;
  std::optional<engine::Vec2> lightPos;
  double lightScale = 0.5;
  std::optional<engine::Vec2> continueHandPos;
  double delay = 0.25;
  bool isAllowTouch = false;
  std::optional<engine::Vec2> textPos;
  std::vector<engine::Vec2> dataPointLights;
  std::optional<engine::Vec2> handPos;
  std::optional<std::array<engine::Vec2, 2>> slideHand;  // from, to
  bool isSuspended = false;
};

class Tut {
public:
  static constexpr int STEP_INIT = 0;
  static constexpr int kTextPriority = 1050;
  static constexpr int kIconPriority = 1049;
  static constexpr int kSheetPriority = 1030;

  struct Services {
    cv::Framework& framework;
    const AtlasSets& atlas;
    const vnk::VNK& profile;
    vnk::VNKTimer& timer;
    // Breaking within words or at spaces, as the interface language asks.
    engine::TextBox::WordBreak wordBreak = engine::TextBox::WordBreak::Word;
  };

  explicit Tut(Services services);
  ~Tut();
  Tut(const Tut&) = delete;
  Tut& operator=(const Tut&) = delete;

  // Readies ahead what the first step would otherwise make in the frame that shows it: the font
  // of the texts at their size (its glyphs rasterised) and the circle picture of the lights,
  // held and decoded on a worker. Harmless when repeated; dropPrepared lets them go.
  void prepare();
  void dropPrepared();
  // The glyph pages of the texts' font as prepare() readied it (none before).
  std::vector<std::shared_ptr<engine::Texture>> preparedGlyphPages() const;
  // Takes the layers and the places of the objects; builds the steps of the part. Nothing shows.
  void init(std::shared_ptr<cv::Layer> layer, std::shared_ptr<cv::Layer> tutLayer, int partId,
            const TutorialPlaces& params, std::shared_ptr<cv::Layer> gameLayer);
  // False once every step has been shown; otherwise shows the next step when waiting.
  bool start();
  // Takes the current step's visuals away; the next start shows the next step.
  void wait();
  // Takes every visual away.
  void destroy(bool isRemoveLayer = false);

  void showTutForCurrentStep();
  void nextStep();
  int getCurrentStep() const { return step; }
  bool isMaxStep() const { return step == maxStep; }
  // After a suspension (nothing in the game suspends): the next step shows, or the current one
  // again; either way the tutorial is neither waiting nor suspended.
  void resumeNextTut();
  void resumeTut();
  bool isStep1() const { return step == 1; }
  bool isStep2() const { return step == 2; }
  bool isStep3() const { return step == 3; }
  bool isStep4() const { return step == 4; }
  void clearPiecePointLight();
  void createBg();
  std::shared_ptr<TutLight> createPointLight(double posX, double posY);
  void createArrow(double arrPosX, double arrPosY, double arrRot);
  void createHandContinue(double handPosX, double handPosY);
  void createHand(double handPosX, double handPosY, bool isAnimated);
  void createSlideHand(double slideHandX, double slideHandY, double slideHandDesX, double slideHandDesY);
  // False while the current step's delay has not yet passed.
  bool isValidTouch(double x, double y) const;
  bool isTouchInPiecePointLight(const TutLight& light, double x, double y) const;

  const TutClassValues& classValues() const { return values_; }

  std::shared_ptr<cv::Layer> boardLayer, layer, gameLayer;
  int step = STEP_INIT;
  int maxStep = 0;
  bool waiting = true;
  std::vector<TutStep> info;
  vnk::VNKList<std::shared_ptr<TutLight>> pointLights;
  // The darkening sheet (one sheet does the work of the dark sheet and its veil).
  std::shared_ptr<SpotlightMask> darkBg;
  std::shared_ptr<cv::TextLabel> text;
  std::shared_ptr<cv::Sprite> arrow, hand, continueHand;
  int partId = 1;
  bool isSuspended = false;

private:
  void initPart1(const TutorialPlaces& params);
  // The path of the circle picture for the view class.
  std::string circlePath() const;
  TutStep baseStep(const std::string& sentence) const;
  void refreshLights();
  TutStep* current();

  Services s_;
  TutClassValues values_;
  std::shared_ptr<cv::Animation> handAnim_;
  vnk::TimerHandle delayTimer_;
  // What prepare() readied, held so that the caches keep it.
  std::shared_ptr<cv::Font> font_;
  std::shared_ptr<engine::Texture> circle_;
};

}  // namespace game
