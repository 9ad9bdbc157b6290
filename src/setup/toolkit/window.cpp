/*
 * Keeps the tree of windows and the one focus pointer they share. Messages go down through the
 * children, oldest first, until one takes them, while points are looked up from the newest child
 * back. Closing only marks a window; its parent deletes it after the message has gone round.
 */
#include "setup/toolkit/window.h"

#include <algorithm>

#include "setup/toolkit/screen.h"

namespace {
TWindow* focus = nullptr;
}  // namespace

TWindow::TWindow(std::string caption) : caption_(std::move(caption)) {
  if (focus == nullptr) focus = this;
}

TWindow::TWindow(TWindow* parent, std::string caption, int x, int y, int width, int height)
    : caption_(std::move(caption)), parent_(parent), x_(x), y_(y), width_(width), height_(height), bounded_(true) {
  if (focus == nullptr) focus = this;
}

TWindow::~TWindow() {
  // Children go first, while this window is still whole; one that holds the focus clears it in its
  // own destructor.
  children_.clear();
  if (focus == this) focus = nullptr;
}

TWindow* TWindow::Focus() { return focus; }

void TWindow::TakeFocus() { focus = this; }

void TWindow::DropFocus() { focus = nullptr; }

void TWindow::SetDefaultBounds() {
  x_ = 0;
  y_ = 0;
  width_ = bgi::kScreenWidth;
  height_ = bgi::kScreenHeight;
}

void TWindow::Paint() {
  bgi::Graphics& g = Screen();
  g.SetFillPattern(kWindowPattern, bgi::kWhite);
  g.Bar(Left(), Top(), Left() + width_ - 1, Top() + height_ - 1);
  g.SetColor(bgi::kGreen);
  g.Rectangle(Left(), Top(), Left() + width_ - 1, Top() + height_ - 1);
}

std::optional<TMessageData> TWindow::HandleMessage(const TMessageData& message) {
  std::optional<TMessageData> untaken = message;
  // Each child gets the original message, not an earlier child's answer; indexing stays valid if a
  // handler adds a child.
  for (std::size_t i = 0; i < children_.size() && untaken; ++i) untaken = children_[i]->HandleMessage(message);
  DeleteClosedChildren();
  return untaken;
}

TWindow* TWindow::ControlAt(int x, int y) {
  // The window opened last lies on top.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if (!(*it)->Contains(x, y)) continue;
    // A child that covers the point but finds no control there lets the search go on beneath it.
    if (TWindow* found = (*it)->ControlAt(x, y)) return found;
  }
  return nullptr;
}

bool TWindow::Click(int, int) { return false; }

bool TWindow::Contains(int x, int y) const {
  return x >= Left() && y >= Top() && x < Left() + width_ && y < Top() + height_;
}

void TWindow::DeleteClosedChildren() {
  for (auto it = children_.begin(); it != children_.end();) {
    if (!(*it)->closing_) {
      ++it;
      continue;
    }
    // Taken out of the list before the hook runs, so ChildClosed sees the children without it;
    // destroyed at the end of this pass.
    std::unique_ptr<TWindow> closed = std::move(*it);
    it = children_.erase(it);
    ChildClosed(*closed);
  }
}

void TWindow::ChildClosed(TWindow&) {}

void TWindow::Show() {
  if (!bounded_) SetDefaultBounds();
  dirty_ = true;
  Paint();
  for (auto& child : children_) child->Show();
}

void TWindow::Redraw() {
  dirty_ = true;
  Paint();
  for (auto& child : children_) child->Redraw();
}

void TWindow::MoveFocus(TWindow& next) {
  TWindow* previous = focus;
  // The focus moves before any painting, so that both repaints see the new state.
  next.TakeFocus();
  if (previous != nullptr && previous != &next) previous->Redraw();
  next.Redraw();
}

int TWindow::Left() const { return parent_ != nullptr ? parent_->Left() + x_ : x_; }

int TWindow::Top() const { return parent_ != nullptr ? parent_->Top() + y_ : y_; }

int TWindow::IndexOf(const TWindow* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}
