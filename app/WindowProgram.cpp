#include "app/WindowProgram.h"

#include "cli/Language.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

namespace horizontab {

namespace {

constexpr cli::Phrase kNoWindowProgram{
    "ウィンドウのプログラムを起動できません: %1（%2）", "cannot start the window program %1 (%2)"};

// The command's own file, symbolic links resolved: the window program is looked up beside it
// and nowhere else, never through PATH or the environment, so nobody but whoever installed the
// command decides what runs.
std::string ownDirectory()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string file(path, static_cast<std::size_t>(length));
    return file.substr(0, file.rfind('/') + 1);
}

bool isExecutableFile(const std::string& path)
{
    return access(path.c_str(), X_OK) == 0;
}

}  // namespace

int execWindowProgram(char** argv)
{
    const std::string directory = ownDirectory();
    // Installed: the private program directory, relative to the command's bin directory. In
    // the build tree: its libexec folder, so that build/horizontab opens the window too.
    std::string program = directory + HORIZONTAB_WINDOW_PROGRAM_INSTALLED;
    if (!isExecutableFile(program)) {
        const std::string inBuildTree = directory + HORIZONTAB_WINDOW_PROGRAM_IN_BUILD_TREE;
        if (isExecutableFile(inBuildTree)) {
            program = inBuildTree;
        }
    }
    execv(program.c_str(), argv);

    const int error = errno;
    const cli::Language language = cli::languageFromEnvironment();
    const QString message = say(language, kNoWindowProgram)
                                .arg(QString::fromStdString(program), QString::fromLocal8Bit(std::strerror(error)));
    std::fprintf(stderr, "horizontab: %s\n", message.toUtf8().constData());
    return 1;
}

}  // namespace horizontab
