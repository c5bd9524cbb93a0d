#pragma once

#include <QList>
#include <QString>

/// One of the four rooms of the period table; they differ only in the length of a round.
struct Period {
    int gamemode;
    /// The namespace's name without "/", which is also the prefix of its events.
    QString prefix;
    /// The header's label, the pop-ups' name and the family of its calls.
    QString label, name, family;
};

namespace Periods {

inline const QList<Period>& all() {
    static const QList<Period> periods = {
        {0, "color_prediction", "30_Sec", "30 Sec", "ColorPrediction"},
        {1, "color_prediction_1min", "1_Min", "1 Min", "ColorPrediction1Min"},
        {3, "color_prediction_3min", "3_Min", "3 Min", "ColorPrediction3Min"},
        {5, "color_prediction_5min", "5_Min", "5 Min", "ColorPrediction5Min"},
    };
    return periods;
}

/// The period of a mode, or nothing for a mode that is none.
inline const Period* of(int gamemode) {
    for (const Period& period : all()) {
        if (period.gamemode == gamemode)
            return &period;
    }
    return nullptr;
}

} // namespace Periods
