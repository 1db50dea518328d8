/*
 * Sets the item's visibility from the current skin at once, then again at each change of that skin
 * type.
 */
#include "social/screens/ShowBySkinId.h"

#include "social/model/SkinModule.h"

namespace UI {

using GameClient::SkinModule;

static const Toolkit::QmlType<ShowBySkinId> qmlType("ShowBySkinId");

void ShowBySkinId::Awake() {
    OnSkinChange(SkinModule::CurrentSkinId(type));
    SkinModule::RegisterSkinChange(type, {_listening, [this](int current) { OnSkinChange(current); }});
}

} // namespace UI
