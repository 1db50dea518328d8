#pragma once

// One constant for each key of assets/en/ClientScriptText.json, KeruText.json and UITevloText.json, made by
// the build.
#include "LStringKeys.h"
#include "framework/text/LocalizedUtil.h"

/// The keys of the texts that code uses, and the three tables in the order in which they are loaded.
namespace LString {

/// The texts that templates name.
inline void Load_UITevloText() {
    LocalizedDict::Ins().Load("UITevloText");
}

/// The texts that code names.
inline void Load_ClientScriptText() {
    LocalizedDict::Ins().Load("ClientScriptText");
}

/// The texts that belong to the publisher.
inline void Load_KeruText() {
    LocalizedDict::Ins().Load("KeruText");
}

} // namespace LString
