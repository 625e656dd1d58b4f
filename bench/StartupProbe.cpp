// The program exactly as a user starts it, except that it quits after the first paint of
// its main window: the start-up benchmark's measured side.
#include "FirstPaint.h"
#include "app/Startup.h"

int main(int argc, char* argv[])
{
    return horizontab::runHorizontab(argc, argv, horizontab::bench::reportFirstPaintAndQuit);
}
