/*
 * Lists the chapters from the index file and tells from the stored progress whether one is locked,
 * open or cleared. `Load` makes one entry per element of the index, and the constructor fetches
 * its picture. An entry holds no state of its own: `GetState` and `UnLock` go to `EndGameChapter`
 * at each call, so an entry built without a name can still unlock its chapter.
 */
#include "endgame/model/EndGameChapterInfo.h"

#include "endgame/model/EndGameChapter.h"
#include "framework/store/UResources.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "toolkit/Log.h"

namespace Game {

using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;
using Tessel::Update::UResources;

std::optional<std::vector<EndGameChapterInfo>> EndGameChapterInfo::Load() {
    try {
        const std::optional<TextAsset> text = UResources::Load<TextAsset>("Book/EndGame/index");
        const std::optional<JArray> index = text ? JArray::Parse(text->Text()) : std::nullopt;
        if (!index)
            throw EndGameFormatError("No list of chapters");
        // Only the Simplified Chinese names are in the files; the other languages number the chapters.
        const bool named = Localization::Language() == LanguageEnum::zh;
        std::vector<EndGameChapterInfo> chapters;
        for (int i = 0; i < index->Count(); ++i) {
            // The order in the file sets the number: element 0 becomes chapter 1, with the sprite
            // "Img1".
            const int number = i + 1;
            chapters.emplace_back(number, named ? (*index)[i]["name"].AsString()
                                                : LocalizedUtil::t(LString::ChapterIndex, number));
        }
        return chapters;
    } catch (const std::exception& error) {
        Toolkit::Log::Error("Book/EndGame/index: {0}", QString::fromStdString(error.what()));
        return std::nullopt;
    }
}

EndGameChapterInfo::EndGameChapterInfo(int index, QString name) : Index(index), Name(std::move(name)) {
    if (const std::optional<Atlas> atlas = UResources::Load<Atlas>("Book/EndGame/EndGame"))
        Img = atlas->GetSprite("Img" + QString::number(index));
}

EndGameChapterInfo::State EndGameChapterInfo::GetState() const {
    const int value = EndGameChapter::CurrentIndexOf(Index);
    // Clearing level 90 stores 91, so 90 is still open and 91 is cleared.
    if (value > EndGameChapter::ClearedAbove)
        return Cleared;
    return Index == 1 || value > 0 ? Open : Locked;
}

void EndGameChapterInfo::UnLock() const {
    // Without this check, a chapter at level 40 would fall back to level 1.
    if (EndGameChapter::CurrentIndexOf(Index) <= 0)
        EndGameChapter::SetCurrentIndexOf(Index, 1);
}

} // namespace Game
