#include "sound/audio_output.h"

#include "desktop/sdl_subsystems.h"
#include "desktop/thread_start.h"
#include "sound/pcm_decode.h"
#include "sound/pulse_stream.h"
#include "sound/sound_server_signs.h"

#include <QObject>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>

#ifdef __linux__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace korvane {

namespace {

// PipeWire's own rate, at which its graph runs unless told otherwise: there the buffer below is
// one cycle of the graph at its smallest, so each cycle asks for one round of the mixer. At
// 44100 its cycles asked for 235 or 236 frames, the mixer gave 256 only once 256 were
// wanted, and its rounds came two at once and then 11 to 16 ms apart: longer than the server's
// queue lasts, and so taken for the game held back, and the queue grew for nothing. PulseAudio
// takes it as readily.
constexpr int kRate = 48000;
// A small buffer, so that a new sound waits behind little. What rides out a thread held back
// by a busy machine is the sound server's queue, sized apart from the buffer
// (kServerQueues): SDL would size it to the buffer, so that only a large buffer, which
// every sound waits behind, held a sound together.
constexpr int kBufferFrames = 256;
// The sound server's queue (its target latency, for PulseAudio and PipeWire's PulseAudio
// server alike), in milliseconds. On SDL's device every new sound waits behind it (the
// game's own stream writes a new sound over it instead), so it starts short; once
// the mixer has been held back longer than the queue lasts (the sound broke up), the device
// is opened again with the next, for the rest of the game: 30 ms carries a sound over the
// game held back 15 ms at a time.
constexpr std::array<int, 2> kServerQueues = {15, 30};
// How long after its first round a stream's rounds start to be watched, in nanoseconds.
constexpr std::int64_t kStreamSettling = 1'000'000'000;
// How often, while the queue waits to grow, the mixer is looked at for a quiet moment.
constexpr auto kQuietLook = std::chrono::milliseconds(50);
// A play that cannot start this soon after it was asked for is dropped: a sound heard after
// its event has passed (a stalled server returning seconds later) is worse than none.
constexpr auto kTooLate = std::chrono::milliseconds(150);
// A play asked for before the device was ready waited for the device, not for a stalled
// server: it plays once the device is ready, unless the wait outlasted the sound itself (or
// this, for a short one), by when a player would no longer tie it to its moment.
constexpr auto kLeastWaitForDevice = std::chrono::milliseconds(500);
// Where a sound server listens but neither of SDL's drivers for it starts, it is most likely
// still starting; only after this many such attempts is it reached through ALSA's plugin.
constexpr int kServerAttemptsBeforeAlsa = 3;
// Enough for every sound of a busy round at once; the oldest gives way beyond that.
constexpr int kChannels = 32;
// With no device, the sound server's sockets are looked at this often, and SDL's audio is
// started again for a while after they change, and at the longest interval whatever they
// show (a sound card plugged in has no socket to watch).
constexpr auto kRetryEvery = std::chrono::seconds(2);
constexpr auto kRetryAfterChange = std::chrono::seconds(10);
constexpr auto kRetryAnywayEvery = std::chrono::seconds(60);
constexpr auto kRestAfter = std::chrono::seconds(5);
// SDL 2 tells of a lost device from its own audio thread as it happens; SDL 3 (which SDL 2's
// name stands for on newer systems) tells only as its events are pumped. While the device is
// open the thread pumps them itself, at least this often, so that sound comes back after a
// sound server's restart whether or not anything else in the program pumps them.
constexpr auto kLookForLossEvery = std::chrono::seconds(1);
// How soon the game's thread tries again to change the server queue in the environment, when
// SDL or the sound thread was reading it.
constexpr auto kEnvironmentRetry = std::chrono::milliseconds(10);
// At the end, how long the program waits for the thread before going without it: a device
// stuck in a stalled server must not hold the program's exit.
constexpr auto kExitWait = std::chrono::milliseconds(250);

}  // namespace

