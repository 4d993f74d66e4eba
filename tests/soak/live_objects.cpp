#include "tests/soak/live_objects.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>

#include <malloc.h>

#include <cstring>
#include <mutex>
#include <unordered_set>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes the program holds (sanitizer/allocator_interface.h,
// which not every compiler ships).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Qt's hooks for debugging tools (qhooks_p.h): a table of callbacks that every QObject's
// constructor and destructor call.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace korvane::testing {

namespace {

enum HookIndex { HookDataVersion = 0, HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };
using ObjectHook = void (*)(QObject*);

std::mutex guard;
std::unordered_set<QObject*>* live = nullptr;
ObjectHook previousAdd = nullptr, previousRemove = nullptr;

void added(QObject* object) {
    {
        std::lock_guard lock(guard);
        if (live) live->insert(object);
    }
    if (previousAdd) previousAdd(object);
}

void removed(QObject* object) {
    {
        std::lock_guard lock(guard);
        if (live) live->erase(object);
    }
    if (previousRemove) previousRemove(object);
}

// Qt's global thread pool starts and retires its threads on its own schedule (a thread
// goes after 30 s without work), whatever the game does: they are not counted.
bool counted(QObject* object) {
    return object->thread() == QCoreApplication::instance()->thread() &&
           std::strcmp(object->metaObject()->className(), "QThreadPoolThread") != 0;
}

}  // namespace

LiveObjects::LiveObjects() {
    std::lock_guard lock(guard);
    live = new std::unordered_set<QObject*>;
    previousAdd = reinterpret_cast<ObjectHook>(qtHookData[AddQObject]);
    previousRemove = reinterpret_cast<ObjectHook>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

LiveObjects::~LiveObjects() {
    std::lock_guard lock(guard);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(previousAdd);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(previousRemove);
    delete live;
    live = nullptr;
}

std::size_t LiveObjects::objects() const {
    std::lock_guard lock(guard);
    std::size_t count = 0;
    for (QObject* object : *live) count += counted(object) ? 1 : 0;
    return count;
}

std::map<std::string, int> LiveObjects::classes() const {
    std::lock_guard lock(guard);
    std::map<std::string, int> count;
    for (QObject* object : *live)
        if (counted(object)) ++count[object->metaObject()->className()];
    return count;
}

std::size_t LiveObjects::runningTimers() const {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    std::lock_guard lock(guard);
    std::size_t timers = 0;
    for (QObject* object : *live)
        if (counted(object)) timers += static_cast<std::size_t>(dispatcher->registeredTimers(object).size());
    return timers;
}

std::size_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();  // what the program holds, not the quarantine
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace korvane::testing
