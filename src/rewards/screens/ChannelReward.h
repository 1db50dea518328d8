#pragma once

namespace UI {

/// The main menu's button of the store channel's daily coins.
void OnbrakoClick();

} // namespace UI
