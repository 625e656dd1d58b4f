#include "cli/CommandLine.h"

#include "almanac/SunDay.h"
#include "cli/HelpTexts.h"
#include "cli/Inputs.h"
#include "cli/Options.h"
#include "cli/Phrases.h"
#include "cli/Subcommands.h"
#include "cli/UsageError.h"

#include <QCoreApplication>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

namespace horizontab::cli {

namespace {

struct Subcommand {
    const char* name;
    CommandOutput (*run)(const QStringList& arguments, Language language);
};

constexpr Subcommand kSubcommands[] = {
    {"day", runDay},
    {"table", runTable},
    {"phases", runPhases},
    {"places", runPlaces},
};

// --help, -h and --version, also given a value by mistake (--help=x), which their parse refuses.
bool isTopLevelOption(const char* argument)
{
    const std::string_view name = std::string_view(argument).substr(0, std::strcspn(argument, "="));
    return name == "--help" || name == "-h" || name == "--version";
}

// horizontab --help | --version, with nothing else after them.
CommandOutput runTopLevel(const QStringList& arguments, Language language)
{
    const Options options(arguments, {{"version"}}, language);
    options.expectNoPositionalArguments();
    if (options.helpWanted()) {
        return {helpText(QString(), language).toUtf8(), {}};
    }
    return {versionText().toUtf8(), {}};
}

CommandOutput runArguments(QStringList arguments, const QString& subcommand, Language language)
{
    if (subcommand.startsWith(QLatin1Char('-'))) {
        return runTopLevel(arguments, language);
    }
    arguments.removeFirst();
    for (const Subcommand& command : kSubcommands) {
        if (subcommand == QLatin1String(command.name)) {
            return command.run(arguments, language);
        }
    }
    throw UsageError{say(language, phrases::kUnknownSubcommand).arg(subcommand)};
}

void writeError(const QString& message)
{
    const QByteArray bytes = (QStringLiteral("horizontab: ") + message + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

// The whole result at once, and only after everything is computed: an error leaves stdout empty.
bool writeResult(const QByteArray& bytes)
{
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

}  // namespace

bool isCommandLine(int argc, char** argv)
{
    return argc >= 2 && (argv[1][0] != '-' || isTopLevelOption(argv[1]));
}

int runCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Language language = languageFromEnvironment();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString subcommand = arguments.value(0);
    try {
        const CommandOutput output = runArguments(arguments, subcommand, language);
        if (!output.note.isEmpty()) {
            writeError(output.note);
        }
        if (!writeResult(output.result)) {
            writeError(say(language, phrases::kCannotWrite));
            return 1;
        }
        return 0;
    } catch (const UsageError& error) {
        QString message = error.message;
        if (error.suggestHelp) {
            const bool known = std::any_of(std::begin(kSubcommands), std::end(kSubcommands),
                [&](const Subcommand& command) { return subcommand == QLatin1String(command.name); });
            message += QLatin1Char('\n') + say(language, phrases::kHelpHint).arg(known ? subcommand + QLatin1Char(' ') : QString());
        }
        writeError(message);
        return 2;
    } catch (const almanac::AlmanacInputError& error) {
        writeError(almanacMessage(error, language));
        return 2;
    } catch (const std::exception& error) {
        writeError(say(language, phrases::kFailed).arg(QString::fromUtf8(error.what())));
        return 1;
    } catch (...) {
        writeError(say(language, phrases::kFailed).arg(QString()));
        return 1;
    }
}

}  // namespace horizontab::cli
