/*
 * Runs one command-line invocation and turns its outcome into an exit status, stdout bytes and
 * stderr lines. runCommandLine sets up QCoreApplication and the language, then passes the
 * arguments after the program's name to runCommand. runCommand dispatches through runArguments: a
 * named subcommand gets the remaining arguments, --help, -h or --version go to runTopLevel, and
 * anything else throws a UsageError with a suggestion. runCommand catches each kind of exception
 * and turns it into a status and lines built from localized phrases through filled. Nothing is
 * printed until that CommandResult is complete; stderr is written first, then stdout in one write,
 * then any wait.
 */
#include "cli/CommandLine.h"

#include "almanac/AlmanacError.h"
#include "cli/HelpTexts.h"
#include "cli/NearMiss.h"
#include "cli/Options.h"
#include "cli/Phrases.h"
#include "cli/Subcommands.h"
#include "cli/UsageError.h"
#include "cli/Waiting.h"
#include "cli/WindowArguments.h"
#include "text/Messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

#include <cstdio>
#include <exception>

namespace horizontab::cli {

namespace {

// The only option declared here; a help request is read through Options::helpWanted instead.
const OptionDefinition kTopLevelOptions[] = {{"version"}};

// --help, -h and --version, also given a value by mistake (--help=x), which their parse refuses.
bool isTopLevelOption(const QString& argument)
{
    const QString name = argument.section(QLatin1Char('='), 0, 0);
    return name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("--version");
}

// horizontab --help | --version, with nothing else after them.
CommandOutput runTopLevel(const QStringList& arguments)
{
    const Options options(arguments, kTopLevelOptions);
    // Any other word, as in horizontab --version day, is refused rather than ignored.
    options.expectNoPositionalArguments();
    if (options.helpWanted()) {
        return {{}, std::nullopt, QString()};
    }
    return {versionText().toUtf8()};
}

// An argument as a POSIX shell reads it back.
QString shellWord(const QString& argument)
{
    // Words made only of characters the shell gives no meaning to come back bare. Anything else is
    // single-quoted, including an empty argument, which the + keeps from matching.
    static const QRegularExpression kPlain(QStringLiteral("^[^\\s'\"\\\\$`!*?\\[\\]{}()<>|&;#~]+$"));
    if (kPlain.match(argument).hasMatch()) {
        return argument;
    }
    QString quoted = argument;
    // Inside single quotes only the quote itself is special, so each ' becomes '\'' (close,
    // escaped quote, reopen): it's becomes 'it'\''s'.
    return QLatin1Char('\'') + quoted.replace(QLatin1String("'"), QLatin1String("'\\''")) + QLatin1Char('\'');
}

// An option of a subcommand written before it (horizontab --format json day …): the command
// as it should read, or "".
QString reordered(const QStringList& arguments)
{
    // The name before any '=', so --format=json is matched against the definition "format" too.
    const QString option = arguments.first().section(QLatin1Char('='), 0, 0);
    // Only the first subcommand found is checked; if the leading option is not one of its options,
    // no reordering is offered.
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
        // Every other argument keeps its order and is quoted for the shell: --format json day
        // gives horizontab day --format json.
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
UsageError unknownFirstArgument(const QStringList& arguments)
{
    const QString& first = arguments.first();
    // -h is not a candidate, so a near miss is suggested as --help.
    QStringList candidates{QStringLiteral("--help"), QStringLiteral("--version")};
    for (const Subcommand& command : subcommands()) {
        candidates << QLatin1String(command.name);
    }
    const bool option = first.startsWith(QLatin1Char('-'));
    if (option) {
        // The reorder message names only the option, without any value given after '='.
        const QString command = reordered(arguments);
        if (!command.isEmpty()) {
            return {{phrases::kOptionBeforeSubcommand, {first.section(QLatin1Char('='), 0, 0)}},
                Message{phrases::kDidYouMean, {command}}};
        }
    }
    // The whole first word, any value included, is compared with the candidates; with no close
    // match the message points to the help instead.
    const QString suggestion = nearMiss(first, candidates);
    return {{option ? phrases::kUnknownOption : phrases::kUnknownSubcommand, {first}},
        suggestion.isEmpty() ? Message{phrases::kSeeHelp, {}} : Message{phrases::kDidYouMean, {suggestion}}};
}

CommandOutput runArguments(QStringList arguments)
{
    const QString first = arguments.value(0);
    if (const Subcommand* command = subcommandNamed(first)) {
        // The subcommand's own name is dropped, so it parses only the words after it.
        arguments.removeFirst();
        return command->run(arguments);
    }
    if (isTopLevelOption(first)) {
        return runTopLevel(arguments);
    }
    throw unknownFirstArgument(arguments);
}

// The phrase with its %1 … %9 filled in one pass, so that an argument holding "%2" stays as
// it is.
QString filled(const QString& pattern, const QStringList& arguments)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Only one digit is read after %, so %10 becomes the first argument followed by "0".
        const qsizetype n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        // %0, a number beyond the arguments, or a % at the end is copied unchanged. Example: "%1
        // and %2" with ["%2", "x"] gives "%2 and x", since the output is never scanned again.
        if (pattern[i] == QLatin1Char('%') && n >= 1 && n <= arguments.size()) {
            out += arguments[n - 1];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The message with its arguments escaped, and cut too where they are what the user typed.
QString words(const Message& message, Language language, QString (*shown)(const QString&))
{
    QStringList arguments;
    for (const QString& argument : message.arguments) {
        // Callers pass text::quoted for what the user typed and text::escaped for hints and
        // asides.
        arguments << shown(argument);
    }
    return filled(say(language, message.phrase), arguments);
}

QString userWords(const Message& message, Language language)
{
    return words(message, language, text::quoted);
}

QString line(const QString& message)
{
    return QStringLiteral("horizontab: ") + message + QLatin1Char('\n');
}

QString usageErrorLines(const UsageError& error, const QString& subcommand, Language language)
{
    QString first = userWords(error.error, language);
    if (error.aside) {
        // An aside shares the first line with the message through kWithHint, and then no help hint
        // is added below.
        first = say(language, phrases::kWithHint).arg(first, words(*error.aside, language, text::escaped));
    }
    QString lines = line(first);
    // The hint goes under the message without the program's name, as Unix tools write it.
    if (error.hint) {
        lines += words(*error.hint, language, text::escaped) + QLatin1Char('\n');
    } else if (error.suggestHelp && !error.aside) {
        // The hint names the subcommand ("day ") only when the first argument really is one; after
        // an unknown first word it names none.
        const QString command = subcommandNamed(subcommand) ? subcommand + QLatin1Char(' ') : QString();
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
    // fflush runs before ferror is read, so bytes left in the buffer are also checked; any short
    // write or stream error gives false.
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

}  // namespace

bool isCommandLine(int argc, char** argv)
{
    return !opensWindow(argc, argv);
}

CommandResult runCommand(const QStringList& arguments, Language language)
{
    // The first argument, kept so that usageErrorLines can name the subcommand in its help hint.
    const QString subcommand = arguments.value(0);
    try {
        const CommandOutput output = runArguments(arguments);
        if (output.helpFor) {
            // A help request exits 0, with the help text as stdout and nothing on stderr.
            return {0, helpText(*output.helpFor, language).toUtf8(), {}};
        }
        return {output.status, output.result, output.note ? line(userWords(*output.note, language)) : QString(),
            output.waitUntil};
    } catch (const UsageError& error) {
        // Bad usage and almanac errors exit 2 with empty stdout.
        return {2, {}, usageErrorLines(error, subcommand, language)};
    } catch (const almanac::AlmanacError& error) {
        return {2, {}, line(text::almanacMessage(error, language))};
    } catch (const std::exception& error) {
        // Other standard exceptions exit 1, with their what() text quoted as user text.
        return {1, {}, line(userWords({phrases::kFailed, {QString::fromUtf8(error.what())}}, language))};
    } catch (...) {
        // An exception of any other type still gives the failure phrase, its argument left empty.
        return {1, {}, line(say(language, phrases::kFailed).arg(QString()))};
    }
}

int runCommandLine(int argc, char** argv)
{
    // QCoreApplication must exist before QCoreApplication::arguments() is called.
    QCoreApplication app(argc, argv);
    const Language language = languageFromEnvironment();
    const CommandResult result = runCommand(QCoreApplication::arguments().mid(1), language);
    // stderr is written before stdout; after a failure the output is empty, so stdout gets
    // nothing.
    writeErrors(result.errors);
    if (result.waitUntil) {
        catchInterrupts();
    }
    // A failed write exits 1 even after a successful run, and any wait is skipped.
    if (!writeResult(result.output)) {
        writeErrors(line(say(language, phrases::kCannotWrite)));
        return 1;
    }
    if (result.waitUntil) {
        // With a wait, its return value becomes the exit status instead of result.status.
        return waitUntil(*result.waitUntil);
    }
    return result.status;
}

}  // namespace horizontab::cli
