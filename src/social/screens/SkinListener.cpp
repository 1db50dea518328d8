/*
 * Swaps the object on display whenever the skin of its slot changes, and falls back to the slot's
 * default skin when the wanted one cannot be loaded.
 */
#include "social/screens/SkinListener.h"

#include "framework/store/UResources.h"
#include "social/model/SkinModule.h"

#include <QMetaEnum>

namespace UI {

using namespace Toolkit;
using GameClient::SkinModule;
using GameClient::SkinType;

static const QmlType<SkinListener> qmlType("SkinListener");

namespace {

std::optional<Template> LoadSkin(SkinType type, int id) {
    const char* slot = QMetaEnum::fromType<SkinType>().valueToKey(static_cast<int>(type));
    // The enum's key and the id are joined without a separator: Chessboard and 7 give
    // Skin/Chessboard7.
    const QString path = Format("Skin/{0}{1}", slot, id);
    const std::optional<Template> skin = Tessel::Update::UResources::Load<Template>(path);
    if (!skin)
        Log::Warning("The skin object {0} is missing", path);
    return skin;
}

} // namespace

void SkinListener::Awake() {
    skinObj = _initial;
    OnSkillChange(SkinModule::CurrentSkinId(type));
    SkinModule::RegisterSkinChange(type, {_listening, [this](int id) { OnSkillChange(id); }});
}

void SkinListener::OnSkillChange(int id) {
    if (id == _skillId)
        return;
    const std::optional<Template> skin = LoadSkin(type, id);
    if (!skin) {
        // Tries the default once; if that is missing too, the present object stays and the
        // recursion ends.
        if (id != SkinModule::DefaultSkinId(type))
            OnSkillChange(SkinModule::DefaultSkinId(type));
        return;
    }

    // The old object must still be alive here, as it supplies the parent, the position and the
    // stacking place.
    QQuickItem* successor = skin->Instantiate(skinObj->parentItem());
    successor->setPosition(skinObj->position());
    successor->stackBefore(skinObj);
    Destroy(std::exchange(skinObj, successor));
    _skillId = id;
    OnChange();
}

} // namespace UI
