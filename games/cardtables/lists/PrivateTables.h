#pragma once

#include "engine/Behaviour.h"

#include <optional>

/// What the private and custom table screens share: a boot chosen on a slider from 1 to the wallet or
/// typed in, the labels that follow it, and one request at a time.
class BootChoice : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN(QString, chipsText)
    SHOWN(double, minimum, 1)
    SHOWN(double, maximum, 1)
    SHOWN(int, boot, 1)
    SHOWN(bool, busy, false)

public:
    void Start() override;
    Q_INVOKABLE void SetSliderRange(double min, double max);
    Q_INVOKABLE virtual void PrintSliderValue(double value);
    Q_INVOKABLE void showtoastmessage(const QString& text);

protected:
    /// The typed boot when there is one, else the slider's; nothing when the typed one is no number.
    std::optional<int> chosenBoot(const QString& typed) const;
    /// The boot to make a table with, or nothing once a toast has said what is wrong with it. A table of
    /// `withinWallet` takes no boot above the wallet.
    std::optional<int> bootToCreate(const QString& typed, bool withinWallet);
    /// The code of a table to join, or nothing once a toast has asked for one.
    std::optional<QString> codeToJoin(const QString& typed);
    double wallet() const;
    /// Asks the server at `address` for a table of this boot, busy until it answers; nothing when the
    /// request fails.
    template <class Reply>
    Task<std::optional<Reply>> askForTable(QString address, int chosen);

    Routine request_;
};

/// The private Teen Patti table: create one with a boot, or join one by its code.
class TeenPattiPrivateHandler : public BootChoice {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, bootamounttext)
    SHOWN(QString, maxblindtext)
    SHOWN(QString, potlimittext)

public:
    void PrintSliderValue(double value) override;
    /// A boot typed into the field.
    Q_INVOKABLE void PrintCustomValue(const QString& text);
    Q_INVOKABLE void createtable(const QString& typed = {});
    Q_INVOKABLE void JoinTPPrivate(const QString& code);

private:
    Task<> create(int boot);
    Task<> join(QString code);
};

/// The custom Teen Patti table: a boot of the player's choosing, no more than his wallet.
class CustomTableTP : public BootChoice {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, bootvaluetext)

public:
    void PrintSliderValue(double value) override;
    Q_INVOKABLE void createtable(const QString& typed = {});

private:
    Task<> create(int boot);
};

/// The private point-rummy table: create one with a boot, or join one by its code.
class PrivateTableHandler : public BootChoice {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, bootvaluetext)

public:
    void PrintSliderValue(double value) override;
    Q_INVOKABLE void createtable(const QString& typed = {});
    Q_INVOKABLE void JoinRummyPrivate(const QString& code);

private:
    Task<> create(int boot);
    Task<> join(QString code);
};