// Everything the thread and the game share. The thread holds its own reference, so a
// thread left behind at exit never touches freed memory.
struct AudioOutput::Shared {
    using Clock = std::chrono::steady_clock;
    struct Request {
        int sound;  // -1: a new file, to be loaded before the next play
        Clock::time_point at;
    };
    AudioOutput::BeforeOpening beforeOpening;  // called on the thread only
    std::mutex lock;
    std::condition_variable wake;
    std::vector<QByteArray> files;    // by sound number; only ever grows
    std::deque<Request> requests;     // plays and new files waiting for the thread
    bool holdOpen = false;
    bool deviceLost = false;
    bool stopping = false;
    bool stopped = false;
    std::condition_variable done;
    Counts counts;
    std::atomic<std::uint64_t> lateInMixer{0};  // counted on the mixer's thread (SDL's, or the server library's)
    // The mixer's rounds, watched on its thread: when the last was, and whether one
    // came longer after it than the server's queue lasts.
    std::atomic<std::int64_t> lastMixNs{0};
    std::atomic<std::int64_t> firstMixNs{0};
    std::atomic<int> queueMs{0};  // 0 while the queue is the user's, and not ours to grow
    bool heldBack = false;
    // Held on the sound thread while SDL's audio starts or a device opens, when SDL and the
    // sound server's library read the environment.
    std::mutex environment;
    // Lives on the game's thread, which changes the environment: the thread that reads it
    // most (Qt, the pads' SDL, the rules) can then never read it meanwhile. Under `lock`;
    // null once the AudioOutput has gone.
    QObject* gameThread = nullptr;
};

namespace {

#ifdef __linux__
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Where there is no sound server, SDL falls back to ALSA, whose library writes its every
// complaint about a missing card to standard error. Its message handler is set to one that
// keeps quiet, in the very library SDL loads, before SDL loads it.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaMessage);
}
#else
void quietenAlsa() {}
#endif

// The server queue the game has chosen for the process so far, in ms; 0 where the user chose it.
std::atomic<int>& ourQueueMs() {
    static std::atomic<int> queue{0};
    return queue;
}

// On the game's thread: puts the longer server queue in the environment, which the sound
// server's library reads as each stream connects, at a moment when neither SDL's start nor the
// sound thread's opening of a device reads it; the sound thread opens the device again once
// the environment says it.
void putServerQueueInEnvironment(const std::shared_ptr<AudioOutput::Shared>& shared, QObject* gameThread, int ms) {
    const auto starts = holdSdlStartsIfIdle();
    const std::unique_lock opening(shared->environment, std::try_to_lock);
    if (!starts || !opening) {
        QTimer::singleShot(kEnvironmentRetry, gameThread,
                           [shared, gameThread, ms] { putServerQueueInEnvironment(shared, gameThread, ms); });
        return;
    }
    setenv("PULSE_LATENCY_MSEC", std::to_string(ms).c_str(), 1);
    ourQueueMs() = ms;
    {
        const std::lock_guard hold(shared->lock);
        shared->heldBack = true;  // wakes the sound thread to open the device again
    }
    shared->wake.notify_one();
}

void SDLCALL watchForHoldUps(void* userdata, Uint8*, int) {
    auto& shared = *static_cast<AudioOutput::Shared*>(userdata);
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 AudioOutput::Shared::Clock::now().time_since_epoch()).count();
    const std::int64_t last = shared.lastMixNs.exchange(now);
    if (last == 0) shared.firstMixNs = now;
    // A stream's first rounds wait on the server's setting up, not on the game: they tell
    // nothing of a game held back.
    if (last == 0 || last - shared.firstMixNs < kStreamSettling) return;
    const int queueMs = shared.queueMs.load();
    if (queueMs == 0 || now - last <= std::int64_t{queueMs} * 1'000'000) return;
    {
        const std::lock_guard hold(shared.lock);
        shared.heldBack = true;
    }
    shared.wake.notify_one();
}

// Wakes the sound thread to open a device again, from whichever thread heard of the loss.
void tellDeviceLost(AudioOutput::Shared& shared) {
    {
        const std::lock_guard hold(shared.lock);
        shared.deviceLost = true;
    }
    shared.wake.notify_one();
}

