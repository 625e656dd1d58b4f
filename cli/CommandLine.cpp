#include "cli/CommandLine.h"

#include "almanac/AlmanacError.h"
#include "cli/HelpTexts.h"
#include "cli/Options.h"
#include "cli/Phrases.h"
#include "cli/Subcommands.h"
#include "cli/UsageError.h"
#include "text/Messages.h"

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
    CommandOutput (*run)(const QStringList& arguments);
};

constexpr Subcommand kSubcommands[] = {
    {"day", runDay},
    {"table", runTable},
    {"places", runPlaces},
};

// --help, -h and --version, also given a value by mistake (--help=x), which their parse refuses.
bool isTopLevelOption(const char* argument)
{
    const std::string_view name = std::string_view(argument).substr(0, std::strcspn(argument, "="));
    return name == "--help" || name == "-h" || name == "--version";
}

bool isSubcommand(const QString& name)
{
    return std::any_of(std::begin(kSubcommands), std::end(kSubcommands),
        [&](const Subcommand& command) { return name == QLatin1String(command.name); });
}

// horizontab --help | --version, with nothing else after them.
CommandOutput runTopLevel(const QStringList& arguments)
{
    const Options options(arguments, {{"version"}});
    options.expectNoPositionalArguments();
    if (options.helpWanted()) {
        return {{}, std::nullopt, QString()};
    }
    return {versionText().toUtf8()};
}

CommandOutput runArguments(QStringList arguments, const QString& subcommand)
{
    if (subcommand.startsWith(QLatin1Char('-'))) {
        return runTopLevel(arguments);
    }
    arguments.removeFirst();
    for (const Subcommand& command : kSubcommands) {
        if (subcommand == QLatin1String(command.name)) {
            return command.run(arguments);
        }
    }
    throw UsageError{{phrases::kUnknownSubcommand, {subcommand}}};
}

// The phrase with its %1 … %9 filled in one pass, so that an argument holding "%2" stays as
// it is.
QString filled(const QString& pattern, const QStringList& arguments)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const qsizetype n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (pattern[i] == QLatin1Char('%') && n >= 1 && n <= arguments.size()) {
            out += arguments[n - 1];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// What the user typed, escaped and cut; the program's own texts as they are.
QString userWords(const Message& message, Language language)
{
    QStringList arguments;
    for (const QString& argument : message.arguments) {
        arguments << text::quoted(argument);
    }
    return filled(say(language, message.phrase), arguments);
}

QString line(const QString& message)
{
    return QStringLiteral("horizontab: ") + message + QLatin1Char('\n');
}

QString usageErrorLines(const UsageError& error, const QString& subcommand, Language language)
{
    QString lines = line(userWords(error.error, language));
    // The hint goes under the message without the program's name, as Unix tools write it.
    if (error.hint) {
        lines += filled(say(language, error.hint->phrase), error.hint->arguments) + QLatin1Char('\n');
    } else if (error.suggestHelp) {
        const QString command = isSubcommand(subcommand) ? subcommand + QLatin1Char(' ') : QString();
        lines += say(language, phrases::kHelpHint).arg(command) + QLatin1Char('\n');
    }
    return lines;
}

void writeErrors(const QString& lines)
{
    const QByteArray bytes = lines.toUtf8();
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

CommandResult runCommand(const QStringList& arguments, Language language)
{
    const QString subcommand = arguments.value(0);
    try {
        const CommandOutput output = runArguments(arguments, subcommand);
        if (output.helpFor) {
            return {0, helpText(*output.helpFor, language).toUtf8(), {}};
        }
        return {0, output.result, output.note ? line(userWords(*output.note, language)) : QString()};
    } catch (const UsageError& error) {
        return {2, {}, usageErrorLines(error, subcommand, language)};
    } catch (const almanac::AlmanacError& error) {
        return {2, {}, line(text::almanacMessage(error, language))};
    } catch (const std::exception& error) {
        return {1, {}, line(userWords({phrases::kFailed, {QString::fromUtf8(error.what())}}, language))};
    } catch (...) {
        return {1, {}, line(say(language, phrases::kFailed).arg(QString()))};
    }
}

int runCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Language language = languageFromEnvironment();
    const CommandResult result = runCommand(QCoreApplication::arguments().mid(1), language);
    writeErrors(result.errors);
    if (result.status == 0 && !writeResult(result.output)) {
        writeErrors(line(say(language, phrases::kCannotWrite)));
        return 1;
    }
    return result.status;
}

}  // namespace horizontab::cli
