#pragma once

#include "runtime/widgets/twips.h"

#include <array>

// The main window's design: its client area and its controls, in twips.
// The window, its tests, the benchmarks' floor and the scripts that click
// its buttons (scripts/lib.sh's design_centre) all read them here, one
// control a line.
namespace ui::maindesign {

using runtime::DesignPlace;

inline constexpr DesignPlace form{"Form1", 0, 0, 4515, 3165};
inline constexpr DesignPlace weightLabel{"Label1", 240, 240, 795, 255};
inline constexpr DesignPlace weightBox{"Text1", 1080, 180, 1515, 345};
inline constexpr DesignPlace weightUnitList{"Combo1", 2820, 240, 1335, 315};
inline constexpr DesignPlace heightLabel{"Label2", 240, 780, 735, 315};
inline constexpr DesignPlace heightBox{"Text2", 1080, 720, 1515, 315};
inline constexpr DesignPlace heightUnitList{"Combo2", 2820, 720, 1335, 315};
inline constexpr DesignPlace resultLabel{"Label3", 240, 1380, 2115, 315};
inline constexpr DesignPlace resultBox{"Text3", 2520, 1320, 1635, 315};
inline constexpr DesignPlace verdictLabel{"Label4", 240, 1920, 3975, 315};
inline constexpr DesignPlace calculateButton{"Command1", 780, 2580, 1215, 375};
inline constexpr DesignPlace aboutButton{"Command2", 2580, 2580, 1215, 375};

inline constexpr std::array controls{weightLabel, weightBox,   weightUnitList, heightLabel,
                                     heightBox,   heightUnitList, resultLabel, resultBox,
                                     verdictLabel, calculateButton, aboutButton};

} // namespace ui::maindesign
