/*
 * Fills the enclosing label once, when the component awakes.
 */
#include "framework/text/TextLocalizedHelper.h"

#include "framework/text/LocalizedUtil.h"
#include "toolkit/Log.h"
#include "toolkit/widgets/Label.h"

namespace Tessel::Localization {

static const Toolkit::QmlType<TextLocalizedHelper> qmlType("TextLocalizedHelper");

void TextLocalizedHelper::Awake() {
    // An empty key is not filtered out here, so it reaches the lookup, which logs a key without
    // text.
    if (auto* label = qobject_cast<Toolkit::Label*>(Item()))
        label->SetText(LocalizedUtil::ToLocalized(Key));
    else
        Toolkit::Log::Error("没有找到Text组件");
}

} // namespace Tessel::Localization
