#include "cli/HelpTexts.h"

namespace horizontab::cli {

namespace {

struct Help {
    const char* command;
    Phrase text;
};

const Help kHelp[] = {
    {"",
        {R"(使い方: horizontab [サブコマンド [オプション…]]

引数なしで起動すると、ウィンドウを開きます。
サブコマンドを付けると、結果を標準出力に書いて終了します（画面は使いません）。

サブコマンド:
  day     ある日の日の出・南中・日の入り、薄明の時刻、月の出・月の入りと月齢
  table   1か月または1年の日ごとの表（二十四節気と月相つき）
  phases  1年の朔・上弦・望・下弦の日時
  places  地点の検索

オプション:
  -h, --help  このヘルプを表示して終了します
  --version   バージョンを表示して終了します

各サブコマンドの使い方は horizontab day --help のように表示できます。
時刻はすべて日本標準時です。終了ステータス: 0 成功、2 使い方か入力の誤り、1 その他のエラー。
年は1〜9999年を扱います（メインウィンドウの値は2001年以降が対象です）。現在から遠い年ほど、
地球の自転のずれ（ΔT）が不確かなため、時刻も不確かになります。
)",
            R"(Usage: horizontab [SUBCOMMAND [OPTION...]]

Without arguments, horizontab opens its window.
With a subcommand it writes the result to standard output and exits, without a display.

Subcommands:
  day     sunrise, transit, sunset and twilight of one day; moonrise, moonset, the moon's age
  table   one row per day for a month or a year, with the 24 solar terms and the moon
  phases  the new moons, quarters and full moons of a year
  places  search the places of Japan by name

Options:
  -h, --help  show this help and exit
  --version   show the version and exit

Each subcommand has its own help: horizontab day --help, and so on.
All times are Japan Standard Time. Exit status: 0 done, 2 bad usage or input, 1 any other error.
The years 1 to 9999 are taken (the main window's values are meant from 2001 on). The further
a year lies from the present, the less certain its times, as the Earth's rotation (ΔT) is.
)"}},
    {"day",
        {R"(使い方: horizontab day (--place 地点 | --lon 経度 --lat 緯度) [--date 日付]
                      [--from 日付] [--to 日付 | --days N]
                      [--elevation M] [--format text|json|csv]

ある場所のある日の太陽: 日の出・南中・日の入りの時刻（日本標準時）と方位・高度、
昼の長さ、白夜・極夜、薄明などの6つの高度を太陽が通る時刻。
その日（0時〜24時）の月: 月の出・月の入り（分単位）と方位、南中と高度、12時の月齢・
輝面比・月相、次の朔と望。

オプション:
  --place 地点         地点の名前（漢字・かな・ローマ字、「大阪 北区」のように市や県を前に）か
                       地方公共団体コード。horizontab places で探せます
  --lon 経度           経度（度、東経が正）。メインウィンドウの欄と同じ書き方（全角数字も可）
  --lat 緯度           緯度（度、北緯が正）。35°39′29″N、139:44:29E、0.1276W のような
                       度分秒や N・S・E・W つきの書き方も可
  --date 日付          日付（1〜9999年、省略時は日本の今日）。2025-06-01、2025/6/1、20250601、
                       2025年6月1日、令和7年6月1日、R7.6.1（H は平成、S は昭和）の形、全角数字も可
  --from 日付          期間の最初の日（--date と同じ書き方）。1日ごとに1件を書きます: json は配列、
                       csv は見出し1行と日ごとの行、text は空行で区切った日ごとのまとまり
  --to 日付            期間の最後の日（その日を含む）
  --days N             期間の日数 1〜3660（--from か --date の日から）
  --elevation M        観測者の標高 0〜9000 m（省略時 0）
  --format text|json|csv
                       出力形式（省略時 text）。json にはメインウィンドウの表示内容も入ります。
                       csv は table の csv と同じ列です
  -h, --help           このヘルプを表示して終了します

例:
  horizontab day --place 札幌 --date 2025-06-21
  horizontab day --lon 139.74 --lat 35.66 --date 2024-03-20 --format json
  horizontab day --place 那覇 --from 2025-06-01 --to 2025-06-30 --format csv
)",
            R"(Usage: horizontab day (--place NAME | --lon X --lat Y) [--date DATE]
                      [--from DATE] [--to DATE | --days N]
                      [--elevation M] [--format text|json|csv]

The sun's day at one place: sunrise, transit and sunset in Japan Standard Time with
their azimuth and altitude, the length of the day, midnight sun and polar night, and
the moments the sun passes six altitudes of twilight. The moon on the same JST date
(0:00 to 24:00): moonrise and moonset to the minute with their azimuth, its transit
with its altitude, its age, lit fraction and phase at 12:00, the next new and full moon.

Options:
  --place NAME         a place in Japan by kanji, kana or romaji ("osaka kita": the
                       city or prefecture first), or its code; see horizontab places
  --lon X              longitude in degrees, east positive, written as in the main
                       window's field (full-width digits too)
  --lat Y              latitude in degrees, north positive; both also as degrees,
                       minutes and seconds or with a hemisphere letter: 35°39′29″N,
                       139:44:29E, 0.1276W
  --date DATE          the date (years 1 to 9999), today in Japan when absent:
                       2025-06-01, 2025/6/1, 20250601, 2025年6月1日, 令和7年6月1日 or
                       R7.6.1 (H for 平成, S for 昭和), full-width digits too
  --from DATE          the first day of a range (written as --date); one record a day:
                       a JSON array, CSV rows under one header, text blocks with an
                       empty line between them
  --to DATE            the last day of the range, included
  --days N             the number of days, 1 to 3660, from --from or --date on
  --elevation M        the observer's elevation, 0 to 9000 m (default 0)
  --format text|json|csv
                       output format (default text); json also holds what the main
                       window shows for the same inputs; csv has table's csv columns
  -h, --help           show this help and exit

Examples:
  horizontab day --place sapporo --date 2025-06-21
  horizontab day --lon 139.74 --lat 35.66 --date 2024-03-20 --format json
  horizontab day --place naha --from 2025-06-01 --to 2025-06-30 --format csv
)"}},
    {"table",
        {R"(使い方: horizontab table (--place 地点 | --lon 経度 --lat 緯度) --year YYYY [--month M]
                        [--elevation M] [--format text|csv|json]

1年（または1か月）の日ごとの日の出・南中・日の入り、方位・高度、昼の長さ、二十四節気、
月の出・月の入り・月齢（12時）・月相（朔・上弦・望・下弦とその時刻）。
json には二十四節気と月相の一覧も入ります。

オプション:
  --place 地点              地点の名前（漢字・かな・ローマ字）
  --lon 経度                経度（度、東経が正）
  --lat 緯度                緯度（度、北緯が正）。35°39′29″N のような度分秒や N・S・E・W つきも可
  --year YYYY               年（1〜9999）
  --month M                 月（1〜12）。省略すると1年分
  --elevation M             観測者の標高 0〜9000 m（省略時 0）
  --format text|csv|json    出力形式（省略時 text）。csv は年間表ウィンドウの
                            「CSVで保存…」と同じ内容で、薄明などの列をすべて含みます
  -h, --help                このヘルプを表示して終了します

例:
  horizontab table --place 札幌 --year 2025 --format csv > sapporo-2025.csv
  horizontab table --lon 139.74 --lat 35.66 --year 2024 --month 3
)",
            R"(Usage: horizontab table (--place NAME | --lon X --lat Y) --year YYYY [--month M]
                        [--elevation M] [--format text|csv|json]

One row per day of a year (or a month): sunrise, transit and sunset with their azimuth
and altitude, the length of the day, the 24 solar terms, moonrise, moonset, the moon's
age at 12:00 and its phases (new moon, quarters, full moon with their minute). json
also lists the solar terms and the phases.

Options:
  --place NAME              a place in Japan by kanji, kana or romaji
  --lon X                   longitude in degrees, east positive
  --lat Y                   latitude in degrees, north positive; also as 35°39′29″N,
                            139:44:29E or 0.1276W
  --year YYYY               the year (1 to 9999)
  --month M                 the month (1 to 12); the whole year without it
  --elevation M             the observer's elevation, 0 to 9000 m (default 0)
  --format text|csv|json    output format (default text); csv is the file the period
                            table window saves with "CSVで保存…", with every optional
                            column of twilight
  -h, --help                show this help and exit

Examples:
  horizontab table --place sapporo --year 2025 --format csv > sapporo-2025.csv
  horizontab table --lon 139.74 --lat 35.66 --year 2024 --month 3
)"}},
    {"phases",
        {R"(使い方: horizontab phases --year YYYY [--format text|json|csv]

1年（1月1日0時〜翌年1月1日0時、日本標準時）の朔・上弦・望・下弦の日時を、
国立天文台の暦と同じく分に丸めて書きます。月と太陽の視黄経の差が 0°・90°・180°・270°
になる時刻です。場所によりません。

オプション:
  --year YYYY                 年（1〜9999）
  --format text|json|csv      出力形式（省略時 text）
  -h, --help                  このヘルプを表示して終了します

例:
  horizontab phases --year 2025
  horizontab phases --year 2025 --format csv > phases-2025.csv
)",
            R"(Usage: horizontab phases --year YYYY [--format text|json|csv]

The new moons (朔), first quarters (上弦), full moons (望) and last quarters (下弦) of a
year, from 0:00 JST on 1 January to 0:00 JST on the next 1 January, rounded to the
minute as the national almanac publishes them: the moments the apparent ecliptic
longitude of the moon less the sun's is 0, 90, 180 and 270 degrees. The same for
every place.

Options:
  --year YYYY                 the year (1 to 9999)
  --format text|json|csv      output format (default text)
  -h, --help                  show this help and exit

Examples:
  horizontab phases --year 2025
  horizontab phases --year 2025 --format csv > phases-2025.csv
)"}},
    {"places",
        {R"(使い方: horizontab places 検索語 [--format text|json]

日本の都道府県庁と市区町村役場の位置を、漢字・かな・ローマ字の名前で探します。
よく合うものから順に並べます。空白で区切った語はすべてに合うものを探します（例: 北海道 中央区）。

オプション:
  --format text|json   出力形式（省略時 text）
  -h, --help           このヘルプを表示して終了します

例:
  horizontab places 府中
  horizontab places sapporo --format json
)",
            R"(Usage: horizontab places QUERY [--format text|json]

Searches the prefectural and municipal offices of Japan by kanji, kana or romaji,
best match first. Terms separated by blanks must all match (e.g. "北海道 中央区").

Options:
  --format text|json   output format (default text)
  -h, --help           show this help and exit

Examples:
  horizontab places 府中
  horizontab places sapporo --format json
)"}},
};

}  // namespace

QString helpText(const QString& command, Language language)
{
    for (const Help& help : kHelp) {
        if (command == QLatin1String(help.command)) {
            return say(language, help.text);
        }
    }
    return {};
}

QString versionText()
{
    return QStringLiteral("horizontab " HORIZONTAB_VERSION "\n");
}

}  // namespace horizontab::cli
