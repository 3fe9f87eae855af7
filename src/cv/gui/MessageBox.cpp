/*
 * Runs a message through its life: pop in, reveal page by page, pop out. phase_ goes from Hidden
 * through PoppingIn, Shown and PoppingOut back to Hidden, and decides which calls and touches take
 * effect. The two pop animations are built once with the children and replayed, and their end
 * callbacks advance the phase and send the events. The text itself is paged and revealed by the
 * spool, which works on the label, so the label must be laid out before the text is set.
 */
#include "cv/gui/MessageBox.h"

#include "cv/core/Framework.h"
#include "cv/display/Animation.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/StyleValue.h"
#include "cv/gui/TextSpool.h"

namespace cv {

MessageBox::MessageBox(Framework& framework) : Panel(framework) { themeName_ = "MessageBox"; }

MessageBox::~MessageBox() {
  // Both animations are null if the children were never created.
  if (popIn_) popIn_->stop();
  if (popOut_) popOut_->stop();
}

std::shared_ptr<MessageBox> MessageBox::create(Framework& framework, const MessageBoxDef& def) {
  return make<MessageBox>(framework, def);
}

void MessageBox::init(const MessageBoxDef& def) {
  Panel::init(def);
  if (!def.text.empty()) setText(def.text);
  if (def.onMessageShow) setOnMessageShow(def.onMessageShow);
  if (def.onMessageEnd) setOnMessageEnd(def.onMessageEnd);
  if (def.onMessageHide) setOnMessageHide(def.onMessageHide);
}

void MessageBox::createChildren() {
  Panel::createChildren();
  label_ = TextLabel::create(framework());
  label_->setWordBreak(engine::TextBox::WordBreak::Char);
  addChild(label_);
  // The spool is built on the label, so the label has to exist first; as the later member it is
  // also destroyed first.
  spool_ = std::make_unique<TextSpool>(*label_, framework().actions());
  setColor(0, 0, 0, 0);
  setVisible(false);

  // The pop-in states its start values, so it begins small and clear whatever the last pop left;
  // the pop-out gives only its end values.
  auto fade = [this](bool in) {
    auto scale = Animation::create(framework(), Animation::Targets{self()}, POP_SECONDS);
    auto colour = Animation::create(framework(), Animation::Targets{self()}, POP_SECONDS);
    if (in) {
      scale->setScl(0.8, 0.8, 1).seekScl(1, 1, 1);
      colour->setColor(0, 0, 0, 0).seekColor(1, 1, 1, 1);
    } else {
      scale->seekScl(0.8, 0.8, 1);
      colour->seekColor(0, 0, 0, 0);
    }
    auto both = Animation::create(framework(), Animation::Targets{self()}, POP_SECONDS);
    both->parallel({scale, colour});
    return both;
  };
  popIn_ = fade(true);
  popOut_ = fade(false);
}

void MessageBox::updateDisplay() {
  Panel::updateDisplay();
  auto [left, top, right, bottom] = StyleValue::padding(getStyle("textPadding"));
  // A box 100 wide with 10 of padding on each side gives a label 80 wide centred at 50. Padding
  // larger than the box gives 0, not a negative size.
  const double w = std::max(0.0, getWidth() - left - right), h = std::max(0.0, getHeight() - top - bottom);
  label_->setSize(w, h);
  label_->setPos(left + w / 2, top + h / 2);
  label_->setColor(StyleValue::color(getStyle("textColor")));
  if (Value size = getStyle("textSize"); size.isNumber()) label_->setTextSize(size.asNumber());
  if (Value font = getStyle("font"); font.isString()) label_->setFont(Theme::fontPath(font.asString()));
}

// With the pivot at (0, 0), a 200 by 100 box at (300, 200) gets pivot (100, 50) and location (400,
// 250). A repeated call at the same size changes nothing.
void MessageBox::centrePivot() {
  // The pop-in scales about the box's centre; moving the pivot there keeps the box in place.
  const engine::Vec2 piv = getPiv(), centre{getWidth() / 2, getHeight() / 2};
  const engine::Vec2 loc = getLoc();
  setPiv(centre.x, centre.y);
  setLoc(loc.x + centre.x - piv.x, loc.y + centre.y - piv.y);
}

void MessageBox::show() {
  if (phase_ == Phase::PoppingOut) popOut_->stop();
  setVisible(true);
  validateDisplay();  // the label's size decides the pages
  centrePivot();
  // Hands the same text to the spool again, now that the label has its size, so that paging starts
  // over.
  setText(text_);
  phase_ = Phase::PoppingIn;
  // The callback holds the box weakly, so it does nothing once the box is gone.
  std::weak_ptr<MessageBox> weak = std::static_pointer_cast<MessageBox>(self());
  popIn_->stop();
  popIn_->play([weak](Animation&, PlayContext&) {
    auto box = weak.lock();
    if (!box) return;
    // Set before the event, so a listener that calls hide() is not turned away by its phase check.
    box->phase_ = Phase::Shown;
    box->spool();
    box->dispatchEvent(Event::MESSAGE_SHOW);
  });
}

void MessageBox::hide() {
  if (phase_ != Phase::Shown) return;
  phase_ = Phase::PoppingOut;
  spool_->stop();
  std::weak_ptr<MessageBox> weak = std::static_pointer_cast<MessageBox>(self());
  popOut_->play([weak](Animation&, PlayContext&) {
    auto box = weak.lock();
    if (!box) return;
    // The box is fully hidden before the event goes out, so a listener may call show() again.
    box->phase_ = Phase::Hidden;
    box->setVisible(false);
    box->dispatchEvent(Event::MESSAGE_HIDE);
  });
}

void MessageBox::setText(const std::string& text) {
  text_ = text;
  spool_->setText(text);
}

// Stored as a style; updateDisplay is what passes it on to the label.
void MessageBox::setTextColor(double r, double g, double b, double a) {
  setStyle(STATE_NORMAL, "textColor", Value::list({r, g, b, a}));
}

void MessageBox::setTextSize(double points) { setStyle(STATE_NORMAL, "textSize", points); }

void MessageBox::spool() { spool_->spool(); }

// Only turns the page; revealing it takes a call to spool(), as the touch handler does.
void MessageBox::nextPage() { (void)spool_->nextPage(); }

bool MessageBox::more() const { return spool_->more(); }

bool MessageBox::isBusy() const { return spool_->isBusy(); }

void MessageBox::enterMessageEnd() {
  dispatchEvent(Event::MESSAGE_END);
  // If a listener has already called hide(), the phase has moved on and this call returns at once.
  hide();
}

void MessageBox::touchDownHandler(Event&) {
  // A touch while the box pops in is taken like one on the shown box: nothing is being revealed
  // yet, so it turns to the next page, or ends the message (the hide that follows is ignored
  // during the pop-in, and the box comes in showing its page). A box popping out or hidden
  // takes none.
  if (phase_ == Phase::Hidden || phase_ == Phase::PoppingOut) return;
  // For two pages, touches made during each reveal go: finish page one, turn to page two, finish
  // page two, end the message.
  if (isBusy()) {
    spool_->revealAll();
  } else if (more()) {
    nextPage();
    spool();
  } else {
    enterMessageEnd();
  }
}

namespace {
const SetterTable<MessageBox>& messageBoxSetters() {
  static const SetterTable<MessageBox> table = [] {
    SetterTable<MessageBox> t;
    t.add("setText", [](MessageBox& m, std::span<const Value> a) { m.setText(argAt(a, 0).asString()); });
    return t;
  }();
  return table;
}
}  // namespace

bool MessageBox::callSetter(const std::string& name, std::span<const Value> args) {
  return messageBoxSetters().call(*this, name, args) || Panel::callSetter(name, args);
}

}  // namespace cv
