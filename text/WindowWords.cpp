#include "text/WindowWords.h"

#include <QStringList>

namespace horizontab::text {

QString chosenHereNote(const QString& input, const QString& shown)
{
    return QStringLiteral("（この窓で選んだ%1：%2。主画面の計算には合わせていません）").arg(input, shown);
}

namespace {

struct Shortcut {
    const char* keys;
    const char* action;
};

struct WindowGuide {
    const char* name;
    const char* purpose;
    std::initializer_list<Shortcut> shortcuts;
};

const WindowGuide kWindows[] = {
    {"主画面「日の出日の入り計算」",
        "東経・北緯と年月日を入れて「計算」を押すと、その日の日の出・南中・日の入りと太陽の値、"
        "1時間ごとの太陽高度を示します。メニューの「地点」から地名で場所を選べます。",
        {{"Enter（入力欄で）", "計算"}, {"Ctrl+Home", "年・月・日に今日の日付を入れる"},
            {"Ctrl+L", "地点を検索"}, {"Ctrl+D", "太陽の一日を開く"}, {"Ctrl+T", "年間表を開く"},
            {"Ctrl+C（一覧で）", "選んだ行をコピー"}, {"Ctrl+P", "印刷"}, {"Ctrl+Q", "終了"}}},
    {"太陽の一日",
        "主画面の場所と日付の太陽を、日の出・南中・日の入りの時刻と方位、薄明などの時刻、"
        "太陽の通り道と一日の高度の図、月の出入りで示します。主画面で計算し直すと、"
        "この窓で日付を選んでいない限りその場所と日付に合わせます。図の上にポインターを置くと"
        "その時刻の太陽の高度と方位を、通り道の図には今（またはポインターの時刻）の太陽の位置を示します。"
        "標高は場所ごとに覚え、年間表と共通です。",
        {{"Ctrl+← / Ctrl+→", "前日 / 翌日"}, {"PageUp / PageDown", "前の週 / 次の週"},
            {"Ctrl+PageUp / Ctrl+PageDown", "前の月 / 次の月"}, {"Ctrl+Home", "今日"},
            {"Tab / Shift+Tab", "次 / 前の操作部品へ（表の中は矢印キーで移動）"}, {"Esc", "閉じる"}}},
    {"年間表",
        "主画面の場所の1年間（または1か月）の日の出・南中・日の入りを表と年間グラフで示し、"
        "CSV・画像に保存し印刷します。主画面で計算し直すと、この窓で年を選んでいない限り"
        "その場所と年に合わせます。",
        {{"Enter / ダブルクリック（表の行で）", "その日を太陽の一日で開く"}, {"Ctrl+C（表で）", "選んだ行をコピー"},
            {"Tab / Shift+Tab", "次 / 前の操作部品へ（表の中は矢印キーで移動）"}, {"Esc", "閉じる"}}},
    {"解説の窓・印刷の窓・地点の検索",
        "主画面のボタンやメニューから開く窓です。",
        {{"Esc", "閉じる"}}},
};

}  // namespace

QString usageGuideHtml()
{
    QStringList html;
    for (const WindowGuide& window : kWindows) {
        html << QStringLiteral("<h3>%1</h3><p>%2</p><table cellspacing=\"0\" cellpadding=\"2\">")
                    .arg(QString::fromUtf8(window.name).toHtmlEscaped(), QString::fromUtf8(window.purpose).toHtmlEscaped());
        for (const Shortcut& shortcut : window.shortcuts) {
            html << QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(QString::fromUtf8(shortcut.keys).toHtmlEscaped(), QString::fromUtf8(shortcut.action).toHtmlEscaped());
        }
        html << QStringLiteral("</table>");
    }
    return html.join(QString());
}

}  // namespace horizontab::text
