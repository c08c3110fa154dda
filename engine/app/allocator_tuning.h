#pragma once

namespace eng {

// Call first thing in main, before any thread starts. glibc gives every thread
// that allocates its own heap arena; pieces cut on the cutting worker and freed
// on the main thread then leave each arena fragmented, and the resident size
// climbed several MB a stage in long plays although the live heap stayed flat.
// Two arenas (the main thread's and one shared by the others) keep it flat.
// Does nothing where the C library is not glibc.
void LimitAllocatorArenas();

}  // namespace eng
