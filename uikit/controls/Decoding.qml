// Whether new pictures decode on the reader's thread, as they do while the loading pop-up covers the scene
// that is being made. The window ties it to the scene switcher; elsewhere pictures decode at once.
pragma Singleton
import QtQuick

QtObject {
    property bool offThread: false
    // While a part that was hidden is made, as a pop-up at its first opening: its pictures decode on the
    // reader's thread, and the part shows once they have come. Parts made over several frames overlap, so
    // each counts itself in and out.
    readonly property bool making: partsMaking > 0
    property int partsMaking: 0
    // The screen's pixels per canvas unit, which the stage sets: a picture drawn much smaller than its file
    // decodes at what the screen shows of it. Two, the files' own, until a stage is shown.
    property real density: 2
}
