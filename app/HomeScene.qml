// The home scene, which puts the lobby and the wallet's pages together.
import QtQuick
import Parlour.Kit

Scene {
    objectName: "homeScene"
}
