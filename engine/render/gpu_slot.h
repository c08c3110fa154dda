#pragma once
// Where the renderer keeps what it uploaded for a CPU-side asset (a texture
// name, vertex buffers). Assets own the slot so the GPU copy goes when they
// go; what a slot holds is the renderer's business.
namespace eng {

struct GpuSlot {
  virtual ~GpuSlot() = default;
};

}  // namespace eng
