#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <span>

namespace horizontab::cli {

// One long option: --name VALUE, or a flag when it has no value name.
struct OptionDefinition {
    const char* name;
    const char* valueName = nullptr;
};

// The options of one subcommand, read with QCommandLineParser. -h and --help come with every
// subcommand; "-name" counts as "--name". Throws UsageError for an unknown option, a missing
// value or a value given to a flag.
class Options {
public:
    Options(const QStringList& arguments, std::span<const OptionDefinition> definitions);

    bool helpWanted() const { return parser_.isSet(QStringLiteral("help")); }
    bool isSet(const char* name) const { return parser_.isSet(QString::fromLatin1(name)); }
    // The value of the option's last occurrence; "" when it is absent.
    QString value(const char* name) const { return parser_.value(QString::fromLatin1(name)); }
    // The value, or UsageError when the option is absent.
    QString required(const char* name) const;
    // The value of --format when it is one of `formats`, the first of them when absent.
    QString format(const QStringList& formats) const;
    QStringList positionalArguments() const { return parser_.positionalArguments(); }
    // UsageError when there is any positional argument.
    void expectNoPositionalArguments() const;

private:
    QCommandLineParser parser_;
};

}  // namespace horizontab::cli
