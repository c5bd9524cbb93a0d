import QtQuick
import QtQuick.Dialogs

// The gallery: the system's own picker where there is one, Qt's file dialog elsewhere.
FileDialog {
    // An empty address means that the player cancelled.
    signal answered(url picture)

    title: "Select an image"
    nameFilters: ["Pictures (*.png *.jpg *.jpeg)"]
    onAccepted: answered(selectedFile)
    onRejected: answered("")
}
