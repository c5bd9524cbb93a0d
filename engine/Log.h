#pragma once

#include "engine/Subscription.h"

#include <QString>

/// The one log sink. Whole requests and replies are logged, so every line is masked on its way out.
namespace Log {

enum class Level { Info, Warning, Error };

void info(const QString& line);
void warning(const QString& line);
void error(const QString& line);

/// The line with the values of secret members, hidden texts and base64 pictures replaced by stars.
QString masked(QString line);
/// Masks this text wherever it turns up, also without a member name before it.
void hide(const QString& secret);

/// Sends the lines to the listener instead of Qt's log until the result is dropped.
Subscription capture(std::function<void(Level, const QString&)> listener);
/// Also hands every line, masked, to the listener until the result is dropped; the sink stays as it is.
Subscription listen(std::function<void(Level, const QString&)> listener);

} // namespace Log
