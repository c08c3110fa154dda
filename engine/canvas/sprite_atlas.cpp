/*
 * Reads, writes and looks up named sprites that share one texture. Load checks the JSON file and
 * loads the image it names, then hands both to FromJson, which validates each entry and passes it
 * to Add, where the name index and the sprite list grow together. Faults in the document as a
 * whole return null with an error text, while faults in one entry are logged and the rest goes on.
 * InstallLocators then lets assets be found by name across several atlases.
 */
#include "engine/canvas/sprite_atlas.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace eng {

namespace {

// Demands exactly n finite numbers. The elements before a bad one have already been written to
// `out` when this returns false.
bool ReadFloats(const Json& j, float* out, size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
    if (!std::isfinite(out[i])) return false;
  }
  return true;
}

}  // namespace

bool SpriteAtlas::Add(std::shared_ptr<Sprite> s) {
  // Every test comes before the first change, so a refused sprite leaves both the atlas and the
  // sprite as they were.
  if (!s || s->name().empty() || index_.count(s->name())) return false;
  const Rect& r = s->rect;
  if (!texture_ || r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.xMax() > float(texture_->width()) ||
      r.yMax() > float(texture_->height()))
    return false;
  s->texture = texture_;
  // Stored before the push, when the size equals the position the sprite is about to take. Sprites
  // are only appended, so these positions stay valid.
  index_[s->name()] = sprites_.size();
  sprites_.push_back(std::move(s));
  return true;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : sprites_[it->second];
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string name, std::shared_ptr<Texture> texture, const Json& doc,
                                                   const std::string& source, std::string* error) {
  if (!texture) {
    if (error) *error = source + ": no texture";
    return nullptr;
  }
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    if (error) *error = source + ": expected an object with a \"sprites\" list";
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->setName(std::move(name));
  atlas->texture_ = std::move(texture);
  const Json& list = doc["sprites"];
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& e = list[i];
    // The label goes by list position until the name is known to be usable, then by name, so each
    // warning points at its entry.
    std::string label = fmt::format("{}: sprite {}", source, i);
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty()) {
      Log::Warning("{}: has no name; skipped", label);
      continue;
    }
    std::string sname = e["name"].get<std::string>();
    label = fmt::format("{}: sprite \"{}\"", source, sname);
    float rect[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
    if (!e.contains("rect") || !ReadFloats(e["rect"], rect, 4)) {
      Log::Warning("{}: \"rect\" must be four numbers; skipped", label);
      continue;
    }
    if (e.contains("pivot") && !ReadFloats(e["pivot"], pivot, 2)) Log::Warning("{}: bad \"pivot\"; centred", label);
    if (e.contains("border")) {
      bool ok = ReadFloats(e["border"], border, 4);
      for (float b : border) ok = ok && b >= 0;
      // Opposite borders must fit in the rectangle together: in one 40 texels wide, left 25 and
      // right 20 make 45 and are refused. All four are then zeroed, as a failed read may have
      // filled some of them.
      if (!ok || border[0] + border[2] > rect[2] || border[1] + border[3] > rect[3]) {
        Log::Warning("{}: bad \"border\"; none used", label);
        std::fill(border, border + 4, 0.0f);
      }
    }
    // The texture is left null here because Add sets the atlas's own once the rectangle has passed
    // its checks.
    auto s = Sprite::Create(sname, nullptr, {rect[0], rect[1], rect[2], rect[3]}, {pivot[0], pivot[1]},
                            {border[0], border[1], border[2], border[3]});
    // Testing for the duplicate first leaves the rectangle as the only reason Add can still
    // refuse, so the second warning names the right cause.
    if (atlas->GetSprite(sname)) Log::Warning("{}: the name is used twice; the first kept", label);
    else if (!atlas->Add(s)) Log::Warning("{}: rectangle outside the {} x {} texture; skipped", label,
                                          atlas->texture_->width(), atlas->texture_->height());
  }
  return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& jsonPath, std::string* error) {
  namespace fs = std::filesystem;
  auto fail = [&](std::string why) -> std::shared_ptr<SpriteAtlas> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::ifstream in(jsonPath, std::ios::binary);
  if (!in) return fail(jsonPath + ": cannot be opened");
  // With exceptions turned off, a syntax error yields a discarded value, which the next line
  // tests.
  Json doc = Json::parse(in, nullptr, false);
  if (doc.is_discarded()) return fail(jsonPath + ": not valid JSON");
  if (!doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string())
    return fail(jsonPath + ": \"texture\" must name the image file");
  // The path is normalised before the test, so "a/../../x.png" counts as "../x.png" and is
  // refused, while "icons/x.png" in a subfolder passes.
  fs::path tex = doc["texture"].get<std::string>();
  // The image sits beside the description; a path leaving that folder is refused.
  if (tex.is_absolute() || tex.lexically_normal().string().rfind("..", 0) == 0)
    return fail(jsonPath + ": \"texture\" must be a file beside the description");
  fs::path texPath = fs::path(jsonPath).parent_path() / tex;
  std::string texError;
  auto texture = Texture::LoadFromFile(texPath.string(), &texError);
  if (!texture) return fail(fmt::format("{}: texture {}: {}", jsonPath, texPath.string(), texError));
  // The atlas is named after its description, not its image: "ui/Main.json" becomes "Main", the
  // part before the slash in "Main/Sprite".
  std::string name = fs::path(jsonPath).stem().string();
  return FromJson(name, std::move(texture), doc, jsonPath, error);
}

