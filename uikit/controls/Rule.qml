// A golden line that fades towards both ends.
import QtQuick
import Parlour.Kit

Picture {
    height: 2
    name: "kit/rule"
    fillMode: Image.Stretch
}
