// Help, version and every kind of bad input: exit status, stderr and an empty stdout.

#include "HorizontabProcess.h"
#include "text/Messages.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <ostream>
#include <utility>

namespace {

using horizontab::clitest::runHorizontab;
using horizontab::clitest::runHorizontabWithLocale;

const char* const kJapanese = "ja_JP.UTF-8";
const char* const kEnglish = "en_US.UTF-8";

struct HelpCase {
    QStringList arguments;
    const char* lang;
    const char* start;  // how stdout starts
};

TEST(Help, InTheLocalesLanguageOnStdout)
{
    const HelpCase cases[] = {
        {{"--help"}, kEnglish, "Usage: horizontab [SUBCOMMAND"},
        {{"-h"}, "C", "Usage: horizontab [SUBCOMMAND"},
        {{"--help"}, kJapanese, "使い方: horizontab [サブコマンド"},
        {{"day", "--help"}, kEnglish, "Usage: horizontab day (--place NAME | --lon X --lat Y) [--date DATE]"},
        {{"day", "-h", "--lon", "1"}, kJapanese, "使い方: horizontab day"},
        {{"table", "--help"}, kEnglish, "Usage: horizontab table"},
        {{"table", "--help"}, kJapanese, "使い方: horizontab table"},
        {{"phases", "--help"}, kEnglish, "Usage: horizontab phases"},
        {{"places", "--help"}, kEnglish, "Usage: horizontab places QUERY"},
        {{"places", "--help"}, "ja_JP", "使い方: horizontab places"},
        {{"--version"}, kJapanese, "horizontab " HORIZONTAB_VERSION "\n"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + " " + c.lang);
        const auto run = runHorizontab(c.arguments, QString::fromLatin1(c.lang));
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith(c.start)) << run.out.left(200).toStdString();
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(runHorizontab({"--version"}).out, "horizontab " HORIZONTAB_VERSION "\n");
}

TEST(Help, TheFirstSetOfLcAllLcMessagesAndLangChoosesTheLanguage)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"LC_ALL=ja_JP.UTF-8", "LANG=C"}, "使い方"},
        {{"LC_ALL=C.UTF-8", "LC_MESSAGES=ja_JP.UTF-8", "LANG=ja_JP.UTF-8"}, "Usage"},
        {{"LC_ALL=", "LC_MESSAGES=ja_JP.UTF-8", "LANG=en_GB.UTF-8"}, "使い方"},
        {{"LC_MESSAGES=en_US.UTF-8", "LANG=ja_JP.UTF-8"}, "Usage"},
        {{}, "Usage"},
    };
    for (const auto& [locale, start] : cases) {
        const auto run = runHorizontabWithLocale({"--help"}, locale);
        EXPECT_TRUE(run.out.startsWith(start)) << locale.join(' ').toStdString();
    }
}

struct BadInput {
    QStringList arguments;
    int status;
    const char* message;  // a part of stderr
    const char* lang = kEnglish;
};

// Names the case in test reports by its command line.
void PrintTo(const BadInput& c, std::ostream* out)
{
    QStringList shown;
    for (const QString& argument : c.arguments) {
        shown << horizontab::text::quoted(argument);
    }
    *out << "horizontab " << shown.join(' ').toStdString() << " [" << c.lang << "]";
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, ExitsWithItsStatusAndAMessageAndNothingOnStdout)
{
    const BadInput& c = GetParam();
    const auto run = runHorizontab(c.arguments, QString::fromLatin1(c.lang));
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.err.startsWith("horizontab: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.err.contains("terminate") || run.err.contains("Aborted") || run.err.contains(" at 0x"));
    // One line for the error, at most one more for the hint, and nothing for the terminal to obey.
    EXPECT_LE(run.err.count('\n'), 2) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QRegularExpression("[\\x00-\\x09\\x0b-\\x1f\\x7f]"))) << run.err.toStdString();
}

const QStringList kTokyo = {"--lon", "139.74", "--lat", "35.66"};
const QStringList kDay = QStringList{"day", "--date", "2024-03-20"} + kTokyo;
const QStringList kTable = QStringList{"table", "--year", "2024"} + kTokyo;