int SDLCALL watchForLostDevice(void* userdata, SDL_Event* event) {
    if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture)
        tellDeviceLost(*static_cast<AudioOutput::Shared*>(userdata));
    return 1;
}

// The device and the mixer's chunks: lives on the sound thread only.
class Device {
public:
    explicit Device(AudioOutput::Shared& shared) : shared_(shared) {}
    ~Device() { close(); }

    bool open(const SoundServerSigns& signs) {
        if (openOwnStream(signs)) return true;
        if (!sdl_ && !startSdl(signs)) return false;
        if (shared_.beforeOpening) shared_.beforeOpening();
        const bool opened = Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
        // A server that came up while ALSA's device opened may be behind it, through ALSA's
        // plugin: that device goes, and the next attempt takes the server's own driver.
        if (opened && onDriver("alsa") && signs.listening() && serverAttempts_ < kServerAttemptsBeforeAlsa) {
            Mix_CloseAudio();
            ++serverAttempts_;
            sdl_.reset();
            return false;
        }
        if (!opened) {
            // SDL chose its driver when its audio started: a server that has come up since is
            // only found by starting it again.
            sdl_.reset();
            return false;
        }
        serverAttempts_ = 0;
        Mix_QuerySpec(&rate_, &format_, &channels_);
        Mix_AllocateChannels(kChannels);
        shared_.lastMixNs = 0;
        Mix_SetPostMix(watchForHoldUps, &shared_);
        SDL_AddEventWatch(watchForLostDevice, &shared_);
        open_ = true;
        return true;
    }

    // How long a loaded sound plays.
    std::chrono::milliseconds length(int sound) const {
        if (stream_) {
            if (sound < 0 || static_cast<std::size_t>(sound) >= samples_.size() || !samples_[sound]) return {};
            return std::chrono::milliseconds(static_cast<long long>(samples_[sound]->size()) / VoiceMixer::kChannels * 1000 / kRate);
        }
        if (sound < 0 || static_cast<std::size_t>(sound) >= chunks_.size() || !chunks_[sound] || rate_ <= 0) return {};
        const int frameBytes = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
        if (frameBytes <= 0) return {};
        const auto frames = chunks_[sound]->alen / static_cast<Uint32>(frameBytes);
        return std::chrono::milliseconds(frames * 1000LL / rate_);
    }

    // Closes the device. SDL's audio stays started unless the device is lost or the game ends,
    // so a device closed to rest opens again quickly on the driver that served it.
    enum class Driver { Keep, Stop };
    void close(Driver driver = Driver::Stop) {
        if (stream_) {
            stream_.reset();
            samples_.clear();
            open_ = false;
        }
        if (open_) {
            SDL_DelEventWatch(watchForLostDevice, &shared_);
            Mix_HaltChannel(-1);
            for (Mix_Chunk* chunk : chunks_)
                if (chunk) Mix_FreeChunk(chunk);
            chunks_.clear();
            Mix_CloseAudio();
            open_ = false;
        }
        if (driver == Driver::Stop) sdl_.reset();
    }

    // Chunks are in the device's own format, so each opening converts the files anew.
    void load(const std::vector<QByteArray>& files) {
        while (stream_ && samples_.size() < files.size()) samples_.push_back(decodeWav(files[samples_.size()], kRate));
        while (!stream_ && chunks_.size() < files.size()) {
            const QByteArray& wav = files[chunks_.size()];
            chunks_.push_back(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size())), 1));
        }
    }

    bool play(int sound, AudioOutput::Shared::Clock::time_point asked) {
        if (stream_) {
            if (sound < 0 || static_cast<std::size_t>(sound) >= samples_.size() || !samples_[sound]) return false;
            stream_->play(samples_[sound], asked);
            return true;
        }
        if (sound < 0 || static_cast<std::size_t>(sound) >= chunks_.size() || !chunks_[sound]) return false;
        int channel = Mix_PlayChannel(-1, chunks_[sound], 0);
        if (channel < 0) {
            // Every channel busy: the sound that has played longest gives way.
            channel = Mix_GroupOldest(-1);
            if (channel < 0) return false;
            Mix_HaltChannel(channel);
            if (Mix_PlayChannel(channel, chunks_[sound], 0) < 0) return false;
        }
        // The channel's effects went with its last play; this one is judged on its own.
        Start& start = starts_[static_cast<std::size_t>(channel)];
        start.asked = asked;
        start.verdict = Start::Verdict::Pending;
        start.late = &shared_.lateInMixer;
        Mix_RegisterEffect(channel, silenceIfLate, nullptr, &start);
        return true;
    }

    // Whether a play still sounds.
    bool sounding() { return stream_ ? stream_->sounding() : Mix_Playing(-1) > 0; }
    // Whether the device is SDL's, whose news of a lost device come through its events.
    bool onSdl() const { return open_ && !stream_; }

