/*
 * Moves registered fields between C++ objects and JSON by name, and turns loading mistakes into
 * counted log messages. LoadFieldsFrom matches each JSON member to a FieldInfo and runs its load
 * function, which may recurse through nested records and lists on the same LoadContext. Push and
 * Pop around each step keep path_ in line with that recursion, so Report can say where a problem
 * sits.
 */
#include "engine/core/fields.h"

namespace eng {

Json SaveContext::WriteReference(const Object*) { return nullptr; }

// With no document to resolve against, the field still gets its answer at once: null passes
// quietly, anything else counts as a problem and also becomes nullptr.
void LoadContext::ReadReference(const Json& j, std::function<void(Object*)> assign) {
  if (!j.is_null()) Report("object references are not available here");
  assign(nullptr);
}

std::string LoadContext::Path() const {
  std::string p;
  for (const std::string& s : path_) {
    if (!p.empty()) p.push_back('.');
    p += s;
  }
  return p;
}

// Empty parts are left out: source "a.json" with path "items.2" gives "a.json: items.2: message".
// problems_ grows whatever the log level.
void LoadContext::Report(std::string_view message) {
  ++problems_;
  std::string where = source_.empty() ? std::string() : source_;
  std::string field = Path();
  if (!field.empty()) where += (where.empty() ? "" : ": ") + field;
  Log::Write(level_, where.empty() ? std::string(message) : fmt::format("{}: {}", where, message));
}

void LoadFieldsFrom(void* object, const std::vector<const std::vector<FieldInfo>*>& chain, const Json& in,
                    LoadContext& ctx, std::initializer_list<std::string_view> reserved) {
  for (auto it = in.begin(); it != in.end(); ++it) {
    const std::string& key = it.key();
    bool skip = false;
    for (std::string_view r : reserved) skip |= (key == r);
    if (skip) continue;
    const FieldInfo* found = nullptr;
    // Searched from the most derived list back, so a field that repeats a base's name wins.
    // SaveFieldsTo gets the same result by writing that entry last.
    for (auto c = chain.rbegin(); c != chain.rend() && !found; ++c)
      for (const FieldInfo& f : **c)
        if (f.name == key) {
          found = &f;
          break;
        }
    ctx.Push(key);
    if (found) found->load(object, it.value(), ctx);
    else ctx.Report("unknown field");
    ctx.Pop();
  }
}

void SaveFieldsTo(const void* object, const std::vector<const std::vector<FieldInfo>*>& chain, Json& out,
                  SaveContext& ctx) {
  for (const auto* fields : chain)
    for (const FieldInfo& f : *fields) {
      Json v;
      f.save(object, v, ctx);
      out[f.name] = std::move(v);
    }
}

namespace detail {
// Values are stored as they are read, so a bad third entry leaves the first two already changed.
// The quaternion and colour loaders read into a local array first to stay all or nothing.
bool LoadFloats(float* p, int n, const Json& j, LoadContext& c) {
  if (!j.is_array()) {
    c.Report(fmt::format("expected a list of {} numbers", n));
    return false;
  }
  for (int i = 0; i < n && i < int(j.size()); ++i) {
    if (!j[i].is_number()) {
      c.Report("expected a number");
      return false;
    }
    double d = j[i].get<double>();
    if (!std::isfinite(d)) {
      c.Report("number is not finite");
      return false;
    }
    p[i] = static_cast<float>(d);
  }
  return true;
}
}  // namespace detail

void FieldCodec<Quaternion>::Load(Quaternion& q, const Json& j, LoadContext& c) {
  if (j.is_array() && j.size() == 3) {
    float e[3] = {0, 0, 0};
    if (detail::LoadFloats(e, 3, j, c)) q = Quat::Euler(e[0], e[1], e[2]);
    return;
  }
  if (!j.is_array() || j.size() != 4) {
    c.Report("expected Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    return;
  }
  float v[4];
  if (!detail::LoadFloats(v, 4, j, c)) return;
  // The constructor takes w first, while the document stores it last.
  Quaternion r(v[3], v[0], v[1], v[2]);
  float len = glm::length(r);
  if (len < 1e-6f) {
    c.Report("zero quaternion");
    return;
  }
  // Already-unit rotations are kept bit for bit so documents read back unchanged.
  q = std::fabs(len - 1.0f) < 1e-6f ? r : r / len;
}

void FieldCodec<Color>::Load(Color& v, const Json& j, LoadContext& c) {
  // "#rrggbb" or "#rrggbbaa" reads as well as a list of 3 or 4 numbers.
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
      char* end = nullptr;
      unsigned long x = std::strtoul(s.c_str() + 1, &end, 16);
      if (end && *end == 0) {
        // Six digits gain an opaque alpha byte: "#ff8000" becomes 0xff8000ff, read as 1, 0.502, 0,
        // 1.
        if (s.size() == 7) x = (x << 8) | 0xff;
        v = Color(((x >> 24) & 0xff) / 255.0f, ((x >> 16) & 0xff) / 255.0f, ((x >> 8) & 0xff) / 255.0f,
                  (x & 0xff) / 255.0f);
        return;
      }
    }
    c.Report("expected a colour \"#rrggbb\" or [r, g, b, a]");
    return;
  }
  // Alpha starts at 1 rather than v's own, so a list of three numbers gives an opaque colour.
  float f[4] = {v.r, v.g, v.b, 1.0f};
  if (detail::LoadFloats(f, 4, j, c)) v = Color(f[0], f[1], f[2], f[3]);
}

}  // namespace eng
