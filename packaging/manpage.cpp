// Writes the manual page to the file named on the command line. A tool of
// the build: the page and --help come from one source.
#include <cstdio>
#include <fstream>

#include "host/manual.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: manpage FILE\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << host::manualPage();
  out.close();
  if (!out) {
    std::fprintf(stderr, "manpage: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
