import QtQuick
import Xiangqi

// A sprite by its resource name, or the one that C++ gives it.
ImageBase {
    property string source

    sprite: Assets.sprite(source)
}
