/*
 * Looks a font path up in the language's "Fonts" table, which is parsed anew at each call; without
 * that resource the family is empty.
 */
#include "framework/text/TextFontReassign.h"

#include "framework/json/Json.h"
#include "framework/text/LResources.h"

QString TextFontReassign::Load(const QString& path) {
    const auto fonts = Tessel::Localization::LResources::Load<TextAsset>("Fonts");
    return fonts ? JObject::OptParse(fonts->Text())[path].OptString() : QString();
}
