/*
 * Writes small stage and pause files for the tests and turns colours back into palette indexes.
 * WriteStage builds a LookingGlass from its spec, with fills, pictures and an optional actor that
 * posts the answer, and streams it to the file. IndexOf undoes the colours that SetTestPalette
 * makes, so the two must change together.
 */
#include "shell/stage_files.h"

#include <cstring>
#include <fstream>

#include "foundation/object_stream.h"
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

// The block holds the width, the height and then the pixels. It needs at least one row, and rows
// as long as the first. The rows "AB", "CD" are stored as C, A, D, B.
Bitmap MakePicture(const Picture& picture) {
  const auto height = static_cast<uint32_t>(picture.rows.size());
  const auto width = static_cast<uint32_t>(picture.rows.front().size());
  auto* block = new uint8_t[8 + width * height];
  std::memcpy(block, &width, 4);
  std::memcpy(block + 4, &height, 4);
  // Column-major, the bottom pixel of each column first.
  for (uint32_t x = 0; x < width; ++x) {
    for (uint32_t y = 0; y < height; ++y) block[8 + x * height + y] = picture.rows[height - 1 - y][x];
  }
  return Bitmap(new Bitimage(block));
}

// An actor on the play field whose start script answers the stage.
GameComponent* Answerer(const StageSpec& stage) {
  RefCount<MapStringToObj> scripts = animation_builder::NewDictionary();
  auto* wait = new WaitType(stage.ticks);
  // Reads the answer without a test, so the caller must have checked that the stage has one.
  auto* answer = new EvPostCommandType(1, *stage.answer);
  if (stage.sound.empty()) {
    animation_builder::AddScript(*scripts, "Start", {wait, answer});
  } else {
    animation_builder::AddScript(*scripts, "Start",
                                 {new SoundEffectType(SoundEffectTrack(stage.sound.c_str())), wait, answer});
  }
  return new Actor(new OnTracker(new TranslucentView(Rect{0, 0, 1, 1}), scripts));
}

template <class Write>
void WriteFile(const std::string& path, Write write) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Declared after the file, so it is destroyed first, while the file is still open.
  ObjectStreamOutput out(file);
  write(out);
}

}  // namespace

void SetTestPalette() {
  uint8_t* palette = ThePalette();
  for (int i = 0; i < 256; ++i) {
    // The low six bits of the index become red and the top two become green in steps of 16: index
    // 200 has red 8 and green 48.
    palette[3 * i] = static_cast<uint8_t>(i & 63);
    palette[3 * i + 1] = static_cast<uint8_t>(16 * (i >> 6));
    palette[3 * i + 2] = 0;
  }
}

// Takes 8-bit colours, whose top six bits are the palette's value: red 32 and green 192 give 8 and
// 48, hence index 200. Blue, or a green between the steps, gives -1.
int32_t IndexOf(uint8_t red, uint8_t green, uint8_t blue) {
  const int r = red >> 2;
  const int g = green >> 2;
  if (blue != 0 || g % 16 != 0) return -1;
  return r + 64 * (g / 16);
}

// Leaves the test palette set for whatever runs next, and replaces a file already at the path.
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
    const Bitmap bitmap = MakePicture(picture);
    const Point size{static_cast<int32_t>(bitmap.Width()), static_cast<int32_t>(bitmap.Height())};
    auto* view = new StillView(
        Rect{picture.position.x, picture.position.y, picture.position.x + size.x, picture.position.y + size.y},
        bitmap);
    view->SetZ(picture.z);
    glass.Add(view);
  }
  // Without an answer the stage gets no play field and no actor, so nothing in it posts a command.
  if (stage.answer) {
    auto* field = new Playground(kScreen);
    glass.Add(field);
    field->Add(Answerer(stage));
  }
  WriteFile(path, [&glass](ObjectOutput& out) { glass.WriteTo(out); });
}

void WritePauseFile(const std::string& path, int32_t colour) {
  FillRectView square(kPauseSquare, colour);
  square.SetZ(100);
  TranslucentView hidden(Rect{0, 0, 1, 1});
  // Two top-level objects, each in its own brackets.
  WriteFile(path, [&](ObjectOutput& out) {
    out.WriteObject(&square);
    out.WriteObject(&hidden);
  });
}

}  // namespace stage_files
