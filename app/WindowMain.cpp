#include "app/Startup.h"

// The window program, started by the horizontab command (app/main.cpp) with its arguments,
// which it has already checked to be none or only Qt's own.
int main(int argc, char* argv[])
{
    return horizontab::runHorizontab(argc, argv);
}
