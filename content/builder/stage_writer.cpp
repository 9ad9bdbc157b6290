/*
 * Gathers a stage as a tree of components under one root, with its palette and pictures, and
 * streams it to a file. Add puts components on the root itself, while Act puts them in the play
 * field, which is made when first needed. Write finishes the pictures before it reads the palette,
 * then loads the shared palette and shade table before it streams the tree.
 */
#include "builder/stage_writer.h"

#include <cstring>
#include <fstream>

#include "foundation/object_stream.h"
#include "graphics/painter.h"
#include "graphics/palette_control.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/playground.h"
#include "kernel/views.h"

namespace content {

StageWriter::StageWriter(std::string fileName)
    : fileName_(std::move(fileName)), pictures_(palette_, true), root_(new LookingGlass(kScreen)) {
  // Menus placed now must not open a screen of their own: the stage file
  // holds only what the source puts in it.
  GameState::Current().lastSelection = -1;
}

StageWriter::~StageWriter() { delete root_; }

GameComponent* StageWriter::Add(GameComponent* component, int32_t z) {
  component->PeekCore()->SetZ(z);
  root_->Add(component);
  return component;
}

GameComponent* StageWriter::Picture(Point at, const Bitmap& picture, int32_t z) {
  const Rect rect{at.x, at.y, at.x + int32_t(picture.Width()), at.y + int32_t(picture.Height())};
  return Add(new StillView(rect, picture), z);
}

Playground& StageWriter::Field(const Rect& rect) {
  // Later calls ignore rect. Act calls this with the default size, so a field of another size must
  // be asked for before the first Act.
  if (field_ == nullptr) {
    field_ = new Playground(rect);
    Add(field_, kFieldDepth);
  }
  return *field_;
}

GameComponent* StageWriter::Act(GameComponent* component, int32_t z) {
  Playground& field = Field();
  component->PeekCore()->SetZ(z);
  field.Add(component);
  return component;
}

void StageWriter::Music(const char* module, int32_t repeat) { root_->SetModule(module, repeat); }

std::array<uint8_t, 768> StageWriter::FinalPalette() {
  pictures_.Finish();
  return palette_.Dac();
}

bool StageWriter::Write(const std::string& dataDir, std::ostream& errors) {
  pictures_.Finish();
  const std::array<uint8_t, 768> dac = palette_.Dac();
  // Only the palette goes black. The shade table below still comes from the real colours, so it
  // fits them once they are faded in.
  if (startsBlack_) {
    std::memset(ThePalette(), 0, kPaletteBytes);
  } else {
    std::memcpy(ThePalette(), dac.data(), kPaletteBytes);
  }
  const auto shades = palette_.ShadeTable();
  std::memcpy(Painter::ShadeTable(), shades.data(), shades.size());
  const std::string path = dataDir + "/" + fileName_;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  {
    // The scope ends the object stream before the file it writes to is closed.
    ObjectStreamOutput out(file);
    root_->WriteTo(out);
  }
  file.close();
  // Tested after close, because buffered data may fail only when it is flushed; a failed open
  // shows here too.
  if (!file) {
    errors << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

bool WriteObjectFile(const std::string& path, std::initializer_list<const Object*> objects, std::ostream& errors) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  {
    ObjectStreamOutput out(file);
    for (const Object* object : objects) out.WriteObject(object);
  }
  file.close();
  if (!file) {
    errors << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace content
