/*
 * Gives the first slot the midday gift and the second the evening one when the page is enabled;
 * further slots are left untouched, and missing ones are skipped.
 */
#include "rewards/screens/GiftPage.h"

#include "toolkit/QmlType.h"

namespace UI {

static const Toolkit::QmlType<GiftPage> qmlType("GiftPageBase");

void GiftPage::OnEnable() {
    const GameClient::TimeBoxType types[] = {GameClient::TimeBoxType::Middle,
                                             GameClient::TimeBoxType::Evening};
    for (int i = 0; i < times.size() && i < 2; ++i)
        times[i]->Init(types[i]);
}

void GiftPage::RefreshUI() {
    BaseActivityPage::RefreshUI();
}

} // namespace UI
