#pragma once

// What each calculating screen computes and how it reads what is typed, in
// the words and rules its presses' workings use: what the working shows
// before any press. Each is written beside the calculation it describes.

#include "calc/working.h"

namespace kobrix {

// calc/threads.cpp
Working acmeFormulas();
Working buttressFormulas();
Working squareFormulas();
Working standardFormulas();
Working sharpVFormulas();
Working wormFormulas();
Working pipeFormulas();
Working metricThreadFormulas();
Working threeWireFormulas();
Working smallThreadsFormulas();

// calc/geometry.cpp
Working boltCircleFormulas();
Working dividingHeadFormulas();
Working sinePlateFormulas();
Working taperFormulas();
Working triangleFormulas();
Working gearFormulas();

// calc/temperature.cpp
Working temperatureFormulas();

// calc/units.cpp
Working inchToMmFormulas();
Working mmToInchFormulas();
Working converterFormulas();
Working decimalDegreesFormulas();

// calc/trade.cpp
Working powerFormulas();
Working resistorFormulas();
Working payFormulas();
Working concreteFormulas();
Working otherFactsFormulas();

}  // namespace kobrix
