#include "cli/Options.h"

#include "cli/Phrases.h"
#include "cli/UsageError.h"

#include <QRegularExpression>

namespace horizontab::cli {

namespace {

// QCommandLineParser names the option of a parse error in quotes: "Missing value after '--lon'."
QString quotedName(const QString& errorText)
{
    static const QRegularExpression kQuoted(QStringLiteral("'([^']*)'"));
    return kQuoted.match(errorText).captured(1);
}

}  // namespace

Options::Options(const QStringList& arguments, std::span<const OptionDefinition> definitions)
{
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    for (const OptionDefinition& definition : definitions) {
        parser_.addOption(definition.valueName
                ? QCommandLineOption(QString::fromLatin1(definition.name), QString(), QString::fromLatin1(definition.valueName))
                : QCommandLineOption(QString::fromLatin1(definition.name)));
    }
    if (parser_.parse(QStringList{QStringLiteral("horizontab")} + arguments)) {
        return;
    }
    const QStringList unknown = parser_.unknownOptionNames();
    const QString error = parser_.errorText();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        throw UsageError{{phrases::kUnknownOption, {(name.size() == 1 ? "-" : "--") + name}}};
    }
    if (error.startsWith(QStringLiteral("Missing value"))) {
        throw UsageError{{phrases::kMissingValue, {quotedName(error)}}};
    }
    if (error.startsWith(QStringLiteral("Unexpected value"))) {
        throw UsageError{{phrases::kUnexpectedValue, {quotedName(error)}}};
    }
    throw UsageError{{phrases::kParserError, {error}}};
}

QString Options::required(const char* name) const
{
    if (!isSet(name)) {
        throw UsageError{{phrases::kMissingOption, {QStringLiteral("--") + QString::fromLatin1(name)}}};
    }
    return value(name);
}

QString Options::format(const QStringList& formats) const
{
    if (!isSet("format")) {
        return formats.first();
    }
    const QString format = value("format");
    if (!formats.contains(format)) {
        throw UsageError{{phrases::kBadFormat, {format, formats.join(QStringLiteral(", "))}}};
    }
    return format;
}

void Options::expectNoPositionalArguments() const
{
    const QStringList extra = parser_.positionalArguments();
    if (!extra.isEmpty()) {
        throw UsageError{{phrases::kUnexpectedArgument, {extra.first()}}};
    }
}

}  // namespace horizontab::cli
