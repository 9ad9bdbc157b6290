#include "cjk_labels.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr std::uint8_t kInk = 0;    // black
constexpr std::uint8_t kPaper = 9;  // light blue, the face of buttons and fields
constexpr int kMaxPixelSize = 22;

// In the order of LabelPicture in labels.h.
struct LabelLayout {
  const char* text;
  int width;
  int height;
  bool centred;
};

const LabelLayout kLabels[] = {
    {"顯示卡種類", 150, 30, true},
    {"音效卡種類", 150, 30, true},
    {"離　　　開", 150, 30, true},
    {"請輸入您所希望的放音撥放頻率 :", 300, 30, false},
    {"請輸您所希望的撥音通道數 :", 300, 30, false},
    {"請問您是否要將以下所改變的數值儲存 ( y / n ) ?", 430, 30, false},
    {"Y", 40, 30, true},
    {"N", 40, 30, true},
};

std::vector<char32_t> DecodeUtf8(const char* text) {
  std::vector<char32_t> out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    char32_t c = *p;
    int extra = 0;
    if (c >= 0xF0) {
      c &= 0x07;
      extra = 3;
    } else if (c >= 0xE0) {
      c &= 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      c &= 0x1F;
      extra = 1;
    }
    ++p;
    for (int i = 0; i < extra && *p != 0; ++i, ++p) c = (c << 6) | (*p & 0x3F);
    out.push_back(c);
  }
  return out;
}

// A grey coverage canvas the text is laid out on before it is cut to the picture's size.
struct Coverage {
  int width;
  int height;
  std::vector<std::uint8_t> value;
  int minX, minY, maxX, maxY;  // ink bounds, inclusive
};

bool RenderLine(FT_Face face, const std::vector<char32_t>& text, int pixelSize, Coverage& canvas) {
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return false;
  canvas.width = pixelSize * static_cast<int>(text.size()) * 2 + 16;
  canvas.height = pixelSize * 3;
  canvas.value.assign(static_cast<std::size_t>(canvas.width) * canvas.height, 0);
  canvas.minX = canvas.minY = 1 << 30;
  canvas.maxX = canvas.maxY = -1;
  const int baseline = pixelSize * 2;
  int penX = 8;
  for (char32_t c : text) {
    if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned col = 0; col < bitmap.width; ++col) {
        const unsigned char byte = bitmap.buffer[row * bitmap.pitch + col / 8];
        if ((byte & (0x80 >> (col % 8))) == 0) continue;
        const int x = penX + slot->bitmap_left + static_cast<int>(col);
        const int y = baseline - slot->bitmap_top + static_cast<int>(row);
        if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return false;
        canvas.value[static_cast<std::size_t>(y) * canvas.width + x] = 1;
        canvas.minX = std::min(canvas.minX, x);
        canvas.maxX = std::max(canvas.maxX, x);
        canvas.minY = std::min(canvas.minY, y);
        canvas.maxY = std::max(canvas.maxY, y);
      }
    }
    penX += static_cast<int>(slot->advance.x >> 6);
  }
  return canvas.maxX >= 0;
}

bool FaceIsTraditional(FT_Face face) {
  const std::string family = face->family_name != nullptr ? face->family_name : "";
  return family.size() >= 2 && family.compare(family.size() - 2, 2, "TW") == 0;
}

// The collection holds simplified and traditional faces; the labels are traditional Chinese.
FT_Face OpenTraditionalFace(FT_Library library, const std::string& path) {
  FT_Face probe = nullptr;
  if (FT_New_Face(library, path.c_str(), -1, &probe) != 0) return nullptr;
  const FT_Long faces = probe->num_faces;
  FT_Done_Face(probe);
  for (FT_Long i = 0; i < faces; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), i, &face) != 0) continue;
    if (FaceIsTraditional(face)) return face;
    FT_Done_Face(face);
  }
  FT_Face first = nullptr;
  return FT_New_Face(library, path.c_str(), 0, &first) == 0 ? first : nullptr;
}

std::string RenderLabel(FT_Face face, const LabelLayout& layout, std::vector<std::uint8_t>& pixels) {
  const std::vector<char32_t> text = DecodeUtf8(layout.text);
  constexpr int kMargin = 4;
  for (int size = kMaxPixelSize; size >= 8; --size) {
    Coverage canvas;
    if (!RenderLine(face, text, size, canvas)) return std::string("cannot render ") + layout.text;
    const int inkW = canvas.maxX - canvas.minX + 1;
    const int inkH = canvas.maxY - canvas.minY + 1;
    if (inkW > layout.width - 2 * kMargin || inkH > layout.height - 2 * kMargin) continue;
    const int left = layout.centred ? (layout.width - inkW) / 2 : kMargin;
    const int top = (layout.height - inkH) / 2;
    pixels.assign(static_cast<std::size_t>(layout.width) * layout.height, kPaper);
    for (int y = 0; y < inkH; ++y) {
      for (int x = 0; x < inkW; ++x) {
        if (canvas.value[static_cast<std::size_t>(canvas.minY + y) * canvas.width + canvas.minX + x] != 0) {
          pixels[static_cast<std::size_t>(top + y) * layout.width + left + x] = kInk;
        }
      }
    }
    return {};
  }
  return std::string("label does not fit: ") + layout.text;
}

void WritePacked(std::ostream& out, const LabelLayout& layout, const std::vector<std::uint8_t>& pixels) {
  int column = 0;
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; x += 2) {
      const std::uint8_t left = pixels[static_cast<std::size_t>(y) * layout.width + x];
      const std::uint8_t right = x + 1 < layout.width ? pixels[static_cast<std::size_t>(y) * layout.width + x + 1] : 0;
      out << "0x" << std::hex << ((left << 4) | right) << std::dec << ",";
      if (++column % 24 == 0) out << "\n";
    }
  }
}

}  // namespace

std::string WriteLabelSource(const std::string& fontPath, const std::string& outPath) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return "cannot start FreeType";
  FT_Face face = OpenTraditionalFace(library, fontPath);
  if (face == nullptr) {
    FT_Done_FreeType(library);
    return "cannot open " + fontPath;
  }

  std::ostringstream data;
  std::ostringstream table;
  std::string error;
  int index = 0;
  for (const LabelLayout& layout : kLabels) {
    std::vector<std::uint8_t> pixels;
    error = RenderLabel(face, layout, pixels);
    if (!error.empty()) break;
    data << "const std::uint8_t kLabel" << index << "[] = {\n";
    WritePacked(data, layout, pixels);
    data << "};\n\n";
    table << "    {" << layout.width << ", " << layout.height << ", kLabel" << index << "},\n";
    ++index;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (!error.empty()) return error;

  std::ofstream out(outPath);
  out << "// Generated by labelgen from " << fontPath << "; do not edit.\n"
      << "#include \"setup/labels.h\"\n\n#include <cstdint>\n\nnamespace {\n\n"
      << data.str() << "}  // namespace\n\n"
      << "const PackedLabel kPackedLabels[] = {\n"
      << table.str() << "};\n"
      << "const int kPackedLabelCount = " << index << ";\n";
  if (!out) return "cannot write " + outPath;
  return {};
}
