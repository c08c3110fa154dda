/*
 * Turns Wavefront OBJ text into a mesh with one triangle list per material. ReadObj loads a file
 * under a size limit and hands its text to ParseObj, which walks it line by line. Vertex, normal
 * and texture lines fill separate pools, and face lines turn each distinct combination of pool
 * entries into one mesh vertex. The vertex arrays are filled only after the last line, since
 * whether the mesh gets UVs and normals depends on all corners. Lines of other kinds are skipped
 * without an error.
 */
#include "tools/slicetool/obj_reader.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

namespace SliceTool {

namespace {

// Also strips the carriage return that Windows line ends leave behind.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The words are views into s, so its text must outlive them. Runs of blanks count as one
// separator.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> w;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) w.push_back(s.substr(i, j - i));
    i = j;
  }
  return w;
}

bool Number(std::string_view s, float& out) {
  // from_chars for float is not in every standard library this builds with.
  std::string text(s);
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use, so "1.5x" leaves end short of the
  // terminator and is refused. Empty text would pass that test, hence the separate check.
  return end && *end == '\0' && !text.empty();
}

bool Index(std::string_view s, long count, long& out) {
  if (s.empty()) return false;
  long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be a number, and 0 is refused because OBJ counts from 1.
  if (ec != std::errc() || p != s.data() + s.size() || v == 0) return false;
  // With count 4, "1" gives 0 and "4" gives 3, while "-1" gives 3 and "-4" gives 0. "5" gives 4
  // and "-5" gives -1, both caught by the range test below.
  out = v < 0 ? count + v : v - 1;  // negative indices count back from the last one read
  return out >= 0 && out < count;
}

}  // namespace

ObjResult ParseObj(std::string_view text) {
  ObjResult r;
  std::vector<eng::Vector3> v, vn;
  std::vector<eng::Vector2> vt;
  // Maps a corner's position, texture and normal indices to its mesh vertex number. That number is
  // also the key's place in cornerKeys, so the two must grow together.
  std::map<std::tuple<long, long, long>, uint32_t> corners;
  std::map<std::string, size_t> materials;
  size_t current = 0;
  bool allUv = true, allNormals = true;
  std::vector<std::tuple<long, long, long>> cornerKeys;
  eng::SliceMesh& m = r.mesh;
  // Sub-mesh 0 exists from the start to take faces that come before any usemtl line.
  m.subMeshes.resize(1);

  size_t lineNo = 0;
  // Returns a copy of r, which can already hold triangles from earlier lines, so a caller has to
  // look at ok before using the mesh.
  auto fail = [&](const std::string& why) {
    r.ok = false;
    r.error = "line " + std::to_string(lineNo) + ": " + why;
    return r;
  };
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    // The last line may lack a line feed; the rest is then empty and the loop ends.
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string_view> w = Words(line);
    const std::string_view kind = w[0];
    if (kind == "v" || kind == "vn") {
      // The count includes the keyword. Further numbers on the line are ignored.
      if (w.size() < 4) return fail("expected three numbers");
      eng::Vector3 p;
      if (!Number(w[1], p.x) || !Number(w[2], p.y) || !Number(w[3], p.z)) return fail("not a number");
      (kind == "v" ? v : vn).push_back(p);
    } else if (kind == "vt") {
      if (w.size() < 2) return fail("expected a number");
      eng::Vector2 t(0);
      // The second coordinate may be left out and then stays 0.
      if (!Number(w[1], t.x) || (w.size() > 2 && !Number(w[2], t.y))) return fail("not a number");
      vt.push_back(t);
    } else if (kind == "usemtl") {
      const std::string name = w.size() > 1 ? std::string(w[1]) : std::string();
      // A name seen before leads back to its own sub-mesh, so a material's faces gather in one
      // list even when the file switches back and forth.
      auto it = materials.find(name);
      if (it == materials.end()) {
        // The first material takes over the default sub-mesh while it is empty.
        if (!(materials.empty() && m.subMeshes[0].empty())) m.subMeshes.emplace_back();
        it = materials.insert({name, m.subMeshes.size() - 1}).first;
      }
      current = it->second;
    } else if (kind == "f") {
      if (w.size() < 4) return fail("a face needs three corners");
      std::vector<uint32_t> face;
      for (size_t k = 1; k < w.size(); ++k) {
        std::string_view c = w[k];
        const size_t s1 = c.find('/');
        const size_t s2 = s1 == std::string_view::npos ? std::string_view::npos : c.find('/', s1 + 1);
        long iv = -1, it = -1, in = -1;
        // A corner is written "7", "7/2", "7//3" or "7/2/3". Indices are checked against the lines
        // read so far, so a face can only use entries above it.
        if (!Index(c.substr(0, s1), long(v.size()), iv)) return fail("a corner's vertex is out of range");
        if (s1 != std::string_view::npos) {
          const std::string_view ts = c.substr(s1 + 1, s2 == std::string_view::npos ? std::string_view::npos : s2 - s1 - 1);
          // The empty middle of "7//3" is allowed and leaves it at -1. An empty normal, as in
          // "7/2/", is refused by Index.
          if (!ts.empty() && !Index(ts, long(vt.size()), it)) return fail("a corner's texture coordinate is out of range");
          if (s2 != std::string_view::npos && !Index(c.substr(s2 + 1), long(vn.size()), in))
            return fail("a corner's normal is out of range");
        }
        // One corner without a texture coordinate drops the UVs of the whole mesh, as the array
        // needs one entry per vertex; normals follow the same rule.
        allUv &= it >= 0;
        allNormals &= in >= 0;
        auto key = std::make_tuple(iv, it, in);
        // insert leaves an existing key alone and returns its entry, so equal corners share a
        // vertex. The same position with another normal or UV becomes a new one.
        auto [pos, fresh] = corners.insert({key, uint32_t(cornerKeys.size())});
        if (fresh) cornerKeys.push_back(key);
        face.push_back(pos->second);
      }
      // Splits the face into a fan around its first corner: a, b, c, d gives (a, b, c) and (a, c,
      // d). This suits convex faces.
      for (size_t k = 1; k + 1 < face.size(); ++k)
        m.subMeshes[current].insert(m.subMeshes[current].end(), {face[0], face[k], face[k + 1]});
    }
  }
  // Walks the keys in the order they were numbered, so the triangle indices stored earlier fit
  // these arrays. An index of -1 is never used, because its flag is false by then.
  for (const auto& [iv, it, in] : cornerKeys) {
    m.positions.push_back(v[size_t(iv)]);
    if (allUv) m.uvs.push_back(vt[size_t(it)]);
    if (allNormals) m.normals.push_back(vn[size_t(in)]);
  }
  if (!allUv) m.uvs.clear();
  if (!allNormals) m.normals.clear();
  r.ok = true;
  return r;
}

ObjResult ReadObj(const std::string& path) {
  ObjResult r;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // An unknown size is not an error yet: a missing file goes on to the open below and gets that
  // message.
  if (!ec && size > kMaxObjBytes) {
    r.error = "larger than " + std::to_string(kMaxObjBytes >> 20) + " MB, not read";
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    r.error = "cannot open the file";
    return r;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseObj(text.str());
}

}  // namespace SliceTool
