#pragma once

#include "uikit/windows/PopUpsController.h"

enum class MessageAnswer { None, Yes, Cancel, No };

/// A message box. Its template shows the texts and the buttons that are asked for.
class WarningMessController : public PopUpsController {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, caption)
    SHOWN(QString, message)
    SHOWN(bool, yesButton, false)
    SHOWN(bool, noButton, false)
    SHOWN(bool, cancelButton, false)

    Q_INVOKABLE void answerYes() { answer(MessageAnswer::Yes); }
    Q_INVOKABLE void answerNo() { answer(MessageAnswer::No); }
    Q_INVOKABLE void answerCancel() { answer(MessageAnswer::Cancel); }

    MessageAnswer Answer = MessageAnswer::None;

private:
    void answer(MessageAnswer given) {
        if (isClosing())
            return;
        Answer = given;
        CloseWindow();
    }
};
