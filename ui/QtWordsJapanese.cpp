/*
 * Loads Qt's Japanese catalogue for the Qt dialogs and adds a small translator for the
 * print-dialog words that catalogue lacks. Qt asks the most recently installed translator first.
 * The small table answers only its own context and source pairs and returns an empty string for
 * anything else, which sends the lookup on to the catalogue.
 */
#include "ui/QtWordsJapanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace horizontab {

namespace {

struct Word {
    const char* context;
    const char* source;
    const char* japanese;
};

// Words of the print dialog's 「オプション」 page that Qt 6's qtbase_ja does not have.
constexpr Word kMissingWords[] = {
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput", "Copies:", "部数:"},
    {"QPrintSettingsOutput", "Color", "カラー"},
    {"QPrintSettingsOutput", "Grayscale", "グレースケール"},
    {"QPrintSettingsOutput", "None", "なし"},
    {"QPrintSettingsOutput", "Long side", "長辺綴じ"},
    {"QPrintSettingsOutput", "Short side", "短辺綴じ"},
};

class MissingWords : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A linear search that needs an exact match of both context and source; the disambiguation
        // and plural count are ignored.
        for (const Word& word : kMissingWords) {
            if (std::strcmp(context, word.context) == 0 && std::strcmp(source, word.source) == 0) {
                return QString::fromUtf8(word.japanese);
            }
        }
        return {};
    }
};

}  // namespace

void installJapaneseQtWords(QCoreApplication& application)
{
    // Parented to the application so it lives as long as the application does. If the catalogue
    // cannot be loaded it is never installed, and only the table's words appear in Japanese.
    auto* catalogue = new QTranslator(&application);
    if (catalogue->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(catalogue);
    }
    // Installed last, asked first; it answers only for its own words.
    QCoreApplication::installTranslator(new MissingWords(&application));
}

}  // namespace horizontab
