#pragma once
// A text element: UTF-8 text drawn with a font's glyph atlas, one quad (six
// vertices) for every visible character, in reading order. Mesh modifiers on
// the same object see that stream (see ui_vertex.h for the corner order).
// Without a font the default font is used.
#include <memory>
#include <string>

#include "engine/canvas/font.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text_generator.h"

namespace eng {

class Text : public Graphic, public ILayoutElement {
  ENG_COMPONENT(Text, Graphic)
 public:
  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 40;
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  ENG_FIELDS(Text, text, font, fontSize, lineSpacing, alignment, horizontalOverflow, verticalOverflow,
             resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize)

  Text() { raycastTarget = false; }

  // The font drawn with: `font`, or the default font.
  Font* activeFont() const;
  std::shared_ptr<Texture> mainTexture() const override;

  // The layout of the current text in the current rectangle (cached until
  // something it depends on changes).
  const TextGenerationResult& Generation();

  float LayoutPreferredSize(int axis) const override;

 protected:
  void OnPopulateMesh(UIVertexStream& stream) override;

 private:
  TextGenerationSettings Settings() const;
  struct CacheKey {
    std::string text;
    const Font* font = nullptr;
    uint64_t generation = 0;
    int fontSize = 0;
    float lineSpacing = 0, pixelsPerUnit = 0;
    TextAnchor alignment{};
    HorizontalWrapMode h{};
    VerticalWrapMode v{};
    bool bestFit = false;
    int minSize = 0, maxSize = 0;
    Rect rect;
    uint64_t dirty = 0;
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey key_;
  bool cached_ = false;
  TextGenerationResult cache_;
};

}  // namespace eng
