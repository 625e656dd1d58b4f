#include "app/Startup.h"

int main(int argc, char* argv[])
{
    return horizontab::runHorizontab(argc, argv);
}
