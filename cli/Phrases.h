#pragma once

// Every message of the command line, in Japanese and English.

#include "cli/Language.h"

namespace horizontab::cli::phrases {

inline constexpr Phrase kUnknownSubcommand{"不明なサブコマンドです: %1", "unknown subcommand: %1"};
inline constexpr Phrase kOptionBeforeSubcommand{
    "オプション %1 はサブコマンドの後に置いてください", "option %1 goes after the subcommand"};
inline constexpr Phrase kDidYouMean{"%1 のことですか？", "did you mean %1?"};
inline constexpr Phrase kSeeHelp{"使い方は horizontab --help で表示できます", "see horizontab --help"};
inline constexpr Phrase kWithHint{"%1（%2）", "%1 (%2)"};
inline constexpr Phrase kUnknownOption{"不明なオプションです: %1", "unknown option: %1"};
inline constexpr Phrase kMissingValue{"オプション %1 に値がありません", "option %1 needs a value"};
inline constexpr Phrase kUnexpectedValue{"オプション %1 は値をとりません", "option %1 takes no value"};
inline constexpr Phrase kUnexpectedArgument{"余分な引数があります: %1", "unexpected argument: %1"};
inline constexpr Phrase kMissingOption{"%1 を指定してください", "%1 is required"};
inline constexpr Phrase kPlaceOrCoordinates{
    "--place か、--lon と --lat の両方を指定してください", "give either --place or both --lon and --lat"};
inline constexpr Phrase kNotALongitude{"--lon の値が経度ではありません: %1（139.7447、139°44′41″E、139:44:41E、0.1276W のように指定してください）",
    "--lon is not a longitude: %1 (give it as 139.7447, 139°44′41″E, 139:44:41E or 0.1276W)"};
inline constexpr Phrase kNotALatitude{"--lat の値が緯度ではありません: %1（35.6581、35°39′29″N、35:39:29N、33.8688S のように指定してください）",
    "--lat is not a latitude: %1 (give it as 35.6581, 35°39′29″N, 35:39:29N or 33.8688S)"};
inline constexpr Phrase kNotANumber{"%1 の値が数値ではありません: %2", "%1 is not a number: %2"};
inline constexpr Phrase kBadDate{
    "日付が正しくありません: %1（1年〜9999年の実在する日付を 2025-06-01、2025/6/1、20250601、2025年6月1日、"
    "令和7年6月1日、R7.6.1 のどれかの形で指定してください）",
    "invalid date: %1 (give a real date of the years 1 to 9999 as 2025-06-01, 2025/6/1, 20250601, 2025年6月1日, "
    "令和7年6月1日 or R7.6.1)"};
inline constexpr Phrase kDateAndFrom{"--date と --from は一緒に指定できません", "give --date or --from, not both"};
inline constexpr Phrase kToWithoutFrom{"--to には --from も指定してください", "--to needs --from"};
inline constexpr Phrase kToAndDays{"--to と --days は一緒に指定できません", "give --to or --days, not both"};
inline constexpr Phrase kFromWithoutEnd{"--from には --to か --days も指定してください", "--from needs --to or --days"};
inline constexpr Phrase kBadDays{"日数が正しくありません: %1（1〜%2）", "invalid number of days: %1 (1 to %2)"};
inline constexpr Phrase kRangeBackwards{
    "--to の日付 %1 が --from の日付 %2 より前です", "--to %1 is before --from %2"};
inline constexpr Phrase kRangeTooLong{
    "期間が長すぎます: %1日（%2日まで）", "the range is too long: %1 days (at most %2)"};
inline constexpr Phrase kRangePastYears{"期間が9999年12月31日を越えます", "the range runs past 9999-12-31"};
inline constexpr Phrase kBadYear{"年が正しくありません: %1（1〜9999）", "invalid year: %1 (1 to 9999)"};
inline constexpr Phrase kBadMonth{"月が正しくありません: %1（1〜12）", "invalid month: %1 (1 to 12)"};
inline constexpr Phrase kBadFormat{"出力形式が正しくありません: %1（%2 のどれか）", "unknown format: %1 (one of %2)"};
inline constexpr Phrase kNoPlace{"該当する地点がありません: %1", "no place matches: %1"};
inline constexpr Phrase kAmbiguousPlace{"地点が1つに決まりません: %1", "several places match %1"};
inline constexpr Phrase kNameOnePlace{"次のどれかの名前かコードを --place に指定してください: %1",
    "name one of these with --place, or give its code: %1"};
inline constexpr Phrase kNameOnePlaceOfMore{"次のどれかの名前かコードを --place に指定してください: %1、ほか %2 か所（horizontab places %3 で全部を表示）",
    "name one of these with --place, or give its code: %1, and %2 more (horizontab places %3 lists them all)"};
inline constexpr Phrase kMissingQuery{"検索する地点の名前を指定してください", "give the name of a place to search for"};
inline constexpr Phrase kHelpHint{"使い方は horizontab %1--help で表示できます", "Try 'horizontab %1--help' for more information."};
inline constexpr Phrase kCannotWrite{"結果を書き出せませんでした", "cannot write the result"};
inline constexpr Phrase kFailed{"計算できませんでした: %1", "the calculation failed: %1"};
// What the option parser says, in its own words.
inline constexpr Phrase kParserError{"%1", "%1"};

}  // namespace horizontab::cli::phrases
