/*
 * Builds test stages and pause components out of live game objects and saves them through the
 * object stream, so that a test can give the program a file of known content. Both kinds of file
 * end in WriteFile, which also stores the same bytes as a fuzzing seed under the target's name.
 * WriteStage sets the shared palette before it builds anything, while WriteGlass and WriteObjects
 * leave the palette as they find it.
 */
#include "support/stage_files.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "foundation/object_stream.h"
#include "fuzz_seed.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_rep.h"
#include "graphics/palette_control.h"
#include "kernel/actor.h"
#include "kernel/animation_builder.h"
#include "kernel/looking_glass.h"
#include "kernel/on_tracker.h"
#include "kernel/playground.h"
#include "kernel/sound_effect_type.h"
#include "kernel/tracker_commands.h"
#include "kernel/views.h"

namespace stage_files {

namespace {

constexpr Rect kScreen{0, 0, 320, 240};

template <class Write>
void WriteFile(const std::string& path, const char* seedTarget, Write write) {
  std::ostringstream bytes(std::ios::binary);
  {
    // The inner scope destroys the output object before the bytes are read, so anything it still
    // writes on destruction is included.
    ObjectStreamOutput out(bytes);
    write(out);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.str();
  SaveFuzzSeed(seedTarget, bytes.str());
}

// An actor on the play field whose start script answers the stage.
GameComponent* Answerer(const StageSpec& stage) {
  auto* wait = new WaitType(stage.ticks);
  auto* answer = new EvPostCommandType(MessageCode::EndStage, *stage.answer);
  auto* hidden = new TranslucentView(Rect{0, 0, 1, 1});
  if (stage.sound.empty()) return ScriptedActor(hidden, {{"Start", {wait, answer}}});
  return ScriptedActor(hidden, {{"Start", {new SoundEffectType(SoundEffectTrack(stage.sound.c_str())), wait, answer}}});
}

}  // namespace

// Needs at least one row, and no row shorter than the first, because the width is taken from the
// first row alone. The block holds the width, the height, then one byte for each pixel.
Bitmap PictureBitmap(const std::vector<std::vector<uint8_t>>& rows) {
  const auto height = static_cast<uint32_t>(rows.size());
  const auto width = static_cast<uint32_t>(rows.front().size());
  auto* block = new uint8_t[8 + width * height];
  std::memcpy(block, &width, 4);
  std::memcpy(block + 4, &height, 4);
  // Column-major, the bottom pixel of each column first.
  for (uint32_t x = 0; x < width; ++x) {
    // For the rows {a, b} and {c, d} the pixel bytes come out as c, a, d, b.
    for (uint32_t y = 0; y < height; ++y) block[8 + x * height + y] = rows[height - 1 - y][x];
  }
  return Bitmap(new Bitimage(block));
}

GameComponent* Scripted(GameComponent* inner, std::initializer_list<Script> scripts) {
  RefCount<MapStringToObj> dictionary = animation_builder::NewDictionary();
  for (const Script& script : scripts) animation_builder::AddScript(*dictionary, script.name, script.commands);
  return new OnTracker(inner, dictionary);
}

GameComponent* ScriptedActor(GameComponent* view, std::initializer_list<Script> scripts) {
  return new Actor(Scripted(view, scripts));
}

void WriteGlass(const std::string& path, const LookingGlass& glass) {
  WriteFile(path, "stage", [&glass](ObjectOutput& out) { glass.WriteTo(out); });
}

void SetTestPalette() {
  uint8_t* palette = ThePalette();
  for (int i = 0; i < 256; ++i) {
    palette[3 * i] = static_cast<uint8_t>(i & 63);
    palette[3 * i + 1] = static_cast<uint8_t>(16 * (i >> 6));
    palette[3 * i + 2] = 0;
  }
}

int32_t IndexOf(uint8_t red, uint8_t green, uint8_t blue) {
  // Dropping the two low bits turns 8-bit values back into 6-bit palette entries. Index 70 is
  // stored as red 6 and green 16, so the colour 24, 64, 0 gives 6 + 64 × 1 = 70.
  const int r = red >> 2;
  const int g = green >> 2;
  if (blue != 0 || g % 16 != 0) return -1;
  return r + 64 * (g / 16);
}

void WriteStage(const std::string& path, const StageSpec& stage) {
  SetTestPalette();
  LookingGlass glass(kScreen);
  glass.SetModule(stage.module.c_str(), stage.repeat);
  for (const Fill& fill : stage.fills) {
    auto* view = new FillRectView(fill.rect, fill.colour);
    view->SetZ(fill.z);
    glass.Add(view);
  }
  for (const Picture& picture : stage.pictures) {
    const Bitmap bitmap = PictureBitmap(picture.rows);
    const Point size{static_cast<int32_t>(bitmap.Width()), static_cast<int32_t>(bitmap.Height())};
    auto* view = new StillView(
        Rect{picture.position.x, picture.position.y, picture.position.x + size.x, picture.position.y + size.y}, bitmap);
    view->SetZ(picture.z);
    glass.Add(view);
  }
  if (stage.answer) {
    auto* field = new Playground(kScreen);
    glass.Add(field);
    field->Add(Answerer(stage));
  }
  WriteGlass(path, glass);
}

void WritePauseFile(const std::string& path, int32_t colour) {
  // Both components live on the stack, which is long enough because the file is complete when
  // WriteObjects returns.
  FillRectView square(kPauseSquare, colour);
  square.SetZ(100);
  TranslucentView hidden(Rect{0, 0, 1, 1});
  WriteObjects(path, {&square, &hidden});
}

void WriteObjects(const std::string& path, std::initializer_list<const Object*> objects) {
  // Capturing the list copies none of its elements. The caller's array outlives this call, and
  // WriteFile runs the lambda before it returns.
  WriteFile(path, "pause", [objects](ObjectOutput& out) {
    for (const Object* object : objects) out.WriteObject(object);
  });
}

}  // namespace stage_files
