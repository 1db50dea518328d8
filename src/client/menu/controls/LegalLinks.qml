import QtQuick
import Xiangqi

Row {
    spacing: Theme.gapLarge

    LinkButton { id: terms; key: "LINK_TERMS"; handler: "OnTermsOfServiceClick" }
    LinkButton { id: privacy; key: "LINK_PRIVACY"; handler: "OnPrivacyPolicyClick" }
}
