#pragma once

#include "core/Configuration.h"
#include "engine/Behaviour.h"
#include "engine/Rows.h"

/// One row of the bet history table, as it is shown.
struct GameHistoryRow {
    QString number, stake, credited, date;
    RECORD(number, stake, credited, date)
};

/// The bet history: a tab per game, each with its own call and reply, and one table. A click stops the
/// request of the click before, so a late reply never fills the table under another game's title.
class GameHistory : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, shown)
    /// The game keys of the tabs to show, in order; the lobby hands in those of the switched-on games.
    EDITED(QStringList, m_allChild)
    /// The labels of those tabs, and which of them is selected.
    SHOWN(QStringList, titles)
    SHOWN(int, selectedIndex, -1)
    SHOWN(QString, selected)
    SHOWN(QString, GameTitle)
    /// The title of the second column.
    SHOWN(QString, bettext, "Bet")
    SHOWN(bool, NodataPenal)
    /// The vertical colour game's table shows an extra line above its rows.
    SHOWN(bool, ColorPreTime)
    SHOWN(bool, loading)
    ROWS(GameHistoryRow, myhistoryobjects)

public:
    /// What a tab's call brought: the reply's code and, for each entry, the stake, the amount credited,
    /// the commission and the server's time.
    struct Loaded {
        int code = 0;
        QList<std::array<QString, 4>> entries;
    };

    /// One row of the table of tabs.
    struct Tab {
        const char* name;
        const char* header;
        Address path;
        const char* title;
        Task<Loaded> (*load)(QString path);
    };
    static const QList<Tab>& tabs();

    GameHistory();

    /// The first showing selects the Aviator tab; later ones keep what was shown.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close() { shown = false; }
    Q_INVOKABLE void ClickButton(const QString& tab);
    /// The tab at this place of the strip.
    Q_INVOKABLE void clickTab(int index) { ClickButton(m_allChild.value().value(index)); }
    /// The tab's label.
    static QString titleOf(const QString& tab);

    /// The table's rows for the entries, up to the first whose time is not a server time.
    static QList<GameHistoryRow> rowsOf(const QList<std::array<QString, 4>>& entries);

private:
    Task<> request(Tab tab);

    bool opened_ = false;
    Routine request_;
};
