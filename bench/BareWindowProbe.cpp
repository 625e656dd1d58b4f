// A bare window that draws no text at all: the second reference of the start-up benchmark.
#include "BareWindow.h"

int main(int argc, char* argv[])
{
    return horizontab::bench::runBareWindow(argc, argv);
}
