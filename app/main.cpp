// Entry point of the desktop program.
#include "app/startup.h"

int main(int argc, char** argv) {
  return orvik::RunOrvik(argc, argv);
}
