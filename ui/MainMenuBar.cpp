#include "ui/MainMenuBar.h"

#include "places/PlaceIndex.h"
#include "ui/places/RecentPlaces.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace horizontab {

namespace {

QMenu* addMenu(QMenuBar* bar, const char* title, const char* objectName)
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    menu->setObjectName(QString::fromUtf8(objectName));
    return menu;
}

QAction* addAction(QMenu* menu, const char* text, const QKeySequence& shortcut, const std::function<void()>& command)
{
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu, [command] { command(); });
    return action;
}

QString placeEntryText(const places::Place& place)
{
    return QString::fromStdString(places::displayName(place));
}

// 都道府県庁所在地 ▸ region ▸ the capitals of its prefectures.
void fillCapitalsMenu(QMenu* menu, const MainMenuCommands& commands)
{
    for (const places::Region& region : places::regions()) {
        QMenu* regionMenu = menu->addMenu(QString::fromUtf8(region.name));
        for (const places::Place& capital : places::prefectureCapitalsIn(region)) {
            QAction* action = regionMenu->addAction(placeEntryText(capital));
            QObject::connect(action, &QAction::triggered, menu, [&capital, pick = commands.pickPlace] { pick(capital); });
        }
    }
}

void fillRecentMenu(QMenu* menu, const MainMenuCommands& commands)
{
    menu->clear();
    const std::vector<const places::Place*> recent = loadRecentPlaces();
    if (recent.empty()) {
        menu->addAction(QStringLiteral("（なし）"))->setEnabled(false);
        return;
    }
    for (const places::Place* place : recent) {
        QAction* action = menu->addAction(placeEntryText(*place));
        QObject::connect(action, &QAction::triggered, menu, [place, pick = commands.pickPlace] { pick(*place); });
    }
}

}  // namespace

QMenuBar* createMainMenuBar(QWidget* window, const MainMenuCommands& commands)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu* file = addMenu(bar, "ファイル(&F)", "fileMenu");
    addAction(file, "印刷(&P)...", QKeySequence::Print, commands.print);
    file->addSeparator();
    addAction(file, "終了(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q), commands.quit);

    QMenu* place = addMenu(bar, "地点(&L)", "placeMenu");
    addAction(place, "地点を検索(&S)...", QKeySequence(Qt::CTRL | Qt::Key_L), commands.searchPlace);
    QMenu* capitals = place->addMenu(QStringLiteral("都道府県庁所在地(&P)"));
    capitals->setObjectName(QStringLiteral("capitalsMenu"));
    QObject::connect(capitals, &QMenu::aboutToShow, capitals, [capitals, commands] {
        if (capitals->isEmpty()) {
            fillCapitalsMenu(capitals, commands);
        }
    });
    QMenu* recent = place->addMenu(QStringLiteral("最近使った地点(&R)"));
    recent->setObjectName(QStringLiteral("recentMenu"));
    QObject::connect(recent, &QMenu::aboutToShow, recent, [recent, commands] { fillRecentMenu(recent, commands); });
    place->addSeparator();
    addAction(place, "既定の地点（東経 139.74・北緯 35.66）(&D)", QKeySequence(), commands.defaultPlace);

    QMenu* view = addMenu(bar, "表示(&V)", "viewMenu");
    addAction(view, "太陽の一日(&D)...", QKeySequence(Qt::CTRL | Qt::Key_D), commands.dayWindow);
    addAction(view, "年間表(&T)...", QKeySequence(Qt::CTRL | Qt::Key_T), commands.periodTable);

    QMenu* help = addMenu(bar, "ヘルプ(&H)", "helpMenu");
    const char* const explanations[] = {"黄経・赤経・赤緯(&1)", "時角(&2)", "二十四節気(&3)", "恒星時(&4)"};
    for (int form = 3; form <= 6; ++form) {
        addAction(help, explanations[form - 3], QKeySequence(), [explain = commands.explain, form] { explain(form); });
    }
    help->addSeparator();
    addAction(help, "使い方(&U)...", QKeySequence(Qt::Key_F1), commands.usage);
    addAction(help, "HORIZONTAB について(&A)", QKeySequence(), commands.about);
    return bar;
}

}  // namespace horizontab