private:
    // Where a PulseAudio server listens (PipeWire's own one included), the game plays through
    // a stream of its own to it: SDL's stream to it cannot have its queue written over, so
    // every new sound waited behind the whole queue. (SDL's PipeWire driver, which a player may
    // name, is not taken there either: see startSdl.) Where the player names another of SDL's
    // drivers (ALSA, say), or the stream cannot be had, SDL's device serves.
    bool openOwnStream(const SoundServerSigns& signs) {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (driver && *driver && std::strcmp(driver, "pulseaudio") != 0 && std::strcmp(driver, "pulse") != 0 &&
            std::strcmp(driver, "pipewire") != 0)
            return false;
        if (!signs.pulseServerListening()) return false;
        if (shared_.beforeOpening) shared_.beforeOpening();
        shared_.lastMixNs = 0;
        PulseStream::Events events;
        events.lost = [shared = &shared_] { tellDeviceLost(*shared); };
        events.round = [shared = &shared_] { watchForHoldUps(shared, nullptr, 0); };
        events.late = &shared_.lateInMixer;
        events.tooLate = kTooLate;
        stream_ = PulseStream::open(kRate, kServerQueues.front(), std::move(events));
        if (!stream_) return false;
        open_ = true;
        return true;
    }

    // SDL's ALSA driver reaches a sound server through ALSA's plugin for it (where the server
    // was slow to answer SDL's own driver, or where the player named ALSA), and when that
    // server dies it writes "ALSA write failed (unrecoverable)" to standard error itself,
    // past every handler of SDL's and of ALSA's. Where a server listens, the game goes to it
    // by SDL's own driver for it; while neither starts (a server still coming up), it waits
    // for the next attempt, and takes ALSA only after a few.
    // SDL's PipeWire driver fills each cycle of PipeWire's graph from within the game, so a
    // game held back across a cycle's end breaks its sound up, at any size of graph; PipeWire's
    // PulseAudio server keeps a queue of its own that rides that out. Where it listens, the
    // game plays through it.
    bool startSdl(const SoundServerSigns& signs) {
        sdl_.emplace(SDL_INIT_AUDIO);
        if (sdl_->started() && onDriver("pipewire") && signs.pulseServerListening() &&
            SDL_AudioInit("pulseaudio") != 0 && SDL_AudioInit("pipewire") != 0)
            sdl_.reset();
        if (!sdl_ || !sdl_->started()) {
            sdl_.reset();
            return false;
        }
        if (!onDriver("alsa") || !signs.listening()) return true;
        for (const char* driver : {"pulseaudio", "pipewire"})
            if (SDL_AudioInit(driver) == 0) return true;
        if (++serverAttempts_ >= kServerAttemptsBeforeAlsa && SDL_AudioInit("alsa") == 0) return true;
        sdl_.reset();
        return false;
    }
    static bool onDriver(const char* driver) {
        const char* current = SDL_GetCurrentAudioDriver();
        return current && std::strcmp(current, driver) == 0;
    }

    // When a play is first mixed, on SDL's audio thread, it is told whether it started in
    // time. A play mixed late (SDL's thread held by a stalled server until it returns) is
    // mixed as silence to its end, which frees its channel as usual.
    struct Start {
        enum class Verdict { Pending, OnTime, Late };
        AudioOutput::Shared::Clock::time_point asked;
        Verdict verdict = Verdict::Pending;
        std::atomic<std::uint64_t>* late = nullptr;
    };
    static void SDLCALL silenceIfLate(int, void* stream, int length, void* userdata) {
        auto& start = *static_cast<Start*>(userdata);
        if (start.verdict == Start::Verdict::Pending) {
            const bool late = AudioOutput::Shared::Clock::now() - start.asked > kTooLate;
            start.verdict = late ? Start::Verdict::Late : Start::Verdict::OnTime;
            if (late) ++*start.late;
        }
        if (start.verdict == Start::Verdict::Late) std::memset(stream, 0, static_cast<std::size_t>(length));
    }

    AudioOutput::Shared& shared_;
    std::array<Start, kChannels> starts_{};
    std::optional<SdlSubsystems> sdl_;
    int serverAttempts_ = 0;  // in a row, with a server listening that SDL reached only by ALSA
    int rate_ = 0;  // the device's own format
    Uint16 format_ = 0;
    int channels_ = 0;
    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;
    std::unique_ptr<PulseStream> stream_;  // the game's own stream, where it plays through one
    std::vector<std::shared_ptr<const VoiceMixer::Samples>> samples_;  // the files, for it
};

