#pragma once

class Painter;

// Something pixels can be drawn onto; it hands out the painter that writes them.
class GraphicsMedium {
 public:
  virtual Painter* GetPainter() = 0;
  virtual ~GraphicsMedium() = default;
};
