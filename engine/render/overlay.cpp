/*
 * Gathers overlay triangles into one vertex and index buffer, cut into commands that each cover a
 * run of indices with the same state. The setters change only the pending state, which the next
 * added triangles pick up. The registry keeps callbacks by camera id, and collecting for a camera
 * clears the list, then runs that camera's callbacks in order to fill it.
 */
#include "engine/render/overlay.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/world.h"

namespace eng {

void OverlayDrawList::SetPixelSpace() {
  state_.pixelSpace = true;
  state_.localToWorld = Matrix4x4(1.0f);
}

void OverlayDrawList::SetWorldSpace(const Matrix4x4& localToWorld) {
  state_.pixelSpace = false;
  state_.localToWorld = localToWorld;
}

void OverlayDrawList::SetScissor(const Rect& pixels) {
  state_.scissor = true;
  state_.scissorRect = pixels;
}

void OverlayDrawList::ClearScissor() { state_.scissor = false; }

// Returns the last command if the new triangles can extend it, else starts one at the end of the
// index buffer. The caller must append its indices and then raise indexCount by the same number,
// or the next call sees a gap and cannot merge. Fields that have no effect are not compared: the
// rectangle when clipping is off, the matrix in pixel space.
OverlayDrawList::Command& OverlayDrawList::Current(const Texture* texture) {
  if (!commands_.empty()) {
    Command& last = commands_.back();
    bool same = last.texture == texture && last.pixelSpace == state_.pixelSpace && last.scissor == state_.scissor &&
                (!last.scissor || last.scissorRect == state_.scissorRect) &&
                (last.pixelSpace || last.localToWorld == state_.localToWorld) &&
                last.firstIndex + last.indexCount == indices_.size();
    if (same) return last;
  }
  Command c = state_;
  c.texture = texture;
  c.firstIndex = uint32_t(indices_.size());
  c.indexCount = 0;
  commands_.push_back(c);
  return commands_.back();
}

void OverlayDrawList::AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices) {
  // Rounds down to whole triangles: 7 vertices give 6.
  size_t n = vertices.size() - vertices.size() % 3;
  if (n == 0) return;
  Command& c = Current(texture);
  uint32_t base = uint32_t(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + std::ptrdiff_t(n));
  for (uint32_t i = 0; i < n; ++i) indices_.push_back(base + i);
  c.indexCount += uint32_t(n);
}

void OverlayDrawList::AddIndexed(const Texture* texture, std::span<const OverlayVertex> vertices,
                                 std::span<const uint32_t> indices) {
  if (vertices.empty() || indices.size() < 3) return;
  Command& c = Current(texture);
  // The caller's indices start at 0, so they are shifted by the number of vertices already stored:
  // index 2 becomes 12 when 10 are there.
  uint32_t base = uint32_t(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  size_t added = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], d = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || d >= vertices.size()) continue;
    indices_.push_back(base + a);
    indices_.push_back(base + b);
    indices_.push_back(base + d);
    added += 3;
  }
  c.indexCount += uint32_t(added);
  // Zero means the command was just started and every triangle was dropped. A command that was
  // extended already had indices and stays.
  if (c.indexCount == 0) commands_.pop_back();
}

void OverlayDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  // Also drops the pending space and scissor, so nothing carries over into the next frame.
  state_ = Command();
}

Overlays& Overlays::Of(World& world) { return world.service<Overlays>(); }

int Overlays::Add(Camera* camera, OverlayCallback fn, int order) {
  // Ids start at 1, so 0 can mean that nothing was added.
  if (!camera || !fn) return 0;
  int id = nextId_++;
  entries_.push_back({id, camera->id(), order, nextSeq_++, std::make_shared<OverlayCallback>(std::move(fn))});
  return id;
}

bool Overlays::Remove(int id) {
  return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
}

// The sequence number is kept, so among equal orders the callback keeps its place from when it was
// added.
bool Overlays::Rebind(int id, Camera* camera, int order) {
  for (Entry& e : entries_)
    if (e.id == id) {
      if (!camera) return false;
      e.camera = camera->id();
      e.order = order;
      return true;
    }
  return false;
}

void Overlays::Collect(Camera& camera, OverlayDrawList& out) {
  out.Clear();
  // Callbacks of cameras that are gone can never run again.
  std::erase_if(entries_, [](const Entry& e) { return !Object::IsAlive(e.camera); });
  // Works on copies, since a callback may change entries_ and invalidate iterators into it. The
  // shared pointer in each copy keeps a callback alive even if it removes itself while running.
  // Callbacks added now wait for the next call.
  std::vector<Entry> mine;
  for (const Entry& e : entries_)
    if (e.camera == camera.id()) mine.push_back(e);
  std::stable_sort(mine.begin(), mine.end(),
                   [](const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });
  for (const Entry& e : mine) {
    // An earlier callback may have removed this one, so it is looked up again by id just before it
    // runs.
    bool still = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
    if (!still) continue;
    out.SetPixelSpace();
    out.ClearScissor();
    (*e.fn)(camera, out);
  }
}

}  // namespace eng
