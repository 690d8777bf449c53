/*
 * Declares how the rest of the program gets at the screens without seeing their classes. A make
 * function builds a screen for the given host and passes its ownership to the caller as a plain
 * Screen, as makeOther does; the layout function beside it returns a reference to the screen's
 * constant table and builds nothing. The screens do not use these functions to reach one another:
 * they hide and show by name, as OTHER does when it goes back to LIST, so a screen's name in its
 * table matters as much as its functions here.
 */
#pragma once

// The factories of the screens and their tables, one pair per screen file.

#include <memory>

#include "layout/screen.h"

namespace kobrix {

std::unique_ptr<Screen> makeStart(ScreenHost& host);
const ScreenLayout& startLayout();
std::unique_ptr<Screen> makeList(ScreenHost& host);
const ScreenLayout& listLayout();
std::unique_ptr<Screen> makeThread(ScreenHost& host);
const ScreenLayout& threadLayout();
std::unique_ptr<Screen> makeTemp(ScreenHost& host);
const ScreenLayout& tempLayout();
std::unique_ptr<Screen> makeBoltCircle(ScreenHost& host);
const ScreenLayout& boltCircleLayout();
std::unique_ptr<Screen> makeCement(ScreenHost& host);
const ScreenLayout& cementLayout();
std::unique_ptr<Screen> makeConvert(ScreenHost& host);
const ScreenLayout& convertLayout();
std::unique_ptr<Screen> makeConverter(ScreenHost& host);
const ScreenLayout& converterLayout();
std::unique_ptr<Screen> makeIndex(ScreenHost& host);
const ScreenLayout& indexLayout();
std::unique_ptr<Screen> makeInchToMm(ScreenHost& host);
const ScreenLayout& inchToMmLayout();
std::unique_ptr<Screen> makeMmToInch(ScreenHost& host);
const ScreenLayout& mmToInchLayout();
std::unique_ptr<Screen> makeTaper(ScreenHost& host);
const ScreenLayout& taperLayout();
std::unique_ptr<Screen> makeTriangle(ScreenHost& host);
const ScreenLayout& triangleLayout();
std::unique_ptr<Screen> makePay(ScreenHost& host);
const ScreenLayout& payLayout();
std::unique_ptr<Screen> makeResist(ScreenHost& host);
const ScreenLayout& resistLayout();
std::unique_ptr<Screen> makePower(ScreenHost& host);
const ScreenLayout& powerLayout();
std::unique_ptr<Screen> makeCheckThreads(ScreenHost& host);
const ScreenLayout& checkThreadsLayout();
std::unique_ptr<Screen> makeNewGears(ScreenHost& host);
const ScreenLayout& newGearsLayout();
std::unique_ptr<Screen> makeSine(ScreenHost& host);
const ScreenLayout& sineLayout();
std::unique_ptr<Screen> makeOther(ScreenHost& host);
const ScreenLayout& otherLayout();
std::unique_ptr<Screen> makeAcme(ScreenHost& host);
const ScreenLayout& acmeLayout();
// Spelt with one T like the screen's name BUTRESS, while the calculation's type is ButtressThread;
// the name is matched as text, so keep both spellings as they are.
std::unique_ptr<Screen> makeButress(ScreenHost& host);
const ScreenLayout& butressLayout();
std::unique_ptr<Screen> makeSquare(ScreenHost& host);
const ScreenLayout& squareLayout();
std::unique_ptr<Screen> makeStandard(ScreenHost& host);
const ScreenLayout& standardLayout();
std::unique_ptr<Screen> makeSharpV(ScreenHost& host);
const ScreenLayout& sharpVLayout();
std::unique_ptr<Screen> makeWorm(ScreenHost& host);
const ScreenLayout& wormLayout();
// The constructor already works on the screen's widgets, so the QApplication has to exist before
// this is called.
std::unique_ptr<Screen> makeSmallThreads(ScreenHost& host);
const ScreenLayout& smallThreadsLayout();
std::unique_ptr<Screen> makePipe(ScreenHost& host);
const ScreenLayout& pipeLayout();
std::unique_ptr<Screen> makeMetThread(ScreenHost& host);
const ScreenLayout& metThreadLayout();

}  // namespace kobrix
