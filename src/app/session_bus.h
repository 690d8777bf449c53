#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kobrix {

// Whether the session bus answers. Qt's accessibility bridge connects to it
// as the first window is built and waits for its greeting without a limit: a
// bus that takes the connection and never answers (a stopped dbus-daemon, a
// socket nobody serves) would leave the program without a window for good.
// So the bus is tried first, without Qt: the first of its addresses that
// takes a connection must answer the start of a login within `patience`.
//
// `address` is DBUS_SESSION_BUS_ADDRESS (empty when unset: then the bus the
// D-Bus library falls back to, `runtimeDir`/bus, if it is there). Nothing
// when the bus answered, when there is none to connect to (the library then
// fails at once by itself) or when its address is of a kind not tried here;
// else the address that did not answer.
std::optional<std::string> silentSessionBus(const std::string& address, const std::string& runtimeDir,
                                            std::chrono::milliseconds patience = std::chrono::seconds(1));

// What DBUS_SESSION_BUS_ADDRESS is set to when the bus did not answer: an
// address no connection can be made to, so that Qt finds no bus at once
// (an unset one would have the D-Bus library look for a bus elsewhere).
inline constexpr char kNoSessionBus[] = "disabled:";

}  // namespace kobrix
