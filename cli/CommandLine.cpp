#include "cli/CommandLine.h"

#include "almanac/SunDay.h"
#include "cli/HelpTexts.h"
#include "cli/Inputs.h"
#include "cli/NearMiss.h"
#include "cli/Options.h"
#include "cli/Phrases.h"
#include "cli/Subcommands.h"
#include "cli/UsageError.h"
#include "cli/WindowArguments.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

#include <cstdio>
#include <exception>

namespace horizontab::cli {

namespace {

const OptionDefinition kTopLevelOptions[] = {{"version"}};

// --help, -h and --version, also given a value by mistake (--help=x), which their parse refuses.
bool isTopLevelOption(const QString& argument)
{
    const QString name = argument.section(QLatin1Char('='), 0, 0);
    return name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("--version");
}

// horizontab --help | --version, with nothing else after them.
CommandOutput runTopLevel(const QStringList& arguments, Language language)
{
    const Options options(arguments, kTopLevelOptions, language);
    options.expectNoPositionalArguments();
    if (options.helpWanted()) {
        return {helpText(QString(), language).toUtf8(), {}};
    }
    return {versionText().toUtf8(), {}};
}

// An argument as a POSIX shell reads it back.
QString shellWord(const QString& argument)
{
    static const QRegularExpression kPlain(QStringLiteral("^[^\\s'\"\\\\$`!*?\\[\\]{}()<>|&;#~]+$"));
    if (kPlain.match(argument).hasMatch()) {
        return argument;
    }
    QString quoted = argument;
    return QLatin1Char('\'') + quoted.replace(QLatin1String("'"), QLatin1String("'\\''")) + QLatin1Char('\'');
}

QString withHint(Language language, const QString& message, const QString& hint)
{
    return say(language, phrases::kWithHint).arg(message, hint);
}

// An option of a subcommand written before it (horizontab --format json day …): the command
// as it should read, or "".
QString reordered(const QStringList& arguments)
{
    const QString option = arguments.first().section(QLatin1Char('='), 0, 0);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const Subcommand* command = subcommandNamed(arguments[i]);
        if (!command) {
            continue;
        }
        const bool itsOption = std::any_of(command->options.begin(), command->options.end(),
            [&](const OptionDefinition& definition) { return option == QStringLiteral("--") + QLatin1String(definition.name); });
        if (!itsOption) {
            return {};
        }
        QStringList words{QStringLiteral("horizontab"), arguments[i]};
        for (qsizetype j = 0; j < arguments.size(); ++j) {
            if (j != i) {
                words << shellWord(arguments[j]);
            }
        }
        return words.join(QLatin1Char(' '));
    }
    return {};
}

// A first argument that is neither a subcommand nor a top-level option, in one line: what is
// wrong and what was probably meant.
QString unknownFirstArgument(const QStringList& arguments, Language language)
{
    const QString& first = arguments.first();
    QStringList candidates{QStringLiteral("--help"), QStringLiteral("--version")};
    for (const Subcommand& command : subcommands()) {
        candidates << QLatin1String(command.name);
    }
    const bool option = first.startsWith(QLatin1Char('-'));
    if (option) {
        const QString command = reordered(arguments);
        if (!command.isEmpty()) {
            return withHint(language, say(language, phrases::kOptionBeforeSubcommand).arg(first.section(QLatin1Char('='), 0, 0)),
                say(language, phrases::kDidYouMean).arg(command));
        }
    }
    const QString message = say(language, option ? phrases::kUnknownOption : phrases::kUnknownSubcommand).arg(first);
    const QString suggestion = nearMiss(first, candidates);
    return withHint(language, message,
        suggestion.isEmpty() ? say(language, phrases::kSeeHelp) : say(language, phrases::kDidYouMean).arg(suggestion));
}

CommandOutput runArguments(QStringList arguments, Language language)
{
    const QString first = arguments.value(0);
    if (const Subcommand* command = subcommandNamed(first)) {
        arguments.removeFirst();
        return command->run(arguments, language);
    }
    if (isTopLevelOption(first)) {
        return runTopLevel(arguments, language);
    }
    throw UsageError{unknownFirstArgument(arguments, language), false};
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
    return !opensWindow(argc, argv);
}

int runCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Language language = languageFromEnvironment();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString subcommand = arguments.value(0);
    try {
        const CommandOutput output = runArguments(arguments, language);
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
            const bool known = subcommandNamed(subcommand) != nullptr;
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
