#pragma once

// The factories of the screens, one per screen file.

#include <memory>

#include "layout/screen.h"

namespace kobrix {

std::unique_ptr<Screen> makeStart(ScreenHost& host);
std::unique_ptr<Screen> makeList(ScreenHost& host);
std::unique_ptr<Screen> makeThread(ScreenHost& host);
std::unique_ptr<Screen> makeTemp(ScreenHost& host);
std::unique_ptr<Screen> makeBoltCircle(ScreenHost& host);
std::unique_ptr<Screen> makeCement(ScreenHost& host);
std::unique_ptr<Screen> makeConvert(ScreenHost& host);
std::unique_ptr<Screen> makeConverter(ScreenHost& host);
std::unique_ptr<Screen> makeIndex(ScreenHost& host);
std::unique_ptr<Screen> makeInchToMm(ScreenHost& host);
std::unique_ptr<Screen> makeMmToInch(ScreenHost& host);
std::unique_ptr<Screen> makeTaper(ScreenHost& host);
std::unique_ptr<Screen> makeTriangle(ScreenHost& host);
std::unique_ptr<Screen> makePay(ScreenHost& host);
std::unique_ptr<Screen> makeResist(ScreenHost& host);
std::unique_ptr<Screen> makePower(ScreenHost& host);
std::unique_ptr<Screen> makeCheckThreads(ScreenHost& host);
std::unique_ptr<Screen> makeNewGears(ScreenHost& host);
std::unique_ptr<Screen> makeSine(ScreenHost& host);
std::unique_ptr<Screen> makeOther(ScreenHost& host);
std::unique_ptr<Screen> makeAcme(ScreenHost& host);
std::unique_ptr<Screen> makeButress(ScreenHost& host);
std::unique_ptr<Screen> makeSquare(ScreenHost& host);
std::unique_ptr<Screen> makeStandard(ScreenHost& host);
std::unique_ptr<Screen> makeSharpV(ScreenHost& host);
std::unique_ptr<Screen> makeWorm(ScreenHost& host);
std::unique_ptr<Screen> makeSmallThreads(ScreenHost& host);
std::unique_ptr<Screen> makePipe(ScreenHost& host);
std::unique_ptr<Screen> makeMetThread(ScreenHost& host);

}  // namespace kobrix
