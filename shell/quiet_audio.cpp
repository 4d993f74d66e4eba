/*
 * Puts filter in front of Qt's current message handler, which previousHandler keeps;
 * isAudioMessage picks what to drop by category or wording.
 */
#include "shell/quiet_audio.h"

#include <QtGlobal>
#include <QString>

namespace korvane {

namespace {

QtMessageHandler previousHandler = nullptr;

bool isAudioMessage(const QMessageLogContext& context, const QString& message) {
    const QLatin1String category(context.category ? context.category : "");
    return category.startsWith(QLatin1String("qt.multimedia")) || message.contains(QLatin1String("PulseAudio")) ||
           message.contains(QLatin1String("pa_context")) || message.contains(QLatin1String("QSoundEffect")) ||
           message.contains(QLatin1String("QAudioSink")) || message.contains(QLatin1String("ALSA lib"));
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A fatal message gets through even about audio: Qt aborts after it, and the reason would be
    // lost.
    if (type != QtFatalMsg && isAudioMessage(context, message)) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void silenceAudioMessages() {
    QtMessageHandler previous = qInstallMessageHandler(filter);
    // On a second call the previous handler is filter itself; storing it would make filter call
    // itself endlessly.
    if (previous != filter) previousHandler = previous;
}

}  // namespace korvane
