// A button that stays locked until the player has reached its level.
import QtQuick
import Parlour.Kit

Button {
    property int level: 0
    property int playerLevel: 0

    enabled: playerLevel >= level
}