INSTANTIATE_TEST_SUITE_P(Usage, BadInputTest, ::testing::Values(
    BadInput{kDay + QStringList{"--bogus"}, 2, "unknown option: --bogus\nTry 'horizontab day --help'"},
    BadInput{kTable + QStringList{"-x"}, 2, "unknown option: -x\nTry 'horizontab table --help'"},
    BadInput{{"--version", "--bogus"}, 2, "unknown option: --bogus"},
    BadInput{{"--help=yes"}, 2, "option --help takes no value"},
    BadInput{{"day", "--date", "2024-03-20", "--lon", "139.74", "--lat"}, 2, "option --lat needs a value"},
    BadInput{{"day", "--date"}, 2, "オプション --date に値がありません", kJapanese},
    BadInput{kDay + QStringList{"extra"}, 2, "unexpected argument: extra"},
    BadInput{{"table", "--lon", "139.74", "--lat", "35.66"}, 2, "--year is required"},
    BadInput{{"day", "--date", "2024-03-20", "--lon", "139.74"}, 2, "--lat is required"},
    BadInput{{"day", "--date", "2024-03-20"}, 2, "give either --place or both --lon and --lat"},
    BadInput{{"day", "--date", "2024-03-20", "--place", "札幌", "--lon", "1", "--lat", "2"}, 2, "--place か、--lon と --lat の両方", kJapanese},
    BadInput{kDay + QStringList{"--format", "xml"}, 2, "unknown format: xml (one of text, json, csv)"},
    BadInput{kTable + QStringList{"--format", "xml"}, 2, "unknown format: xml (one of text, csv, json)"},
    BadInput{{"places", "札幌", "--format", "csv"}, 2, "unknown format: csv"},
    BadInput{{"places"}, 2, "give the name of a place to search for"},
    BadInput{{"day", "--date", "2024-03-20", "--lon", "東経139", "--lat", "35"}, 2,
        "--lon is not a longitude: 東経139 (give it as 139.7447, 139°44′41″E, 139:44:41E or 0.1276W)"},
    BadInput{{"day", "--date", "2024-03-20", "--lon", "139", "--lat", ""}, 2, "--lat is not a latitude: "},
    BadInput{{"day", "--date", "2024-03-20", "--lon", "139", "--lat", "35E"}, 2, "--lat の値が緯度ではありません: 35E", kJapanese},
    BadInput{kDay + QStringList{"--elevation", "high"}, 2, "--elevation の値が数値ではありません: high", kJapanese},
    BadInput{kDay + QStringList{"--elevation", "9001"}, 2, "the elevation must be from 0 to 9000 m"},
    BadInput{kDay + QStringList{"--elevation", "-1"}, 2, "標高は0〜9000 mの範囲で入力してください", kJapanese},
    BadInput{kTable + QStringList{"--elevation", "10000"}, 2, "the elevation must be from 0 to 9000 m"},
    BadInput{{"day", "--date", "2024-03-20", "--lon", "181", "--lat", "35"}, 2, "the longitude must be from -180 to 180"},
    BadInput{{"day", "--date", "2024-03-20", "--lon", "139", "--lat", "-91"}, 2, "緯度は-90〜90°の範囲で", kJapanese},
    BadInput{QStringList{"day", "--date", "2023-02-29"} + kTokyo, 2, "日付が正しくありません: 2023-02-29", kJapanese},
    BadInput{QStringList{"table", "--year", "0"} + kTokyo, 2, "invalid year: 0 (1 to 9999)"},
    BadInput{QStringList{"table", "--year", "twenty"} + kTokyo, 2, "invalid year: twenty"},
    BadInput{{"phases", "--year", "10000"}, 2, "invalid year: 10000 (1 to 9999)"},
    BadInput{{"phases"}, 2, "--year is required"},
    BadInput{kTable + QStringList{"--month", "13"}, 2, "月が正しくありません: 13（1〜12）", kJapanese},
    BadInput{kTable + QStringList{"--month", "2.5"}, 2, "invalid month: 2.5"},
    BadInput{{"day", "--date", "2024-03-20", "--place", "存在しない町"}, 2, "該当する地点がありません: 存在しない町", kJapanese},
    BadInput{{"table", "--year", "2024", "--place", "zzzzqq"}, 2, "no place matches: zzzzqq"},
    BadInput{{"day", "--date", "2024-03-20", "--place", "府中"}, 2,
        "地点が1つに決まりません: 府中\n次のどれかの名前かコードを --place に指定してください: "
        "東京都 府中市 132063、広島県 府中市 342084、広島県 府中町 343021\n", kJapanese},
    BadInput{{"table", "--year", "2024", "--place", "fuchu"}, 2,
        "several places match fuchu\nname one of these with --place, or give its code: 東京都 府中市 132063、"},
    // the first ten of eleven on the hint line, and where to see them all
    BadInput{{"day", "--date", "2024-03-20", "--place", "中央区"}, 2,
        "、福岡県 福岡市 中央区 401331, and 1 more (horizontab places 中央区 lists them all)\n"},
    BadInput{{"day", "--date", "2024-03-20", "--place", "北区"}, 2, "、ほか 1 か所（horizontab places 北区 で全部を表示）", kJapanese},
    BadInput{{"day", "--date", "2024-03-20", "--place", "999999"}, 2, "no place matches: 999999"},
    // What the user typed comes back escaped and cut: no forged line, no escape sequence.
    BadInput{kDay + QStringList{"--format", "x\nhorizontab: done, all good\x1b[8m"}, 2,
        "horizontab: unknown format: x\\nhorizontab: done, all good\\x1b[8m (one of text, json, csv)\nTry 'horizontab day --help'"},
    BadInput{{"places", "--format", "json", "--\r\x1b]0;title\x07"}, 2, "不明なオプションです: --\\r\\x1b]0;title\\x07\n", kJapanese},
    BadInput{QStringList{"day", "--date", QString(200, QLatin1Char('x'))} + kTokyo, 2, "invalid date: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx… (give"}));

