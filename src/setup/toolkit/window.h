#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "setup/toolkit/message.h"

// The base of every dialog and control: a rectangle on the screen with children it owns.
// A child's position is relative to its parent's.
class TWindow {
 public:
  // A top window; it covers the whole screen once shown.
  explicit TWindow(std::string caption);
  TWindow(TWindow* parent, std::string caption, int x, int y, int width, int height);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  virtual void TakeFocus();
  virtual void DropFocus();
  virtual void SetDefaultBounds();
  virtual void Paint();
  // Answers the message when nobody took it, nothing when it was taken.
  virtual std::optional<TMessageData> HandleMessage(const TMessageData& message);
  // The control under a point of the screen that a click would reach.
  virtual TWindow* ControlAt(int x, int y);
  // A click on this control: selects what lies under the point; true when the
  // click then presses Enter, as on a button or a list entry.
  virtual bool Click(int x, int y);
  bool Contains(int x, int y) const;

  void Show();
  void Redraw();

  static TWindow* Focus();
  bool HasFocus() const { return Focus() == this; }
  // Moves the focus to `next` and repaints the window that had it.
  static void MoveFocus(TWindow& next);

  const std::string& Caption() const { return caption_; }
  int Left() const;  // screen coordinates
  int Top() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  TWindow& Child(int index) const { return *children_[index]; }
  int IndexOf(const TWindow* child) const;

  // Asks the parent to delete this window once the message being handled is done.
  void Close() { closing_ = true; }

 protected:
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
    T& ref = *child;
    children_.push_back(std::move(child));
    return ref;
  }
  // Called before a closed child is deleted.
  virtual void ChildClosed(TWindow& child);

  bool dirty_ = true;  // for controls that repaint only when changed

 private:
  void DeleteClosedChildren();

  std::string caption_;
  TWindow* parent_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool bounded_ = false;
  bool closing_ = false;
  std::vector<std::unique_ptr<TWindow>> children_;
};
