#pragma once

#include "runtime/widgets/twips.h"

#include <array>

// The About window's design: its client area and its controls, in twips,
// which the window and its tests read here.
namespace ui::aboutdesign {

using runtime::DesignPlace;

inline constexpr DesignPlace form{"frmF2", 0, 0, 4920, 2055};
inline constexpr DesignPlace title{"lblTitle", 120, 300, 4695, 360};
inline constexpr DesignPlace version{"Label2", 3300, 780, 1095, 255};
inline constexpr DesignPlace link{"Label1", 120, 1440, 2595, 255};
inline constexpr DesignPlace okButton{"cmdOK", 3420, 1560, 1260, 345};
inline constexpr DesignPlace notice{"lblDisclaimer", 120, 1680, 3075, 195};

inline constexpr std::array controls{title, version, link, okButton, notice};

// The separator, a control array of two rules across the window at the
// same height: Line1(0) white and 2 pixels (30 twips) thick, Line1(1) grey
// and 1 pixel thick, drawn in front.
inline constexpr std::array rules{
    DesignPlace{"Line1", 60, 1320, 4740, 30},
    DesignPlace{"Line1", 90, 1320, 4710, 15},
};

} // namespace ui::aboutdesign
