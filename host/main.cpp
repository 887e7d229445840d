/*
 * Hands the arguments, without the program name, to runPlaydesk and returns its result as the exit
 * code.
 */
#include <string>
#include <vector>

#include "host/playdesk.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return host::runPlaydesk(args);
}
