#include <gtest/gtest.h>

#include <QGuiApplication>
#include <functional>

#include "shell/LockKeys.h"

// X11's macros (None, Bool) would break Qt's headers: it comes last.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace torvane::testing {
namespace {

// Turns one lock on or off as the keyboard would, through the keyboard extension.
struct LockSwitch {
  LockKey key;
  const char* indicator;
  std::function<void(Display*, bool)> set;
};

void lockModifier(Display* display, unsigned int mask, bool on) {
  XkbLockModifiers(display, XkbUseCoreKbd, mask, on ? mask : 0);
}

const LockSwitch kSwitches[] = {
    {LockKey::Caps, "Caps Lock", [](Display* display, bool on) { lockModifier(display, LockMask, on); }},
    {LockKey::Num, "Num Lock",
     [](Display* display, bool on) {
       lockModifier(display, XkbKeysymToModifiers(display, XK_Num_Lock), on);
     }},
    // Scroll Lock drives no modifier; its indicator may be set directly.
    {LockKey::Scroll, "Scroll Lock",
     [](Display* display, bool on) {
       XkbSetNamedIndicator(display, XInternAtom(display, "Scroll Lock", False), True, on ? True : False,
                            False, nullptr);
     }},
};

TEST(LockKeysOnX11, EachLockIsReadFromItsIndicator) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "needs the X11 platform: run with DISPLAY set (the x11 test stage uses Xvfb)";
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const LockKeys keys;
  std::vector<bool> before;
  for (const LockSwitch& lock : kSwitches) before.push_back(keys.isOn(lock.key).value_or(false));

  for (const LockSwitch& lock : kSwitches) {
    for (const LockSwitch& other : kSwitches) other.set(display, false);
    lock.set(display, true);
    XSync(display, False);
    for (const LockSwitch& other : kSwitches)
      EXPECT_EQ(keys.isOn(other.key), other.key == lock.key) << other.indicator << " with " << lock.indicator;
  }

  // The developer's own display gets its locks back.
  for (std::size_t i = 0; i < before.size(); ++i) kSwitches[i].set(display, before[i]);
  XCloseDisplay(display);
}

}  // namespace
}  // namespace torvane::testing
