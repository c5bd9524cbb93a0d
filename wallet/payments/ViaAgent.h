#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"

/// One agent of the list.
struct AgentRow {
    QString id, name, image;
    RECORD(id, name, image)
};

/// The proof of a payment through an agent: the agent's QR picture, the transfer reference and a
/// screenshot.
class ShowQRForAgent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the add cash page")
    SHOWN(bool, shown)
    SHOWN(QString, agentName)
    SHOWN(QVariant, QRimage)
    SHOWN(bool, qrLoading)
    EDITED(QString, UTRtMP_InputField)
    SHOWN(QString, AgentId)
    SHOWN(QVariant, UploadedImage)
    SHOWN(bool, UploadedImageLogo, true)
    SHOWN(bool, sending)

public:
    /// Shows the agent; the picture of the agent before goes at once, and a late one is dropped.
    void ShowQRImage(const AgentRow& agent);
    Q_INVOKABLE void close() { shown = false; }
    Q_INVOKABLE void OnUpdateScreenShotButtonClick(const QString& target);
    Q_INVOKABLE void OnSubmitData();

private:
    Task<> submit(QString utr);

    Routine picture_, screenshot_;
};

/// The agents assigned to the player; choosing one opens its proof panel.
class ViaAgent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the add cash page")
    SHOWN(bool, shown)
    SHOWN(bool, loading)
    SHOWN(bool, NoAgentFound)
    ROWS(AgentRow, agnetlist)
    PART(ShowQRForAgent, showQRForAgent)

public:
    void PaymentByAgent();
    Q_INVOKABLE void choose(int index);
    void close() {
        shown = false;
        showQRForAgent.close();
    }
    Q_INVOKABLE void closeList() { shown = false; }

private:
    Task<> load();

    Routine list_;
};
