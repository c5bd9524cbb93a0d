#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"

/// One ticket of the list.
struct TicketRow {
    QString number, description, state, category, date;
    RECORD(number, description, state, category, date)
};

/// The support page: a new ticket in one of three categories with a description and a screenshot, and
/// the player's tickets with their state.
class TicketManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, shown)
    SHOWN(bool, loading)
    ROWS(TicketRow, content)
    SHOWN(bool, generateTicketPanel)
    EDITED(QString, descriptionField)
    EDITED(QString, categoryLabel, "Withdraw")
    SHOWN(QVariant, ticketImage)
    SHOWN(bool, ticketlogoImage, true)
    SHOWN(bool, sending)

public:
    Q_INVOKABLE void open();
    Q_INVOKABLE void close() { shown = false; }
    Q_INVOKABLE void newTicket() {
        ResetTicketImage();
        generateTicketPanel = true;
    }
    Q_INVOKABLE void closeForm() { generateTicketPanel = false; }
    Q_INVOKABLE void GenerateTicket();
    Q_INVOKABLE void OnUpdateTicketImageButtonClick();
    Q_INVOKABLE void ResetTicketImage();

    /// "1", "2" or "3" for the category's name; "" for any other text.
    static QString categoryNumber(const QString& label);
    static QString stateName(const QString& status);
    static QString categoryName(const QString& category);
    /// In the device's language: "05-Mar-24" over "02:07 PM"; "Invalid Date" when it does not read.
    static QString ticketDate(const QString& serverTime);

private:
    Task<> create(QString description, QString category);
    Task<> loadList();

    Routine list_, screenshot_;
};
