/*
 * Turns the names given by the board's template into atlases, effects and sounds. Atlases are
 * looked up afresh on each call and nothing is kept here, so a caller holds on to what it gets. A
 * missing atlas or effect is logged and becomes an empty atlas or null, and sounds are dropped
 * while there is no audio manager.
 */
#include "game/screens/QiyoRes.h"

#include "framework/store/UResources.h"
#include "framework/text/LResources.h"
#include "framework/ui/media/AudioManager.h"
#include "social/model/SkinModule.h"
#include "toolkit/Log.h"
#include "toolkit/Template.h"

#include <QQuickItem>

namespace Game {

using namespace Toolkit;
using Tessel::Update::UResources;

static const Toolkit::QmlType<QiyoRes> qmlType("QiyoRes");

namespace {

Atlas LoadAtlas(const QString& name) {
    std::optional<Atlas> atlas = UResources::Load<Atlas>(name);
    if (!atlas)
        Log::Warning("The atlas {0} is missing", name);
    return atlas.value_or(Atlas());
}

} // namespace

Atlas QiyoRes::PieceAtlas() const {
    // The skin's id completes the atlas name: a base of "piece" and skin 3 load "piece3".
    const int skin = GameClient::SkinModule::CurrentSkinId(GameClient::SkinType::Piece);
    return LoadAtlas(_pieceAtlas + QString::number(skin));
}

Atlas QiyoRes::PlaceHolderAtlas() const {
    return LoadAtlas(_placeHolderAtlas);
}

QQuickItem* QiyoRes::SpawnFx(const QString& fxPath, QQuickItem* parent) const {
    const std::optional<Toolkit::Template> effect =
        Tessel::Localization::LResources::Load<Toolkit::Template>(fxPath);
    if (!effect) {
        Log::Warning("The effect {0} is missing", fxPath);
        return nullptr;
    }
    QQuickItem* item = effect->Instantiate(parent);
    // Measured once, here: an effect 100 wide in a parent 400 wide gets x = 150, and a later
    // resize does not centre it again.
    item->setPosition({(parent->width() - item->width()) / 2, (parent->height() - item->height()) / 2});
    return item;
}

void QiyoRes::PlaySfx(const QString& name) const {
    if (UI::AudioManager::Ins)
        UI::AudioManager::Ins->SfxPlayer.Play(name);
}

void QiyoRes::PlayVoice(const QString& name) const {
    // The calls are spoken in the player's language.
    if (UI::AudioManager::Ins)
        UI::AudioManager::Ins->VoicePlayer.PlayLocalized(name);
}

} // namespace Game
