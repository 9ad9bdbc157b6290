/*
 * Checks that menu, scene and slot machine objects survive a trip through the object stream. Each
 * case builds an object, writes it, reads it back through the factory registered under its class
 * name and writes the copy again. The two byte strings are then compared, so the classes need no
 * comparison of their own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "foundation/factory.h"
#include "foundation/object_stream.h"
#include "foundation/stream_bytes.h"
#include "graphics/pictures.h"
#include "kernel/game_object_factory.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/views.h"
#include "table/edit_signature.h"
#include "table/high_score.h"
#include "table/menus.h"
#include "table/pause.h"
#include "table/pinball_options.h"
#include "table/scroll_scenes.h"
#include "table/silent_track.h"
#include "table/slot_machine.h"

namespace {

using table_test::NamedTrack;

namespace fs = std::filesystem;

// The pixel vector holds 4 * 3 = 12 values, one for each pixel of the 4 by 3 picture.
Bitmap Picture() {
  pictures::Pixels px(4 * 3, 9);
  return Bitmap(new Bitimage(pictures::Owned(pictures::BitimageBlock(4, 3, px))));
}

GameComponent* Plain() { return new TranslucentView(Rect{3, 4, 13, 24}); }

ByteString WriteOne(const Object& object) {
  return WriteBytes([&](ObjectOutput& out) { out.WriteObject(&object); });
}

// The test works inside a directory of its own, named by process id, so that files opened by a
// relative path stay apart from the source tree and from parallel runs. A new streamable class in
// these headers needs a row here, with values that differ from its defaults, or a field its reader
// skips could go unnoticed.
TEST(MenuAndSceneStreams, EveryClassWritesReadsAndWritesTheSameBytes) {
  const fs::path previous = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("t4_streams_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  GameState::Current().lastSelection = -1;
  const struct {
    const char* name;
    std::function<Object*()> make;
  } cases[] = {
      {"EditSignature",
       [] {
         return new EditSignature(Rect{1, 2, 30, 10}, 8, BitmapFont(new BitmapFontRep(6, 7)));
       }},
      {"FloatingPause", [] { return new FloatingPause(Plain()); }},
      {"HighScore", [] { return new HighScore(Plain()); }},
      {"OpenSelect",
       [] {
         OrderedCollection factories;
         factories.Add(new GameObjectFactory({2, 3}, Plain()));
         factories.Add(new GameObjectFactory({5, 6}, Plain()));
         return new OpenSelect(Plain(), factories);
       }},
      {"PinballOptions", [] { return new PinballOptions(Plain()); }},
      {"QuitSelect", [] { return new QuitSelect(Plain()); }},
      {"QuitYesNo",
       [] {
         return new QuitYesNo(Rect{0, 0, 40, 20}, Picture());
       }},
      {"SelectStart", [] { return new SelectStart(Plain(), NamedTrack("SE03.WAU")); }},
      {"ParallaxScene",
       [] {
         return new ParallaxScene(Rect{0, 0, 40, 20}, Picture(), {-3, -1});
       }},
      {"PeriodicScroller",
       [] {
         return new PeriodicScroller(Plain(), 4, {-1, 2});
       }},
      {"ScrollScene",
       [] {
         return new ScrollScene(Rect{0, 0, 40, 20}, Picture(), {7, -9});
       }},
      {"SlotMachine", [] { return new SlotMachine(Plain()); }},
      {"SlotWindow",
       [] {
         return new SlotWindow(Plain(), 3, {1, -9});
       }},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(StreamableFactory::Instance().IsRegistered(c.name)) << c.name;
    std::unique_ptr<Object> made(c.make());
    const ByteString first = WriteOne(*made);
    std::istringstream stream(AsString(first));
    ObjectStreamInput in(stream);
    std::unique_ptr<Object> read(in.ReadObject());
    ASSERT_NE(read.get(), NILOBJECT) << c.name;
    // Reading up to the last byte may set EndOfData, so that bit is masked out. Any other bit
    // means the reader and the writer disagree.
    EXPECT_EQ(in.State() & ~ObjectIO::EndOfData, 0u) << c.name;
    const Object& object = *read;
    // On a reference to a polymorphic type, typeid gives the class of the object itself, which
    // shows that the factory made the named class and not a base of it.
    EXPECT_EQ(ClassNameOf(typeid(object)), std::string(c.name));
    EXPECT_EQ(WriteOne(*read), first) << c.name;
  }
  // Leaves the directory before it is removed.
  fs::current_path(previous);
  fs::remove_all(dir);
}

}  // namespace
