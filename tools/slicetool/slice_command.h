#pragma once
// The slicing command: cut a mesh once, as the game's cutting worker does,
// and print what came out as one JSON object.
#include <cstdio>
#include <string>
#include <vector>

namespace SliceTool {

extern const char* const kHelp;

// Runs the command on its arguments (without the program name). Returns the
// exit status: 0 done (whether or not the cut succeeded), 1 the mesh could
// not be read, 2 a wrong command line.
int RunSlice(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace SliceTool
