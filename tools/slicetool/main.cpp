// orvane-slice: cut a mesh once and report the pieces. See --help.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/slicetool/slice_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return SliceTool::RunSlice(args, stdout, stderr);
}