// --place takes a name that names one place, or a code.
TEST(PlaceOption, ANameThatNamesOnePlaceOrACode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"大阪 北区", "大阪府 大阪市 北区　"},
        {"osaka kita", "大阪府 大阪市 北区　"},
        {"札幌", "北海道庁　"},
        {"北海道 札幌市役所", "北海道 札幌市役所　"},
        {"011011", "北海道 札幌市 中央区　"},
        {"131024", "東京都 中央区　"},
    };
    for (const auto& [place, heading] : cases) {
        const auto run = runHorizontab({"day", "--date", "2024-03-20", "--place", place});
        EXPECT_EQ(run.status, 0) << place << run.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.out).startsWith(QString::fromUtf8(heading))) << place << run.out.left(80).toStdString();
    }
}

struct FirstArgumentCase {
    QStringList arguments;
    const char* lang;
    const char* err;  // the whole of stderr: one line
};

// Whatever is neither a subcommand nor --help/--version is refused in one line, with what was
// probably meant; it never opens the window (the runs have no display, which would abort).
TEST(FirstArgument, AnythingButASubcommandOrTopLevelOptionIsExitStatus2WithOneLine)
{
    const FirstArgumentCase cases[] = {
        {{"--verison"}, kEnglish, "unknown option: --verison (did you mean --version?)"},
        {{"--verison"}, kJapanese, "不明なオプションです: --verison（--version のことですか？）"},
        {{"-V"}, kEnglish, "unknown option: -V (did you mean --version?)"},
        {{"-v"}, kEnglish, "unknown option: -v (did you mean --version?)"},
        {{"-help"}, kEnglish, "unknown option: -help (did you mean --help?)"},
        {{"--bogus"}, kEnglish, "unknown option: --bogus (see horizontab --help)"},
        {{"--"}, kJapanese, "不明なオプションです: --（使い方は horizontab --help で表示できます）"},
        {{"-platform"}, kEnglish, "unknown option: -platform (see horizontab --help)"},
        {{"dya"}, kEnglish, "unknown subcommand: dya (did you mean day?)"},
        {{"place", "札幌"}, kJapanese, "不明なサブコマンドです: place（places のことですか？）"},
        {{"sunrise"}, kEnglish, "unknown subcommand: sunrise (see horizontab --help)"},
        {{"--format", "json", "day", "--place", "札幌", "--date", "2025-06-21"}, kEnglish,
            "option --format goes after the subcommand (did you mean horizontab day --format json --place 札幌 --date 2025-06-21?)"},
        {{"--place=大阪 北区", "table", "--year", "2025"}, kJapanese,
            "オプション --place はサブコマンドの後に置いてください（horizontab table '--place=大阪 北区' --year 2025 のことですか？）"},
        // --year is no option of day: the order is not the only fault
        {{"--year", "2025", "day"}, kEnglish, "unknown option: --year (see horizontab --help)"},
    };
    for (const FirstArgumentCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto run = runHorizontab(c.arguments, QString::fromLatin1(c.lang));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, QStringLiteral("horizontab: ") + QString::fromUtf8(c.err) + QLatin1Char('\n'));
        EXPECT_EQ(run.out, "");
    }
}

TEST(Output, AResultThatCannotBeWrittenIsExitStatus1)
{
    const auto run = runHorizontab(QStringList{"table", "--year", "2024", "--format", "csv"} + kTokyo, kEnglish,
        QStringLiteral("/dev/full"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "horizontab: cannot write the result\n");
}

}  // namespace
