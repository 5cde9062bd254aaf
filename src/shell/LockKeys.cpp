#include "shell/LockKeys.h"

#include <QGuiApplication>
#include <QString>

// The platforms' headers come last: X11's macros (None, Bool, KeyPress) would break Qt's.
#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(TORVANE_HAVE_X11)
#include <X11/XKBlib.h>
#endif

namespace torvane {

namespace {

constexpr std::size_t indexOf(LockKey key) { return static_cast<std::size_t>(key); }

}  // namespace

#if defined(Q_OS_WIN)

class LockKeys::Source {
 public:
  std::optional<bool> isOn(LockKey key) const {
    static constexpr std::array<int, kLockKeys.size()> kVirtualKeys = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
    // The low bit is the toggle: the lock is on.
    return (GetKeyState(kVirtualKeys[indexOf(key)]) & 1) != 0;
  }
};

#elif defined(TORVANE_HAVE_X11)

// A connection of its own to the X server that DISPLAY names, the one that Qt's X11
// platform uses; Qt 5 lends out its connection only through a module of its own.
class LockKeys::Source {
 public:
  Source() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) return;
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display_, &opcode, &event, &error, &major, &minor)) {
      XCloseDisplay(display_);
      display_ = nullptr;
      return;
    }
    static constexpr std::array<const char*, kLockKeys.size()> kIndicatorNames = {"Caps Lock", "Num Lock",
                                                                                  "Scroll Lock"};
    for (std::size_t i = 0; i < kIndicatorNames.size(); ++i)
      indicators_[i] = XInternAtom(display_, kIndicatorNames[i], False);
  }

  ~Source() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }

  std::optional<bool> isOn(LockKey key) const {
    if (display_ == nullptr) return std::nullopt;
    int index = 0;
    Bool on = False;
    Bool real = False;
    // A keymap without that indicator cannot tell.
    if (!XkbGetNamedIndicator(display_, indicators_[indexOf(key)], &index, &on, nullptr, &real))
      return std::nullopt;
    return on != False;
  }

  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

 private:
  Display* display_ = nullptr;
  std::array<Atom, kLockKeys.size()> indicators_{};
};

#else

class LockKeys::Source {
 public:
  std::optional<bool> isOn(LockKey /*key*/) const { return std::nullopt; }
};

#endif

LockKeys::LockKeys() : source_(std::make_unique<Source>()) {}

LockKeys::~LockKeys() = default;

std::optional<bool> LockKeys::isOn(LockKey key) const { return source_->isOn(key); }

}  // namespace torvane