// The sound thread's round: wait for plays, and keep the device in one of three states.
//   Open:        plays go to the mixer. After a few seconds in which nothing has sounded the
//                device is closed (Resting): a stream of silence costs the machine a few
//                hundred wake-ups a second for nothing. Not while it is held open (a round
//                is on): the round's first sound would pay for opening it again.
//   Resting:     the next play, or holding it open, opens the device again at once.
//   Unavailable: no device could be opened, or it was lost; it is tried again when a sound
//                server's socket appears or is made anew, and once a minute whatever happens.
//                Plays asked for meanwhile are dropped.
// A play asked for while a device is being opened is no play of a stalled server: it waits
// for the device, and its time is counted from when the device is ready.
class SoundThread {
public:
    explicit SoundThread(std::shared_ptr<AudioOutput::Shared> shared) : shared_(std::move(shared)), device_(*shared_) {}

    void run() {
        quietenAlsa();
        tryToOpen();  // at once: the first sound of the game comes with its first window
        while (waitForWork()) {
            if (state_ == State::Open && device_.onSdl()) hearOfLoss();
            if (lost_) {
                device_.close();
                setOpen(false);
                state_ = State::Unavailable;
                requests_.clear();
                tryToOpen();  // another server may already be there
            }
            if (state_ == State::Open) growTheQueueWhenQuiet();
            const bool anyPlay = std::any_of(requests_.begin(), requests_.end(), [](const auto& r) { return r.sound >= 0; });
            if (state_ == State::Resting && (anyPlay || holdOpen_)) tryToOpen();
            if (state_ == State::Unavailable && Clock::now() >= nextTry_) tryAgain();
            if (state_ == State::Open) {
                playRequests();
                restIfQuiet();
            }
            requests_.clear();
        }
        device_.close();
        const std::lock_guard hold(shared_->lock);
        shared_->stopped = true;
        shared_->counts.deviceOpen = false;
        shared_->done.notify_all();
    }

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Open, Resting, Unavailable };

    // Sleeps until there is something to do; false once the program is ending.
    bool waitForWork() {
        std::unique_lock hold(shared_->lock);
        const auto ready = [&] {
            return shared_->stopping || shared_->deviceLost || !shared_->requests.empty() ||
                   shared_->holdOpen != holdOpen_ || shared_->heldBack;
        };
        switch (state_) {
        case State::Open: {
            const auto now = Clock::now();
            const auto until = waitingForQuiet() ? now + kQuietLook : std::min(lastSound_ + kRestAfter, now + kLookForLossEvery);
            shared_->wake.wait_until(hold, until, ready);
            break;
        }
        case State::Resting: shared_->wake.wait(hold, ready); break;
        case State::Unavailable: shared_->wake.wait_until(hold, nextTry_, ready); break;
        }
        if (shared_->stopping) return false;
        lost_ = std::exchange(shared_->deviceLost, false);
        if (std::exchange(shared_->heldBack, false)) growQueue_ = true;
        holdOpen_ = shared_->holdOpen;
        requests_.swap(shared_->requests);
        if (files_.size() < shared_->files.size()) files_ = shared_->files;  // shares the bytes, copies nothing
        return true;
    }

    // SDL's events are pumped for the news of a lost device, which the watch takes as it
    // passes; nothing reads the audio events from SDL's queue, so they are let go there.
    void hearOfLoss() {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
        const std::lock_guard hold(shared_->lock);
        if (std::exchange(shared_->deviceLost, false)) lost_ = true;
    }

    void tryAgain() {
        const auto now = Clock::now();
        if (signs_.changed()) lastChange_ = now;
        // A server's socket can be there a moment before the server answers on it: the
        // attempts go on for a while after each change.
        if (now - lastChange_ < kRetryAfterChange || now - lastAttempt_ >= kRetryAnywayEvery)
            tryToOpen();
        else
            nextTry_ = now + kRetryEvery;
    }

    void tryToOpen() {
        lastAttempt_ = Clock::now();
        std::unique_lock environment(shared_->environment);
        const bool opened = device_.open(signs_);
        environment.unlock();
        if (opened) {
            takeQueueFromEnvironment();
            device_.load(files_);
            state_ = State::Open;
            readySince_ = lastSound_ = Clock::now();
            setOpen(true);
        } else {
            state_ = State::Unavailable;
            nextTry_ = Clock::now() + kRetryEvery;
            requests_.clear();  // asked for while there is no sound: dropped
            setOpen(false);
        }
    }

    void playRequests() {
        device_.load(files_);
        std::uint64_t played = 0, late = 0;
        const auto now = Clock::now();
        for (const auto& [sound, at] : requests_) {
            if (sound < 0) continue;
            auto since = at;
            if (at < readySince_) {
                if (readySince_ - at > std::max(device_.length(sound), std::chrono::milliseconds(kLeastWaitForDevice))) {
                    ++late;
                    continue;
                }
                since = readySince_;
            }
            if (now - since > kTooLate)
                ++late;  // held up on this thread, by a device of a stalled server say
            else if (device_.play(sound, since))
                ++played;
        }
        if (played) lastSound_ = Clock::now();
        const std::lock_guard hold(shared_->lock);
        shared_->counts.plays += played;
        shared_->counts.late += late;
    }

    // Opens the device again with the next longer server queue, where there is one, once
    // nothing sounds (opening it again cuts whatever plays) and the game's thread has put it
    // in the environment.
    void growTheQueueWhenQuiet() {
        if (!growQueue_) return;
        const int now = shared_->queueMs.load();
        const auto next = std::find_if(kServerQueues.begin(), kServerQueues.end(), [&](int q) { return q > now; });
        if (now == 0 || next == kServerQueues.end()) {
            growQueue_ = false;
            return;
        }
        if (!inEnvironment(*next)) {
            if (!askedForQueue_) askForQueue(*next);
            return;  // woken once it is there
        }
        if (device_.sounding()) return;
        // The same device, opened again: not counted as an opening.
        device_.close(Device::Driver::Keep);
        tryToOpen();
    }

    // A device opened after the game's thread put a longer queue in the environment has it,
    // whether it was opened again for it or after a rest.
    void takeQueueFromEnvironment() {
        const int queue = ourQueueMs();
        if (shared_->queueMs == 0 || queue <= shared_->queueMs) return;
        shared_->queueMs = queue;
        growQueue_ = askedForQueue_ = false;
        const std::lock_guard hold(shared_->lock);
        ++shared_->counts.queueGrowths;
    }

    static bool inEnvironment(int queueMs) { return ourQueueMs() == queueMs; }
    // Looked at every kQuietLook once the longer queue is in the environment.
    bool waitingForQuiet() const { return growQueue_ && (!askedForQueue_ || ourQueueMs() > shared_->queueMs); }

    void askForQueue(int ms) {
        const std::lock_guard hold(shared_->lock);
        if (!shared_->gameThread) return;
        askedForQueue_ = true;
        QObject* gameThread = shared_->gameThread;
        QMetaObject::invokeMethod(gameThread, [shared = shared_, gameThread, ms] {
            putServerQueueInEnvironment(shared, gameThread, ms);
        }, Qt::QueuedConnection);
    }

    void restIfQuiet() {
        if (holdOpen_ || device_.sounding()) lastSound_ = Clock::now();
        if (Clock::now() - lastSound_ < kRestAfter) return;
        device_.close(Device::Driver::Keep);
        state_ = State::Resting;
        setOpen(false);
    }

    void setOpen(bool open) {
        const std::lock_guard hold(shared_->lock);
        if (open && !shared_->counts.deviceOpen) ++shared_->counts.opens;
        shared_->counts.deviceOpen = open;
        if (open) shared_->deviceLost = false;  // about a device closed before this one
    }

    std::shared_ptr<AudioOutput::Shared> shared_;
    Device device_;
    State state_ = State::Unavailable;
    Clock::time_point nextTry_ = Clock::now();
    Clock::time_point lastSound_ = Clock::now();
    Clock::time_point readySince_ = Clock::now();  // when the device last became ready
    Clock::time_point lastAttempt_ = Clock::now();
    Clock::time_point lastChange_ = Clock::now();
    SoundServerSigns signs_;
    std::vector<QByteArray> files_;
    std::deque<AudioOutput::Shared::Request> requests_;
    bool lost_ = false;
    bool growQueue_ = false;  // the mixer was held back beyond the server's queue
    bool askedForQueue_ = false;  // the game's thread was asked to put the next one in the environment
    bool holdOpen_ = false;
};

