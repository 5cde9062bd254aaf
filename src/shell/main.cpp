/*
 * Builds the application object and returns run()'s result as the exit code.
 */
#include "shell/CTorvaneApp.h"

int main(int argc, char* argv[]) {
  torvane::CTorvaneApp app(argc, argv);
  return app.run();
}
