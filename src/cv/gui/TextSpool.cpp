/*
 * Cuts a label's plain text into pages and types each page out through a coroutine. setText keeps
 * the text and starts the first page, layoutPage measures how much of the rest fits, and show
 * writes the revealed prefix. The label serves as both ruler and output: layoutPage leaves the
 * whole rest in it, so a reveal has to follow at once.
 */
#include "cv/gui/TextSpool.h"

#include <algorithm>

#include "cv/display/TextLabel.h"
#include "engine/action/ActionTree.h"
#include "engine/action/Coroutine.h"
#include "engine/gfx/TextBox.h"

namespace cv {

namespace {

constexpr double kStep = 1.0 / 60.0;

std::string utf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+00E9 becomes 0xC3 0xA9: the bits above the low six go in the lead byte, the low six in
      // the next.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Colour tags written as text ("<<" is a literal "<") must not be cut in half by a page.
std::string escaped(std::u32string_view s) {
  std::string out;
  for (char c : utf8(s)) {
    out += c;
    if (c == '<') out += '<';
  }
  return out;
}

}  // namespace

TextSpool::TextSpool(TextLabel& label, engine::ActionTree& actions) : label_(&label), actions_(&actions) {}

// The running coroutine captures this, so it must be stopped before the spool is gone.
TextSpool::~TextSpool() { stop(); }

void TextSpool::setText(const std::string& text) {
  stop();
  label_->setText(text);
  // Read back from the label after it has parsed the tags, so page positions count plain
  // characters.
  text_ = label_->textBox().plainText();
  pageStart_ = 0;
  layoutPage();
  reveal(0);
}

void TextSpool::layoutPage() {
  std::u32string_view rest = std::u32string_view(text_).substr(std::min(pageStart_, text_.size()));
  label_->setText(escaped(rest));
  int length = 0;
  // charIndex counts from 0, so a highest index of 41 makes a page of 42 characters.
  for (const auto& g : label_->textBox().layout()) length = std::max(length, g.charIndex + 1);
  // A page always takes at least one character, so paging ends even in a tiny label.
  pageLength_ = rest.empty() ? 0 : std::max(1, length);
}

void TextSpool::show() {
  std::u32string_view rest = std::u32string_view(text_).substr(std::min(pageStart_, text_.size()));
  label_->setText(escaped(rest.substr(0, static_cast<std::size_t>(shown_))));
}

void TextSpool::reveal(int count) {
  shown_ = std::clamp(count, 0, pageLength_);
  show();
}

void TextSpool::spool() {
  if (isBusy() || static_cast<int>(shown_) >= pageLength_) return;
  auto ticker = engine::Coroutine::create([this] {
    int before = static_cast<int>(shown_);
    // Adds 30 / 60 = 0.5 character a step; shown_ keeps the fraction, and the label is rewritten
    // only when the whole part grows, here every second step.
    shown_ = std::min<double>(pageLength_, shown_ + CHARS_PER_SECOND * kStep);
    if (static_cast<int>(shown_) != before) show();
    return static_cast<int>(shown_) >= pageLength_;
  });
  ticker->attach(actions_->root());
  ticker_ = ticker;
}

void TextSpool::stop() {
  if (auto t = ticker_.lock()) t->stop();
  ticker_.reset();
}

void TextSpool::revealAll() {
  stop();
  reveal(pageLength_);
}

bool TextSpool::nextPage() {
  if (!more()) return false;
  stop();
  // Must come before layoutPage, which replaces pageLength_ with the new page's length.
  pageStart_ += static_cast<std::size_t>(pageLength_);
  layoutPage();
  reveal(0);
  return true;
}

bool TextSpool::more() const { return pageStart_ + static_cast<std::size_t>(pageLength_) < text_.size(); }

bool TextSpool::isBusy() const {
  auto t = ticker_.lock();
  return t && !t->isDone();
}

}  // namespace cv
