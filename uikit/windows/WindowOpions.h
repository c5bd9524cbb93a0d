#pragma once

#include "engine/Shown.h"
#include "uikit/tween/EaseAnim.h"

#include <QPointF>

namespace WindowAnim {
Q_NAMESPACE
QML_ELEMENT

enum class WinAnimType { AlphaFade, Move, Scale };
Q_ENUM_NS(WinAnimType)

/// A panel's place in its window: "Out" just beyond an edge, "In" against it, `AsIs` where QML put it.
enum class Position {
    LeftMiddleOut,
    RightMiddleOut,
    MiddleBottomOut,
    MiddleTopOut,
    LeftMiddleIn,
    RightMiddleIn,
    MiddleBottomIn,
    MiddleTopIn,
    CustomPosition,
    AsIs,
    Center,
};
Q_ENUM_NS(Position)

/// The point or line that a panel grows from.
enum class ScaleType { CenterXY, CenterX, CenterY, Top, Bottom, Left, Right };
Q_ENUM_NS(ScaleType)

} // namespace WindowAnim

/// A setting that QML gives once and nothing watches.
#define SETTING(Type, name, ...)                                                                             \
    Q_PROPERTY(Type name MEMBER name)                                                                        \
public:                                                                                                      \
    Type name{__VA_ARGS__};

class FadeAnim : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// In seconds.
    SETTING(double, time, 0.2)
};

class ScaleAnim : public FadeAnim {
    Q_OBJECT
    QML_ANONYMOUS
    SETTING(WindowAnim::ScaleType, scaleType)
};

class MoveAnim : public FadeAnim {
    Q_OBJECT
    QML_ANONYMOUS
    SETTING(WindowAnim::Position, toPosition, WindowAnim::Position::AsIs)
    /// The panel's centre, measured from the window's.
    SETTING(QPointF, customPosition)
    /// Whether the fader's `guiMask` cuts the moving panel off.
    SETTING(bool, useMask)
};

/// How a window comes and goes: `winOptions.inAnim: WindowAnim.Scale`.
class WindowOpions : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    SETTING(WindowAnim::WinAnimType, inAnim)
    SETTING(WindowAnim::WinAnimType, outAnim)
    SETTING(Ease::EaseAnim, inEase)
    SETTING(Ease::EaseAnim, outEase)
    SETTING(WindowAnim::Position, instantiatePosition, WindowAnim::Position::AsIs)
    /// The panel's centre, measured from the window's, when it starts at `CustomPosition`.
    SETTING(QPointF, position)
    PART(FadeAnim, inFadeAnim)
    PART(FadeAnim, outFadeAnim)
    PART(MoveAnim, inMoveAnim)
    PART(MoveAnim, outMoveAnim)
    PART(ScaleAnim, inScaleAnim)
    PART(ScaleAnim, outScaleAnim)
};
