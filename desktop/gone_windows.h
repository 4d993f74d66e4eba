#pragma once
#include <QAbstractNativeEventFilter>
#include <QtGui/qwindowdefs.h>

#include <functional>

namespace korvane {

// Tells when the window system reports one of our windows destroyed from outside (another
// program's XDestroyWindow, as `xdotool windowclose` does): such a window can never be shown
// again, and no close request comes for it.
class GoneWindows : public QAbstractNativeEventFilter {
public:
    explicit GoneWindows(std::function<void(WId)> onGone) : onGone_(std::move(onGone)) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void(WId)> onGone_;
};

}  // namespace korvane
