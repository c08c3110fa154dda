/*
 * Lays out a string and emits one coloured quad per glyph. Settings gathers the font, the
 * rectangle and the pixel scale; Generation runs the generator on them only when its cache key has
 * changed, and OnPopulateMesh turns the cached quads into vertices. Preferred sizes are measured
 * separately and leave that cache alone.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"

namespace eng {

ENG_REGISTER(Text)

Font* Text::activeFont() const {
  if (font) return font.get();
  return Font::Default().get();
}

std::shared_ptr<Texture> Text::mainTexture() const {
  if (font) return font->atlas();
  auto f = Font::Default();
  return f ? f->atlas() : Texture::white();
}

TextGenerationSettings Text::Settings() const {
  TextGenerationSettings s;
  s.font = activeFont();
  s.fontSize = fontSize;
  // Rasterise at the size the text has on the screen.
  float ppu = 1.0f;
  // The scale comes from the root canvas, so text under a nested canvas follows it too. A world
  // space canvas, or none, keeps 1.
  if (Canvas* c = canvas()) {
    Canvas* root = c->rootCanvas();
    if (root->effectiveRenderMode() != RenderMode::WorldSpace) ppu = root->scaleFactor;
  }
  s.pixelsPerUnit = ppu;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  if (RectTransform* rt = rectTransform()) s.rect = rt->rect();
  s.resizeTextForBestFit = resizeTextForBestFit;
  s.resizeTextMinSize = resizeTextMinSize;
  s.resizeTextMaxSize = resizeTextMaxSize;
  return s;
}

const TextGenerationResult& Text::Generation() {
  TextGenerationSettings s = Settings();
  // Every input of the layout belongs in this key; a setting added to Settings but not here would
  // leave stale quads on show.
  CacheKey k{text,      s.font,           s.font ? s.font->generation() : 0,
             fontSize,  lineSpacing,      s.pixelsPerUnit,
             alignment, horizontalOverflow, verticalOverflow,
             resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize,
             s.rect,    dirtyCount()};
  if (!cached_ || !(k == key_)) {
    // The key keeps the generation from before the layout: if the atlas grew
    // meanwhile, the next call lays out again with the new coordinates.
    cache_ = TextGenerator::Generate(text, s);
    key_ = std::move(k);
    cached_ = true;
  }
  return cache_;
}

void Text::OnPopulateMesh(UIVertexStream& stream) {
  // Returning here also keeps Generation from running without a font.
  if (!activeFont()) return;
  Color32 c = Color32::From(color);
  for (const TextGlyphQuad& q : Generation().quads) {
    // Corners run clockwise from the top left, each with its matching texture corner.
    AddQuad(stream, {{q.min.x, q.max.y, 0}, c, {q.uvMin.x, q.uvMax.y}}, {{q.max.x, q.max.y, 0}, c, q.uvMax},
            {{q.max.x, q.min.y, 0}, c, {q.uvMax.x, q.uvMin.y}}, {{q.min.x, q.min.y, 0}, c, q.uvMin});
  }
}

float Text::LayoutPreferredSize(int axis) const {
  TextGenerationSettings s = Settings();
  if (!s.font) return 0.0f;
  return axis == 0 ? TextGenerator::PreferredWidth(text, s) : TextGenerator::PreferredHeight(text, s);
}

}  // namespace eng