Json SpriteAtlas::ToJson(const std::string& textureFile) const {
  Json doc = Json::object();
  doc["texture"] = textureFile;
  // FromJson ignores width and height and takes the size from the loaded texture.
  if (texture_) {
    doc["width"] = texture_->width();
    doc["height"] = texture_->height();
  }
  Json list = Json::array();
  for (const auto& s : sprites_) {
    Json e = Json::object();
    e["name"] = s->name();
    e["rect"] = {FloatToJsonNumber(s->rect.x), FloatToJsonNumber(s->rect.y), FloatToJsonNumber(s->rect.width),
                 FloatToJsonNumber(s->rect.height)};
    e["pivot"] = {FloatToJsonNumber(s->pivot.x), FloatToJsonNumber(s->pivot.y)};
    // Left out when all borders are zero; FromJson then falls back to zeros.
    if (s->hasBorder())
      e["border"] = {FloatToJsonNumber(s->border.x), FloatToJsonNumber(s->border.y), FloatToJsonNumber(s->border.z),
                     FloatToJsonNumber(s->border.w)};
    list.push_back(std::move(e));
  }
  doc["sprites"] = std::move(list);
  return doc;
}

void SpriteAtlas::InstallLocators(std::vector<std::shared_ptr<SpriteAtlas>> atlases) {
  // Both locators capture this one list, which keeps the atlases alive for as long as either of
  // them is installed.
  auto shared = std::make_shared<std::vector<std::shared_ptr<SpriteAtlas>>>(std::move(atlases));
  AssetLocator::Install<SpriteAtlas>([shared](const std::string& name) -> std::shared_ptr<Asset> {
    for (const auto& a : *shared)
      if (a && a->name() == name) return a;
    return nullptr;
  });
  AssetLocator::Install<Sprite>([shared](const std::string& name) -> std::shared_ptr<Asset> {
    // Only the first slash splits, so "A/b/c" asks atlas A for "b/c". The first atlas of that name
    // decides, even if it lacks the sprite.
    auto slash = name.find('/');
    if (slash != std::string::npos) {
      std::string atlas = name.substr(0, slash), sprite = name.substr(slash + 1);
      for (const auto& a : *shared)
        if (a && a->name() == atlas) return a->GetSprite(sprite);
      return nullptr;
    }
    std::shared_ptr<Sprite> found;
    // The search goes on after a hit, because only a look at the remaining atlases shows whether
    // the short name is unique.
    for (const auto& a : *shared)
      if (auto s = a ? a->GetSprite(name) : nullptr) {
        if (found) return nullptr;  // ambiguous: the document must name the atlas
        found = s;
      }
    return found;
  });
}

}  // namespace eng
