#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace torvane {

// Told once the desktop's opener has ended: whether it opened the address.
using OpenedCallback = std::function<void(bool opened)>;

// Opens the address with the desktop's viewer. The answer comes when the opener has ended, by
// its exit status, since an opener that starts may still find no viewer; the program goes on
// meanwhile, as the opener may wait for the viewer it started.
void openWithDesktop(const QUrl& url, OpenedCallback done);

// Runs the opener with its arguments and answers whether it started and ended with status 0.
void runOpener(const QString& program, const QStringList& arguments, OpenedCallback done);

}  // namespace torvane
