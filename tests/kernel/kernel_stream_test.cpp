/*
 * Checks that objects survive being written to a stream and read back, and that damaged streams
 * are noticed. The basic method is a round trip: write, read, compare the class name, write again
 * and compare the bytes, then look at single values. Whole stages go through LookingGlass and
 * ReadLookingGlass, which also carry the global palette and shade table, so those tests depend on
 * state outside the objects. The damage tests change or cut the bytes and then look at the
 * reader's state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>

#include "foundation/object_stream.h"
#include "foundation/report_capture.h"
#include "foundation/stream_bytes.h"
#include "graphics/painter.h"
#include "graphics/palette_control.h"
#include "graphics/pictures.h"
#include "kernel/game_object_factory.h"
#include "kernel/looking_glass.h"
#include "kernel/playground.h"
#include "kernel/stage_fixture.h"
#include "kernel/still_view_with_contour.h"
#include "kernel/terrain.h"
#include "kernel/terrain_scroller.h"
#include "kernel/views.h"

namespace {

// A picture of one flat colour, with one byte value for each of the w * h pixels.
Bitmap Picture(uint32_t w, uint32_t h, uint8_t colour) {
  return Bitmap(new Bitimage(pictures::Owned(pictures::BitimageBlock(w, h, pictures::Pixels(w * h, colour)))));
}

using Case = StreamCase;

TEST(StreamForms, EveryClassWritesReadsAndWritesTheSameBytes) {
  // The last point repeats the first to close the outline, which is why a square has the length 5.
  const Point square[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}};
  const Case cases[] = {
      {"GameView",
       [] {
         auto* v = new GameView(Rect{3, 4, 13, 24});
         v->SetZ(7);
         return v;
       },
       [](const Object& o) {
         const auto& v = As<GameView>(o);
         EXPECT_EQ(v.PeekRect(), (Rect{3, 4, 13, 24}));
         int32_t x, y, z;
         v.PeekLocation(x, y, z);
         EXPECT_EQ(z, 7);
         EXPECT_TRUE(v.TestState(GameComponent::Shown));
       }},
      {"GameGroup",
       [] {
         auto* g = new GameGroup(Rect{0, 0, 50, 50});
         g->Add(new FillRectView({0, 0, 5, 5}, 3));
         g->Add(new GameView(Rect{10, 40, 20, 50}));
         return g;
       },
       [](const Object& o) {
         const auto& g = As<GameGroup>(o);
         ASSERT_EQ(g.CountChildren(), 2);
         EXPECT_STREQ(g.Front()->NameOf(), "GameView");  // higher y first
         EXPECT_STREQ(g.Back()->NameOf(), "FillRectView");
         EXPECT_EQ(g.Back()->PeekOwner(), &g);
       }},
      {"Playground",
       [] {
         auto* p = new Playground(Rect{0, 0, 320, 900});
         p->Add(new GameView(Rect{1, 1, 2, 2}));
         return p;
       },
       [](const Object& o) { EXPECT_EQ(As<Playground>(o).CountChildren(), 1); }},
      {"GameObjectFactory",
       [] {
         return new GameObjectFactory({4, -2}, new FillRectView({0, 0, 6, 6}, 12));
       },
       [](const Object& o) {
         const auto& f = As<GameObjectFactory>(o);
         EXPECT_EQ(f.PeekOffset(), (Point{4, -2}));
         // The factory read back is the sole holder of its prototype.
         EXPECT_EQ(f.PeekPrototype().Count(), 1u);
         EXPECT_EQ(As<FillRectView>(*f.PeekPrototype().Get()).PeekColour(), 12);
       }},
      {"StillView",
       [] {
         return new StillView({0, 0, 2, 3}, Picture(2, 3, 9));
       },
       [](const Object& o) { EXPECT_EQ(As<StillView>(o).PeekPicture().Height(), 3u); }},
      {"StillViewWithContour",
       [&square] {
         return new StillViewWithContour({0, 0, 8, 8}, Picture(8, 8, 1), Shape(5, square));
       },
       [](const Object& o) {
         const auto& v = As<StillViewWithContour>(o);
         EXPECT_EQ(v.PeekOutline().Length(), 5);
         EXPECT_EQ(v.PeekAttributes() & GameComponent::Solid, GameComponent::Solid);
       }},
      {"FillRectView",
       [] {
         // 0x1FE is 510, more than a byte can hold, so a colour cut down to eight bits on the way
         // would be noticed.
         return new FillRectView({1, 2, 3, 4}, 0x1FE);
       },
       [](const Object& o) { EXPECT_EQ(As<FillRectView>(o).PeekColour(), 0x1FE); }},
      {"ToggleView",
       [] {
         return new ToggleView({0, 0, 4, 4}, Picture(4, 4, 1), Picture(4, 4, 2), 25);
       },
       [](const Object& o) {
         EXPECT_EQ(As<ToggleView>(o).PeekThreshold(), 25);
         EXPECT_EQ(As<ToggleView>(o).PeekMask(), kBroadcastKind);
       }},
      {"TranslucentView",
       [] {
         return new TranslucentView({0, 0, 30, 30});
       },
       [](const Object& o) { EXPECT_FALSE(As<TranslucentView>(o).TestState(GameComponent::Shown)); }},
      {"Terrain",
       [] {
         // The area is not a multiple of the 8 x 8 tile: 20 / 8 and 10 / 8 are rounded up, giving
         // 3 columns and 2 rows that cover it.
         return new Terrain({0, 0, 20, 10}, Picture(8, 8, 5));
       },
       [](const Object& o) {
         EXPECT_EQ(As<Terrain>(o).Columns(), 3);
         EXPECT_EQ(As<Terrain>(o).Rows(), 2);
       }},
      {"TerrainScroller",
       [] {
         return new TerrainScroller(new GameView(Rect{5, 6, 15, 16}), {1, 2, 3, 4}, {5, 6, 7, 8});
       },
       [](const Object& o) {
         const auto& s = As<TerrainScroller>(o);
         EXPECT_EQ(s.PeekWindowPosition(), (Point{5, 6}));
         EXPECT_EQ(s.PeekMask(), kNotifyKind | kTimerKind);
         EXPECT_EQ(s.PeekCore()->PeekRect(), (Rect{5, 6, 15, 16}));
       }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Object> original(c.make());
    const std::string bytes = Written(*original);
    std::unique_ptr<Object> copy = ReadBack(bytes);
    // Stops the test on a wrong class, because the check below treats the object as that class.
    ASSERT_STREQ(copy->NameOf(), c.className);
    // Equal bytes also cover the fields that the checks do not ask for.
    EXPECT_EQ(Written(*copy), bytes) << c.className;
    c.check(*copy);
  }
}

TEST(StreamForms, ADisplayedViewIsWrittenWithoutDisplayed) {
  stage::RecordingRoot root;
  GameComponent* view = root.Add(new GameView(Rect{0, 0, 4, 4}));
  ASSERT_TRUE(view->TestState(GameComponent::Displayed));
  // Shown belongs to the view and is kept, while Displayed depends on being in a live tree, which
  // the copy is not.
  std::unique_ptr<Object> copy = ReadBack(Written(*view));
  EXPECT_TRUE(As<GameView>(*copy).TestState(GameComponent::Shown));
  EXPECT_FALSE(As<GameView>(*copy).TestState(GameComponent::Displayed));
}

TEST(StreamForms, AGroupCountBeyondTheDataIsReportedBeforeAnythingIsRead) {
  std::string bytes = Written(GameGroup(Rect{0, 0, 1, 1}));
  // The count follows the nine view words and the children mask.
  const size_t count = bytes.find('\0') + 1 + 10 * 4;
  // The largest 32-bit count, far more children than the few remaining bytes could describe.
  const int32_t huge = 0x7FFFFFFF;
  bytes.replace(count, 4, reinterpret_cast<const char*>(&huge), 4);
  ReportCapture capture;
  std::stringstream in(bytes);
  ObjectStreamInput reader(in);
  // Only the failure matters here, so whatever object comes back is deleted at once; deleting a
  // null pointer does nothing.
  delete reader.ReadObject();
  EXPECT_NE(reader.State() & ObjectIO::HardFailure, 0u);
  ASSERT_FALSE(ReportCapture::Reports().empty());
  EXPECT_NE(ReportCapture::Reports()[0].find("file GAMEGRUP"), std::string::npos);
}

// The bytes of a stage root holding one filled rectangle.
std::string OneViewStage() {
  LookingGlass glass(Rect{0, 0, 320, 240});
  glass.Add(new FillRectView({0, 0, 10, 10}, 4));
  std::stringstream out;
  ObjectStreamOutput writer(out);
  glass.WriteTo(writer);
  return out.str();
}

// Gives each stage test its own screen and host. Tests that must run without a screen cannot use
// this fixture.
class StageFile : public ::testing::Test {
 protected:
  stage::Screen screen_;
  stage::ScriptedHost host_;
};

TEST_F(StageFile, ARootReadsBackWithItsPaletteShadesMusicAndChildren) {
  std::string bytes;
  {
    // The first root lives only inside this block, so it is gone before the second one is read and
    // cannot be mistaken for it.
    LookingGlass glass(Rect{0, 0, 320, 240});
    glass.SetModule("music\\title.mod", 1);
    glass.Add(new FillRectView({0, 0, 10, 10}, 4));
    auto* field = new Playground(Rect{0, 0, 320, 700});
    field->Add(new GameView(Rect{30, 40, 35, 45}));
    glass.Add(field);
    for (int i = 0; i < kPaletteBytes; ++i) {
      // Values stay within 0..63, the range of a VGA colour component, so the comparison with the
      // DAC below is exact.
      ThePalette()[i] = static_cast<uint8_t>(i % 64);
    }
    for (int i = 0; i < Painter::kShadeTableSize; ++i) {
      Painter::ShadeTable()[i] = static_cast<uint8_t>(i * 7);
    }
    std::stringstream out;
    ObjectStreamOutput writer(out);
    glass.WriteTo(writer);
    bytes = out.str();
  }
  // Both tables are global and still hold the written values. Clearing them proves that the values
  // found later came out of the stream.
  std::memset(ThePalette(), 0, kPaletteBytes);
  std::memset(Painter::ShadeTable(), 0, Painter::kShadeTableSize);

  std::stringstream in(bytes);
  ObjectStreamInput reader(in);
  std::unique_ptr<LookingGlass> glass(ReadLookingGlass(reader));
  // Reaching the end of the data is allowed, so that flag is masked out; any other flag fails the
  // test.
  EXPECT_EQ(reader.State() & ~uint32_t{ObjectIO::EndOfData}, 0u);
  EXPECT_EQ(LookingGlass::Current(), glass.get());
  EXPECT_EQ(glass->PeekModuleName().Text(), std::string("music\\title.mod"));
  EXPECT_EQ(glass->PeekRepeat(), 1);
  EXPECT_EQ(ThePalette()[767], 767 % 64);
  // Reading the stage must also load the palette into the display hardware, not just into memory.
  // Entry 767 is 63 in both.
  EXPECT_EQ(screen_.machine.Vga().Dac()[767], 767 % 64);
  // 6000 * 7 = 42000, which leaves 16 in a byte.
  EXPECT_EQ(Painter::ShadeTable()[6000], static_cast<uint8_t>(6000 * 7));
  EXPECT_EQ(host_.clears, 1);
  ASSERT_EQ(glass->CountChildren(), 2);
  // Must stop here on null, as the next line follows the pointer.
  ASSERT_NE(Playground::Current(), nullptr);
  EXPECT_EQ(Playground::Current()->PeekOwner(), glass.get());
  for (GameComponent* c = glass->Front(); !IsNil(c); c = glass->After(*c)) {
    EXPECT_TRUE(c->TestState(GameComponent::Displayed)) << c->NameOf();
  }
  // The freshly read root still has to be painted, so its dirty area cannot be empty.
  EXPECT_FALSE(glass->PeekDirty().IsEmpty());

  std::stringstream again;
  ObjectStreamOutput writer(again);
  glass->WriteTo(writer);
  // The second writing takes palette and shades from the global tables again, so equal bytes also
  // show that these were restored completely.
  EXPECT_EQ(again.str(), bytes);
}

TEST_F(StageFile, ATruncatedStageLeavesTheReaderInAFailedState) {
  const std::string bytes = OneViewStage();
  // The cuts range from an empty stream to one that lacks just its last three bytes.
  for (size_t keep : {size_t{0}, size_t{20}, size_t{60}, bytes.size() / 2, bytes.size() - 3}) {
    ReportCapture capture;
    std::stringstream in(bytes.substr(0, keep));
    ObjectStreamInput reader(in);
    std::unique_ptr<LookingGlass> glass(ReadLookingGlass(reader));
    // Any one of the three failure flags will do, since the place of the cut decides how the
    // reader fails. Nothing is asked of the returned root.
    EXPECT_NE(reader.State() & (ObjectIO::OperationFailed | ObjectIO::StreamBad | ObjectIO::HardFailure), 0u) << keep;
  }
}

}  // namespace

namespace {

TEST(StageFileWithoutScreen, ReadsTheDataOnlyForTools) {
  stage::ScriptedHost host;
  const std::string bytes = OneViewStage();
  // Makes sure that no screen is left from elsewhere, as the test would otherwise not show that a
  // stage can be read without one.
  ASSERT_FALSE(platform::Machine::Exists());
  std::stringstream in(bytes);
  ObjectStreamInput reader(in);
  std::unique_ptr<LookingGlass> glass(ReadLookingGlass(reader));
  EXPECT_EQ(reader.State() & ~uint32_t{ObjectIO::EndOfData}, 0u);
  EXPECT_EQ(glass->CountChildren(), 1);
}

}  // namespace
