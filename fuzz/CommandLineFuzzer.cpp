// libFuzzer target: the command line's parsing and dispatch, in-process.
//
// The input is the arguments after the program's name, separated by NUL bytes, as a shell
// would hand them over; its length's parity picks the language of the messages. The run is
// the same function the program runs after creating its QCoreApplication, without writing.
//
// An input fails when the run crashes or trips a sanitizer, and when its result breaks what a
// script may rely on: an exit status other than 0, 1 or 2; a failure that writes to stdout or
// says nothing on stderr; an error of more than one line and one hint; a control character
// in a message; NaN or infinity in the output; a date of a year with five digits or of year 0.

#include "cli/CommandLine.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace horizontab;

// More arguments than any subcommand takes, so the fuzzer needs not waste time on long lists.
constexpr qsizetype kMaxArguments = 16;

[[noreturn]] void failWith(const QStringList& arguments, const cli::CommandResult& result, const char* what)
{
    std::fprintf(stderr, "\n*** %s\n*** arguments:", what);
    for (const QString& argument : arguments) {
        std::fprintf(stderr, " [%s]", argument.toUtf8().toPercentEncoding(" /:-.").constData());
    }
    std::fprintf(stderr, "\n*** status %d\n*** stderr: %s\n", result.status,
        result.errors.toUtf8().toPercentEncoding(" /:-.").constData());
    std::abort();
}

QStringList splitArguments(const std::uint8_t* data, std::size_t size)
{
    QStringList arguments;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QByteArray& part : bytes.split('\0')) {
        if (arguments.size() == kMaxArguments) {
            break;
        }
        arguments << QString::fromUtf8(part);
    }
    return arguments;
}

// Anything but text and the line ends: C0 and C1 controls, DEL, the line and paragraph
// separators and the bidirectional overrides.
bool holdsControlCharacters(const QString& lines)
{
    static const QRegularExpression kControl(
        QStringLiteral("[\\x{0}-\\x{9}\\x{b}-\\x{1f}\\x{7f}-\\x{9f}\\x{2028}\\x{2029}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]"));
    return lines.contains(kControl);
}

bool holdsNonFinite(const QString& output)
{
    static const QRegularExpression kNonFinite(QStringLiteral("\\b(nan|inf|infinity)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return output.contains(kNonFinite);
}

bool holdsYearOutOfRange(const QString& output)
{
    static const QRegularExpression kYear(QStringLiteral("(^|[^0-9])(0000|[0-9]{5,})-[0-9]{2}-[0-9]{2}"));
    return output.contains(kYear);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList arguments = splitArguments(data, size);
    const cli::Language language = size % 2 == 0 ? cli::Language::English : cli::Language::Japanese;
    const cli::CommandResult result = cli::runCommand(arguments, language);

    if (result.status != 0 && result.status != 1 && result.status != 2) {
        failWith(arguments, result, "an exit status other than 0, 1 or 2");
    }
    const qsizetype lines = result.errors.count(QLatin1Char('\n'));
    if (!result.errors.isEmpty() && !result.errors.endsWith(QLatin1Char('\n'))) {
        failWith(arguments, result, "stderr does not end its last line");
    }
    if (result.status != 0) {
        if (!result.output.isEmpty()) {
            failWith(arguments, result, "a failure wrote to stdout");
        }
        if (lines < 1 || lines > 2 || !result.errors.startsWith(QStringLiteral("horizontab: "))) {
            failWith(arguments, result, "a failure is not one message line and at most one hint");
        }
    } else if (lines > 1) {
        failWith(arguments, result, "a result came with more than one note");
    }
    if (holdsControlCharacters(result.errors)) {
        failWith(arguments, result, "a message holds a control character");
    }
    const QString output = QString::fromUtf8(result.output);
    if (holdsNonFinite(output)) {
        failWith(arguments, result, "the output shows NaN or infinity");
    }
    if (holdsYearOutOfRange(output)) {
        failWith(arguments, result, "the output writes a date of year 0 or of five digits");
    }
    return 0;
}
