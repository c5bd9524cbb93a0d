// The colours, type sizes, radii and spacings of the app, in canvas units.
pragma Singleton
import QtQuick

QtObject {
    // Text
    readonly property color text: "#FFFFFF"
    readonly property color muted: "#C4BFEE"
    readonly property color faint: "#9791C8"
    readonly property color gold: "#FFD666"
    readonly property color win: "#6CF0A8"
    readonly property color loss: "#FF8FA3"
    readonly property color inkOnGold: "#2A1600"
    readonly property color inkOnGreen: "#03240F"

    // Surfaces and lines
    readonly property color night: "#070620"
    readonly property color well: "#D90C0A2B"
    readonly property color row: "#8C0C0A2B"
    readonly property color line: "#4A4196"
    readonly property color fieldLine: "#8F86E0"
    readonly property color track: "#332C7A"
    readonly property color indigo: "#453B9E"
    readonly property color barTop: "#1E1856"
    readonly property color barBottom: "#0E0B31"
    readonly property color success: "#0B4A38"
    readonly property color successLine: "#1E9E68"
    readonly property color danger: "#5C0A20"
    readonly property color alert: "#FF4D6A"
    readonly property color dim: "#B305031A"
    readonly property color feltShade: "#D903301F"
    readonly property color redSuit: "#C80F33"
    readonly property color blackSuit: "#17152E"
    readonly property list<color> goldGradient: ["#FFF0B3", "#FFCF4D", "#EE9F1E"]

    // Type sizes
    readonly property int captionSize: 22
    readonly property int bodySize: 24
    readonly property int tabSize: 26
    readonly property int tileSize: 28
    readonly property int buttonSize: 30
    readonly property int balanceSize: 32
    readonly property int titleSize: 36
    readonly property int timerSize: 52
    readonly property int totalSize: 56
    readonly property int bannerSize: 84
    readonly property int multiplierSize: 144

    // Radii
    readonly property int tagRadius: 8
    readonly property int cardRadius: 12
    readonly property int rowRadius: 16
    readonly property int wellRadius: 20
    readonly property int buttonRadius: 22
    readonly property int panelRadius: 24
    readonly property int popUpRadius: 32

    // Sizes and spacing
    readonly property int shortSide: 720
    readonly property int longSide: 1280
    readonly property int target: 72
    readonly property int primaryTarget: 88
    readonly property int headerHeight: 104
    readonly property int footerHeight: 88
    readonly property int tileWidth: 204
    readonly property int tileHeight: 198
    readonly property int rowHeight: 64
    readonly property int gap: 16
    readonly property int gridGap: 14
    readonly property int tightGap: 8
    readonly property int edgeGap: 24
    readonly property int panelPadding: 12
    readonly property int popUpPadding: 32
    readonly property real border: 2
    readonly property real selectedBorder: 3
    readonly property real disabledOpacity: 0.45

    // Milliseconds
    readonly property int quick: 140
    readonly property int smooth: 260

    function fontFamily(size: int, weight: int): string {
        return size >= tabSize || weight >= Font.ExtraBold ? "Inter Display" : "Inter";
    }

    // The address of the picture "pack/name".
    function picture(name: string): string {
        return name ? "image://pack/" + name : "";
    }

    // A picture for a BorderImage, which cuts its borders in the file's own pixels: sized in them, and
    // held, as the other pictures, only as its texture. A `scale` below one decodes it at that share of its
    // pixels, for a screen that shows fewer; the borders stay cut where they were.
    function pictureFile(name: string, scale: real): string {
        if (!name)
            return "";
        return "image://pack/" + name + "?pixels" + (scale > 0 && scale < 1 ? "&scale=" + scale : "");
    }

    // The text colour on a surface of one kind: "gold", "green", "red", "indigo" or "grey".
    function inkOn(kind: string): color {
        return kind === "gold" ? inkOnGold : kind === "green" ? inkOnGreen : kind === "grey" ? faint : text;
    }

    // The glyph ink on such a surface.
    function glyphInkOn(kind: string): string {
        return kind === "gold" || kind === "green" ? "dark" : kind === "grey" ? "muted" : "white";
    }
}
