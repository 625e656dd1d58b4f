#include <QCoreApplication>

#include <cstdio>

// The yardstick of the command line's start: the least a QtCore program does, an application
// object and one line on stdout.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::puts("horizontab");
    return 0;
}
