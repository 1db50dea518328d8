import QtQuick
import Xiangqi

// A quieter button, for the other choices.
PrimaryButton {
    color: Theme.paperDeep
    edge: Theme.wood
    greyColor: Theme.greyLight
    textColor: enabled ? Theme.woodDark : Theme.inkSoft
}