void runSoundThread(std::shared_ptr<AudioOutput::Shared> shared) { SoundThread(std::move(shared)).run(); }

}  // namespace

void chooseSoundServerLatency() {
    // Read by the sound server's client library as each stream connects. A latency the user
    // chose is kept, and never grown.
    static const bool chosen = [] {
        if (std::getenv("PULSE_LATENCY_MSEC")) return false;
        setenv("PULSE_LATENCY_MSEC", std::to_string(kServerQueues.front()).c_str(), 1);
        ourQueueMs() = kServerQueues.front();
        return true;
    }();
    (void)chosen;
}

AudioOutput::AudioOutput(BeforeOpening beforeOpening)
    : shared_(std::make_shared<Shared>()), gameThread_(std::make_unique<QObject>()) {
    shared_->beforeOpening = std::move(beforeOpening);
    shared_->gameThread = gameThread_.get();
    chooseSoundServerLatency();
    shared_->queueMs = ourQueueMs().load();  // before SDL's audio starts; done already by the game's main()
    if (!startDetachedThread([shared = shared_] { runSoundThread(shared); })) shared_->stopped = true;  // silence
}

AudioOutput::~AudioOutput() {
    std::unique_lock hold(shared_->lock);
    shared_->gameThread = nullptr;  // what it was asked to do goes with it
    shared_->stopping = true;
    shared_->wake.notify_one();
    // Normally done in a few milliseconds; a device stuck in a stalled server is left behind.
    shared_->done.wait_for(hold, kExitWait, [&] { return shared_->stopped; });
}

int AudioOutput::add(QByteArray wav) {
    const std::lock_guard hold(shared_->lock);
    shared_->files.push_back(std::move(wav));
    shared_->requests.push_back({-1, Shared::Clock::now()});  // the thread loads it before the next play
    shared_->wake.notify_one();
    return static_cast<int>(shared_->files.size()) - 1;
}

void AudioOutput::play(int sound) {
    const auto now = Shared::Clock::now();
    {
        const std::lock_guard hold(shared_->lock);
        shared_->requests.push_back({sound, now});
    }
    shared_->wake.notify_one();
}

void AudioOutput::holdOpen(bool open) {
    {
        const std::lock_guard hold(shared_->lock);
        shared_->holdOpen = open;
    }
    shared_->wake.notify_one();
}

AudioOutput::Counts AudioOutput::counts() const {
    const std::lock_guard hold(shared_->lock);
    Counts counts = shared_->counts;
    counts.late += shared_->lateInMixer.load();
    return counts;
}

}  // namespace korvane
