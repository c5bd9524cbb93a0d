// The faint ornament that lies over a header or a bet area: one small tile, repeated.
import QtQuick
import Parlour.Kit

Picture {
    opacity: 0.045
    name: "kit/lattice"
    fillMode: Image.Tile
}
