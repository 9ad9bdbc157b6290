/*
 * Checks how components live in a tree: depth order, repaint requests, packet delivery, ownership,
 * fitting, copying, contour search and the reports for misuse. Most tests build a small tree, act
 * on it and compare what was recorded. RecordingRoot collects the rectangles it is asked to
 * repaint, and the handlers append to one Log that the tests share, so a test that reads either
 * clears away earlier entries first where there can be some.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/report_capture.h"
#include "kernel/collision_detector.h"
#include "kernel/game_decorator.h"
#include "kernel/game_group.h"
#include "kernel/game_object_factory.h"
#include "kernel/stage_fixture.h"
#include "kernel/still_view_with_contour.h"
#include "platform/scan_codes.h"

namespace {

using stage::Log;
using stage::Probe;
using stage::RecordingRoot;

// Moves by each step in turn while it handles one timer packet.
class Jumper : public Probe {
 public:
  // The timer mask is what lets a group's packet reach OnTimer; the steps run inside the handling
  // of a single packet, which is what the repaint tests rely on.
  Jumper(const Rect& rect, std::vector<Point> steps) : Probe("jumper", rect, kTimerKind), steps_(std::move(steps)) {}
  void OnTimer(TimerEvent*) override {
    for (Point d : steps_) {
      MoveBy(d);
    }
  }

 private:
  std::vector<Point> steps_;
};

// A group that logs its own command handler.
class LoggingGroup : public GameGroup {
 public:
  // The mask marks the group itself as interested in commands, apart from whatever its children
  // want.
  explicit LoggingGroup(const Rect& rect) : GameGroup(rect) { mask_ = kCommandKind; }
  void OnCommand(CommandEvent*) override { Log().push_back("group:command"); }
};

// A decorator that logs the commands it handles itself.
class LoggingSkin : public GameDecorator {
 public:
  explicit LoggingSkin(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kCommandKind); }
  void OnCommand(CommandEvent*) override { Log().push_back("skin:command"); }
  // Keeps the type when a tree is copied; the group copy test casts the copied child back to
  // LoggingSkin.
  Object* Clone() const override { return new LoggingSkin(*this); }
};

Rect RectOf(const GameComponent& c) { return c.PeekRect(); }

TEST(DepthOrder, ChildrenSortByDepthThenHeightThenArrival) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> added;  // (z, y)
    std::vector<int> order;                          // indices of `added`, front first
  };
  const Case cases[] = {
      {"equal z and y keep arrival", {{0, 5}, {0, 5}, {0, 5}}, {0, 1, 2}},
      {"higher y first at equal z", {{0, 5}, {0, 30}, {0, 10}}, {1, 2, 0}},
      {"smaller z first whatever y", {{2, 0}, {1, 90}, {0, 5}}, {2, 1, 0}},
      {"mixed", {{1, 10}, {0, 10}, {1, 20}, {0, 10}}, {1, 3, 2, 0}},
  };
  for (const Case& c : cases) {
    RecordingRoot root;
    std::vector<GameComponent*> views;
    for (auto [z, y] : c.added) {
      auto* v = new GameView(Rect{0, y, 5, y + 5});
      // The depth is set before Add and Sort is never called here, so the order found below is the
      // one that Add alone produces.
      v->SetZ(z);
      views.push_back(root.Add(v));
    }
    std::vector<int> order;
    for (GameComponent* child = root.Front(); !IsNil(child); child = root.After(*child)) {
      // Turns the pointer back into its place in the order of adding, which is what the table
      // lists.
      order.push_back(static_cast<int>(std::find(views.begin(), views.end(), child) - views.begin()));
    }
    EXPECT_EQ(order, c.order) << c.name;
  }
}

TEST(DepthOrder, SortRestoresOrderAfterMovesAndKeepsEqualsStable) {
  RecordingRoot root;
  GameComponent* a = root.Add(new GameView(Rect{0, 50, 5, 55}));
  GameComponent* b = root.Add(new GameView(Rect{0, 40, 5, 45}));
  GameComponent* c = root.Add(new GameView(Rect{0, 40, 5, 45}));
  // At y = 0 the first child now belongs behind the two at y = 40. Those two are equal in z and y,
  // so Sort has to leave b before c, as they arrived.
  a->MoveTo({0, 0});
  root.Sort();
  EXPECT_EQ(root.Front(), b);
  EXPECT_EQ(root.After(*b), c);
  EXPECT_EQ(root.Back(), a);
}

TEST(UpdateBracket, MovesRepaintStartOnceAndEndOnce) {
  // The expected rectangles are the place before the first step and the place after the last one.
  // Steps (1, 2) and (2, 5) add up to (3, 7), so (10, 10) becomes (13, 17) and the stop at (11,
  // 12) is not repainted. A step of zero leaves both places equal and asks for nothing.
  struct Case {
    const char* name;
    std::vector<Point> steps;
    std::vector<Rect> invalidated;
  };
  const Case cases[] = {
      {"two moves", {{1, 2}, {2, 5}}, {{10, 10, 20, 20}, {13, 17, 23, 27}}},
      {"three moves", {{1, 0}, {1, 0}, {1, 0}}, {{10, 10, 20, 20}, {13, 10, 23, 20}}},
      {"one move", {{-4, 0}}, {{10, 10, 20, 20}, {6, 10, 16, 20}}},
      {"no move", {}, {}},
      {"zero move", {{0, 0}}, {}},
  };
  for (const Case& c : cases) {
    RecordingRoot root;
    root.Add(new Jumper({10, 10, 20, 20}, c.steps));
    // Adding the child already asked for a repaint of its area; that entry must not count.
    root.invalidated.clear();
    TimerPkt tick(1);
    root.Handle(tick);
    EXPECT_EQ(root.invalidated, c.invalidated) << c.name;
  }
}

TEST(UpdateBracket, AddAndRemoveRepaintTheChildsArea) {
  RecordingRoot root;
  GameComponent* shown = root.Add(new GameView(Rect{1, 2, 4, 6}));
  auto* hidden = new GameView(Rect{7, 7, 9, 9});
  // Hidden before it is added, so its area must be missing from the repaints and it must not
  // become Displayed.
  hidden->SetState(GameComponent::Shown, false);
  root.Add(hidden);
  EXPECT_EQ(root.invalidated, (std::vector<Rect>{{1, 2, 4, 6}}));
  EXPECT_TRUE(shown->TestState(GameComponent::Displayed));
  EXPECT_FALSE(hidden->TestState(GameComponent::Displayed));

  root.invalidated.clear();
  // Remove hands the component back to the caller, who must delete it. It stays Shown, being
  // willing to appear, but loses Displayed and its owner.
  std::unique_ptr<GameComponent> removed(root.Remove(shown));
  EXPECT_EQ(root.invalidated, (std::vector<Rect>{{1, 2, 4, 6}}));
  EXPECT_TRUE(removed->TestState(GameComponent::Shown));
  EXPECT_FALSE(removed->TestState(GameComponent::Displayed));
  EXPECT_TRUE(IsNil(removed->PeekOwner()));
}

TEST(UpdateBracket, ForcedRepaintAndNestedGroupsReportInRootCoordinates) {
  RecordingRoot root;
  auto* group = new GameGroup(Rect{100, 50, 200, 150});
  root.Add(group);
  GameComponent* view = group->Add(new GameView(Rect{5, 6, 15, 16}));
  root.invalidated.clear();
  // Setting Displayed requests a repaint without any move. The view's rectangle is reported after
  // adding the group's corner: (5, 6) + (100, 50) = (105, 56).
  view->SetState(GameComponent::Displayed, true);
  EXPECT_EQ(root.invalidated, (std::vector<Rect>{{105, 56, 115, 66}}));
  EXPECT_EQ(view->PeekAbsolutePosition(), (Point{105, 56}));
  EXPECT_EQ(view->AbsoluteToLocal({110, 60}), (Point{5, 4}));
}

TEST(GroupHandle, ChildrenFirstThenOwnHandlerSkippingSuspendedAndUninterested) {
  // The log outlives a single test, so it is emptied before use.
  Log().clear();
  LoggingGroup group({0, 0, 100, 100});
  group.Add(new Probe("a", {0, 90, 5, 95}, kCommandKind));
  group.Add(new Probe("deaf", {0, 80, 5, 85}, kTimerKind));
  GameComponent* asleep = group.Add(new Probe("asleep", {0, 70, 5, 75}, kCommandKind));
  group.Add(new Probe("b", {0, 60, 5, 65}, kCommandKind));
  // This probe has the right mask and is left out only because it is suspended, whereas \"deaf\"
  // is awake but wants timer packets.
  asleep->SetState(GameComponent::Suspended, true);
  constexpr int32_t kUnknownCommand = 5;
  CommandPkt command(kUnknownCommand, 0);
  group.Handle(command);
  EXPECT_EQ(Log(), (std::vector<std::string>{"a:command5", "b:command5", "group:command"}));
}

TEST(GroupHandle, DecoratorHandsInnerChainFirstAndIsTheUtmostSkinOnceAdded) {
  Log().clear();
  RecordingRoot root;
  auto* core = new Probe("core", {0, 0, 5, 5}, kCommandKind);
  auto* skin = new LoggingSkin(core);
  root.Add(skin);
  EXPECT_EQ(core->PeekUtmostSkin(), skin);
  EXPECT_EQ(skin->PeekCore(), core);
  // The root holds the outermost skin as its child, and the core is reached through it. The core
  // therefore handles the command first and the skin after it.
  EXPECT_EQ(root.Front(), skin);
  EXPECT_EQ(skin->PeekMask(), kCommandKind);
  CommandPkt command(MessageCode::Damage, 0);
  Deliver(root, command);
  EXPECT_EQ(Log(), (std::vector<std::string>{"core:command9", "skin:command"}));
}

TEST(GroupAdd, RefusesNilAndOwnedComponentsAndDestroysOnlyItsOwn) {
  RecordingRoot root;
  RecordingRoot other;
  GameComponent* view = root.Add(new GameView(Rect{0, 0, 1, 1}));
  EXPECT_TRUE(IsNil(root.Add(NilComponent())));
  // A component that has an owner is refused and stays where it is; it must be removed from its
  // first group before another can take it.
  EXPECT_TRUE(IsNil(other.Add(view)));
  EXPECT_EQ(root.CountChildren(), 1);
  EXPECT_EQ(other.CountChildren(), 0);
  // Refused without deleting, so the view can still be used on the next line. After the successful
  // Destroy the pointer is dead and only the count may be asked.
  EXPECT_FALSE(other.Destroy(view));
  EXPECT_EQ(view->PeekOwner(), &root);
  EXPECT_TRUE(root.Destroy(view));
  EXPECT_EQ(root.CountChildren(), 0);
}

TEST(Fit, GroupFollowsAChildThatMovedOutWithoutRepaintingItself) {
  RecordingRoot root;
  auto* group = new GameGroup(Rect{100, 100, 150, 150});
  root.Add(group);
  GameComponent* big = group->Add(new GameView(Rect{0, 0, 50, 50}));
  // The step takes the mover to (-5, 3) in the group, five pixels beyond its left edge.
  auto* mover = new Jumper({20, 20, 30, 30}, {{-25, -17}});
  group->Add(mover);
  root.invalidated.clear();

  TimerPkt tick(1);
  root.Handle(tick);

  // The left edge moves from 100 to 95 while the other edges stay, held by the big view. Since the
  // group's corner moved by -5, both children get +5 in x, which leaves them at the same place on
  // the screen.
  EXPECT_EQ(RectOf(*group), (Rect{95, 100, 150, 150}));
  EXPECT_EQ(RectOf(*mover), (Rect{0, 3, 10, 13}));
  EXPECT_EQ(RectOf(*big), (Rect{5, 0, 55, 50}));
  // The mover's old and new places, nothing for the refit.
  EXPECT_EQ(root.invalidated, (std::vector<Rect>{{120, 120, 130, 130}, {95, 103, 105, 113}}));
}

TEST(Fit, EmptyGroupKeepsItsRectangle) {
  GameGroup group(Rect{3, 4, 10, 10});
  // With no children there is no extent to fit to, so the rectangle must not collapse.
  group.Fit();
  EXPECT_EQ(RectOf(group), (Rect{3, 4, 10, 10}));
}

TEST(Factory, CreatesCopiesAtTheOffsetOrCentred) {
  struct Case {
    Point offset;
    bool centred;
    Point expected;
  };
  // Centring adds half the difference in size, rounded down: (15 - 10) / 2 = 2, so 100 + 2 = 102
  // and 50 + 2 = 52. The offset comes on top: 102 - 3 = 99 and 52 + 7 = 59.
  const Case cases[] = {
      {{0, 0}, true, {102, 52}},
      {{0, 0}, false, {100, 50}},
      {{-3, 7}, true, {99, 59}},
      {{1, 1}, false, {101, 51}},
  };
  const GameView where(Rect{100, 50, 115, 65});
  for (const Case& c : cases) {
    GameObjectFactory factory(c.offset, new GameView(Rect{0, 0, 10, 10}));
    // Copying a factory shares the prototype instead of cloning it, hence the count of two. Create
    // then makes a separate component without an owner, which the caller must delete.
    GameObjectFactory sharer(factory);
    EXPECT_EQ(factory.PeekPrototype().Count(), 2u);
    std::unique_ptr<GameComponent> copy(sharer.Create(where, c.centred));
    EXPECT_EQ(copy->PeekPosition(), c.expected);
    EXPECT_EQ(copy->PeekSize(), (Point{10, 10}));
    EXPECT_TRUE(IsNil(copy->PeekOwner()));
  }
}

TEST(GroupCopy, CopiesEveryChildDeeplyInOrder) {
  GameGroup group(Rect{0, 0, 40, 40});
  auto* core = new Probe("core", {1, 30, 2, 31}, kCommandKind);
  // At y = 30 the decorated probe sorts before the plain view at y = 5, so it is the clone's front
  // child.
  group.Add(new LoggingSkin(core));
  group.Add(new GameView(Rect{5, 5, 6, 6}));
  std::unique_ptr<Object> copy(CloneObject(&group));
  const auto& clone = dynamic_cast<const GameGroup&>(*copy);
  ASSERT_EQ(clone.CountChildren(), 2);
  GameComponent* first = clone.Front();
  EXPECT_NE(dynamic_cast<LoggingSkin*>(first), nullptr);
  EXPECT_NE(first->PeekCore(), core);
  // The links inside the copy must point to copied objects: core to its new skin, child to its new
  // group. A link left on the original would dangle once that is gone.
  EXPECT_EQ(first->PeekCore()->PeekUtmostSkin(), first);
  EXPECT_EQ(first->PeekOwner(), &clone);
  EXPECT_EQ(clone.PeekMask(), kCommandKind);
}

// Says yes to every outline and remembers which frames it was shown.
class FrameProbe : public ContourDetector {
 public:
  explicit FrameProbe(const Rect& area) : ContourDetector(area, {0, 0, 0, 0}) {}
  bool Check(const Shape&) override {
    frames.push_back(frame);
    // Saying yes ends the search, so the recorded frames show which child was asked first.
    return true;
  }
  std::vector<Rect> frames;
};

TEST(GroupDetect, TestsTheTopmostOverlappingChildFirst) {
  const Point square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
  GameGroup group(Rect{0, 0, 40, 40});
  group.Add(new StillViewWithContour({10, 10, 14, 14}, Bitmap(), Shape(5, square)));
  group.Add(new StillViewWithContour({12, 12, 16, 16}, Bitmap(), Shape(5, square)));
  group.Add(new StillViewWithContour({30, 30, 34, 34}, Bitmap(), Shape(5, square)));
  // This area overlaps the children at (10, 10) and (12, 12). The one at (10, 10) is last in the
  // list and is asked first, so the search runs from the back of the list.
  FrameProbe probe({11, 11, 15, 15});
  EXPECT_TRUE(group.Detect(probe));
  // Children lie front to back by height: (30,30) first, (12,12), then (10,10).
  EXPECT_EQ(probe.frames, (std::vector<Rect>{{10, 10, 14, 14}}));
  FrameProbe away({50, 50, 60, 60});
  EXPECT_FALSE(group.Detect(away));
  EXPECT_TRUE(away.frames.empty());
}

TEST(Failures, AreReportedWithTheirSourceNames) {
  struct Case {
    const char* name;
    // The actions capture nothing, which lets the lambdas become plain function pointers.
    void (*act)();
    const char* report;
  };
  const Case cases[] = {
      {"handler without override",
       [] {
         GameView view(Rect{0, 0, 1, 1});
         KeyPkt key(1, scan::kA);
         view.Handle(key);
       },
       "Postcondition violated: false, file GAMCMPNT"},
      {"owner set twice",
       [] {
         RecordingRoot a;
         RecordingRoot b;
         GameView view(Rect{0, 0, 1, 1});
         view.SetOwner(&a);
         view.SetOwner(&b);
         EXPECT_EQ(view.PeekOwner(), &a);
         // Giving the owner back is allowed here and must add no report, since exactly one is
         // expected for the case.
         view.SetOwner(NilComponent());
       },
       "Check failed: _owner == ZERO, file GAMEVIEW"},
      {"free view loses its owner",
       [] {
         GameView view(Rect{0, 0, 1, 1});
         view.SetOwner(NilComponent());
       },
       "Check failed: _owner != ZERO, file GAMEVIEW"},
      {"sentinel asked its position",
       [] {
         GameSentinel sentinel;
         sentinel.PeekPosition();
       },
       "Postcondition violated: false, file _GAMSNTL"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the reports of one action apart from the next.
    ReportCapture capture;
    c.act();
    ASSERT_EQ(ReportCapture::Reports().size(), 1u) << c.name;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // whatever follows the file name in the report is left open.
    EXPECT_EQ(ReportCapture::Reports()[0].rfind(c.report, 0), 0u) << c.name << ": " << ReportCapture::Reports()[0];
  }
}

}  // namespace
