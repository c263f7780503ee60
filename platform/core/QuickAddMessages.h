#pragma once

// What a window the quick-add window was shown for hears once the user chose
// an instrument (WM_USER + 100): an orders sheet, the cloud alert
// definition. It reads the instrument with
// IAppMediator::GetQuickAddSelectedAsset.
inline constexpr unsigned kQuickAddChosenMessage = 0x464;
