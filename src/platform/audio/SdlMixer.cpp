/*
 * Plays voices on SDL_mixer channels, with slot c of the table describing channel c. open() sets
 * up the one global device, loadSound() turns bytes into a chunk in the device's format, and
 * startVoice() puts that chunk, or a view of its tail, on a free channel. When a channel ends, the
 * audio thread only queues its number; takeEnded() later turns the numbers into playback ids and
 * frees the slots. Apart from that queue and its mutex, the bookkeeping here has no lock, so the
 * mixer's methods belong on one thread.
 */
#include "platform/audio/SdlMixer.hpp"

#include "platform/audio/Pcm16.hpp"
#include "platform/audio/SoundProbe.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>

namespace platform::audio {

// The open audio device and the format it really runs in. The mixer and each loaded sound share
// it, and the last one to let go closes it. The destructor undoes the set-up in reverse, so a
// Device may only be made once the audio has been opened.
struct SdlMixer::Device {
    int frequency = 0;
    int channels = 0;
    int frameBytes = 0;
    std::uint16_t format = 0;

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// Mix_FreeChunk frees the samples only when the chunk's allocated flag is set, so a view made by
// Mix_QuickLoad_RAW gives up just its own header.
struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// What one channel is playing. It is busy from a successful start until takeEnded() has handled
// the channel's end, which can be some time after the sound fell silent.
struct SdlMixer::Slot {
    bool busy = false;
    PlaybackId id = 0; // 0 once stopped: its end is then taken silently
    SoundHandle sound; // keeps the samples alive while the channel reads them
    ChunkPtr view;     // the part of the sound from the start position on, when not from 0
};

namespace {

// Decoded samples in the device's format. Holds the device, so it stays open while sounds exist.
class SdlSound final : public Sound {
public:
    SdlSound(std::string name, SoundFormat format, double lengthMs, std::shared_ptr<SdlMixer::Device> device,
             ChunkPtr chunk)
        : Sound(std::move(name), format, lengthMs), _device(std::move(device)), _chunk(std::move(chunk))
    {
    }

    // Compared by startVoice() to refuse a sound made for another device.
    const SdlMixer::Device* device() const { return _device.get(); }
    Mix_Chunk* chunk() const { return _chunk.get(); }

private:
    std::shared_ptr<SdlMixer::Device> _device; // declared first: outlives the chunk
    ChunkPtr _chunk;
};

// Weak, so it doesn't keep the device open itself, yet lets a new mixer find one that surviving
// sounds still hold.
std::weak_ptr<SdlMixer::Device> gDevice;
bool gMixerOpen = false;
std::mutex gEndedMutex;
// Filled by channelFinished() and emptied by takeEnded(); touch it only under gEndedMutex.
std::vector<int> gEndedChannels;

// Runs on the audio thread, or inside Mix_HaltChannel; SDL_mixer's audio lock is held, so it
// only queues.
void channelFinished(int channel)
{
    std::lock_guard<std::mutex> lock(gEndedMutex);
    gEndedChannels.push_back(channel);
}

std::string sdlError()
{
    return Mix_GetError();
}

// The samples in a buffer the chunk owns, as a decoded one does; null when none can be had.
ChunkPtr widenedChunk(std::span<const std::uint8_t> samples, int from, int to)
{
    const std::size_t frames = samples.size() / (2 * static_cast<std::size_t>(from));
    // 1000 bytes of mono are 500 frames, which take 2000 bytes in stereo.
    const std::size_t bytes = frames * 2 * static_cast<std::size_t>(to);
    // A chunk's length is a 32-bit byte count. On null, loadSound() goes on to the general
    // decoder.
    if (frames == 0 || bytes > UINT32_MAX)
        return nullptr;
    // SDL's allocator is required, because Mix_FreeChunk releases the buffer with SDL_free.
    auto* buffer = static_cast<std::int16_t*>(SDL_malloc(bytes));
    if (!buffer)
        return nullptr;
    Pcm16::widen(samples, from, to, buffer);
    ChunkPtr chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buffer), static_cast<Uint32>(bytes)));
    if (!chunk) {
        // No chunk has taken the buffer over yet, so it is freed by hand.
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1; // freed with the chunk
    return chunk;
}

} // namespace

Result<std::unique_ptr<SdlMixer>> SdlMixer::open(const SdlMixerOptions& options)
{
    using R = Result<std::unique_ptr<SdlMixer>>;
    if (gMixerOpen)
        return R::failure("SDL audio: a mixer is already open");
    // A device still held by sounds of an earlier mixer is reused as it stands; the frequency,
    // channel and buffer options then have no effect.
    auto device = gDevice.lock();
    if (!device) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
            return R::failure(std::string("SDL audio: ") + SDL_GetError());
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3); // what is missing shows in decoders()
        if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, options.outputChannels, options.bufferFrames) <
            0) {
            // Read before the clean-up calls, which may change SDL's error text.
            std::string error = sdlError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return R::failure("SDL audio: cannot open the audio device: " + error);
        }
        device = std::make_shared<Device>();
        int frequency = 0;
        int channels = 0;
        Uint16 format = 0;
        // The device may not run at what was asked for, so all later arithmetic uses the queried
        // values.
        Mix_QuerySpec(&frequency, &format, &channels);
        device->frequency = frequency;
        device->channels = channels;
        // Bytes for one sample on every side: 16-bit stereo gives 2 * 2 = 4.
        device->frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        device->format = format;
        // Returning here drops the only reference, so ~Device closes the audio again.
        if (frequency <= 0 || device->frameBytes <= 0)
            return R::failure("SDL audio: the device reports no usable format");
        gDevice = device;
    }
    // At least one channel, even with a maximum of 0 or less; the limit passed to the constructor
    // is raised to match.
    int wanted = std::clamp(options.mixingChannels, 1, std::max(1, options.maxMixingChannels));
    std::unique_ptr<SdlMixer> mixer(
        new SdlMixer(std::move(device), std::max(wanted, options.maxMixingChannels)));
    // Sized by what SDL_mixer really allocated, to keep slots and channels in step.
    mixer->_slots.resize(static_cast<std::size_t>(Mix_AllocateChannels(wanted)));
    {
        // The queue is emptied before the callback is installed, so no end from an earlier mixer
        // can reach the new slots.
        std::lock_guard<std::mutex> lock(gEndedMutex);
        gEndedChannels.clear();
        gEndedChannels.reserve(static_cast<std::size_t>(mixer->_maxChannels) * 2);
    }
    Mix_ChannelFinished(&channelFinished);
    gMixerOpen = true;
    return R(std::move(mixer));
}

SdlMixer::SdlMixer(std::shared_ptr<Device> device, int maxChannels)
    : _device(std::move(device)), _maxChannels(maxChannels)
{
}

SdlMixer::~SdlMixer()
{
    // The order matters. Voices are halted while the callback and slots still exist, then the
    // callback is removed and the queue cleared. Only then do the slots let go of sounds the
    // channels were reading, and last of all another mixer may open.
    dropAllVoices();
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    {
        std::lock_guard<std::mutex> lock(gEndedMutex);
        gEndedChannels.clear();
    }
    _slots.clear();
    gMixerOpen = false;
}

int SdlMixer::mixingChannels() const
{
    return static_cast<int>(_slots.size());
}

int SdlMixer::outputFrequency() const
{
    return _device->frequency;
}

int SdlMixer::outputChannels() const
{
    return _device->channels;
}

std::vector<std::string> SdlMixer::decoders() const
{
    std::vector<std::string> out;
    for (int i = 0; i < Mix_GetNumChunkDecoders(); ++i)
        out.emplace_back(Mix_GetChunkDecoder(i));
    return out;
}

Result<SoundHandle> SdlMixer::loadSound(std::span<const std::uint8_t> bytes, std::string name)
{
    using R = Result<SoundHandle>;
    if (bytes.size() > SoundProbe::kMaxInputBytes)
        return R::failure("sound: " + std::to_string(bytes.size()) + " bytes is more than the " +
                          std::to_string(SoundProbe::kMaxInputBytes) + " allowed");
    auto format = SoundProbe::sniff(bytes);
    if (!format)
        return R::failure("sound: not a WAV, Ogg or MP3 file");
    ChunkPtr chunk;
    // MP3 goes to the decoder without a probe, so its emptiness and length are checked only after
    // decoding.
    if (*format == SoundFormat::Mp3) {
        if (!Mix_HasChunkDecoder("MP3"))
            return R::failure("MP3: this SDL_mixer has no MP3 decoder");
    } else if (auto info = SoundProbe::probe(bytes); !info) {
        // Only bytes that hold together reach the decoder, and never an oversized sound.
        return R::failure(info.error());
    } else if (_device->format == AUDIO_S16SYS &&
               Pcm16::serves(info.value(), _device->frequency, _device->channels)) {
        chunk = widenedChunk(bytes.subspan(info.value().dataOffset, info.value().dataBytes),
                             info.value().channels, _device->channels);
    }
    if (!chunk) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!rw)
            return R::failure(std::string("sound: ") + SDL_GetError());
        // The 1 makes SDL_mixer close the stream, on failure too. The decoded chunk has its own
        // samples, so the caller's bytes need not outlive this call.
        chunk.reset(Mix_LoadWAV_RW(rw, 1));
    }
    const char* what = formatName(*format);
    if (!chunk)
        return R::failure(std::string(what) + ": cannot decode: " + sdlError());
    // The chunk's length is in bytes of the device's format: 176400 bytes at 4 per frame are 44100
    // frames, or 1000 ms at 44100 Hz.
    std::uint64_t frames = chunk->alen / static_cast<Uint32>(_device->frameBytes);
    if (frames == 0)
        return R::failure(std::string(what) + ": the sound holds no audio");
    double lengthMs = static_cast<double>(frames) * 1000.0 / _device->frequency;
    if (lengthMs > SoundProbe::kMaxLengthMs)
        return R::failure(std::string(what) + ": the sound lasts longer than allowed");
    return SoundHandle(
        std::make_shared<SdlSound>(std::move(name), *format, lengthMs, _device, std::move(chunk)));
}

// Finds the channel by a scan of the slots, or gives -1 once the end has been taken. Stopped slots
// hold id 0, which no playback has, as ids start at 1.
int SdlMixer::channelOf(PlaybackId id) const
{
    for (std::size_t c = 0; c < _slots.size(); ++c)
        if (_slots[c].busy && _slots[c].id == id)
            return static_cast<int>(c);
    return -1;
}

// Returns the lowest channel that is not busy, growing the table when there is none, or -1 at the
// limit. The slot is not reserved here; startVoice() marks it only once the channel plays.
int SdlMixer::freeChannel()
{
    for (std::size_t c = 0; c < _slots.size(); ++c)
        if (!_slots[c].busy)
            return static_cast<int>(c);
    int have = static_cast<int>(_slots.size());
    if (have >= _maxChannels)
        return -1;
    // Doubles up to the limit: 32 becomes 64, and 200 under a limit of 256 becomes 256.
    int grown = Mix_AllocateChannels(std::min(_maxChannels, std::max(1, have * 2)));
    if (grown <= have)
        return -1;
    _slots.resize(static_cast<std::size_t>(grown));
    // The old size is the index of the first new channel.
    return have;
}

void SdlMixer::applyGains(int channel, const Voice& v)
{
    // Both volumes are in [0, 1], so the product stays in SDL_mixer's range of 0 to 128: 0.5 under
    // a global 0.5 gives 32.
    Mix_Volume(channel, static_cast<int>(std::lround(v.volume * globalVolume() * MIX_MAX_VOLUME)));
    PanGains g = panGains(v.pan, globalPan());
    // Full level on both sides removes the effect; a mono device ignores it.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(g.left * 255)),
                   static_cast<Uint8>(std::lround(g.right * 255)));
}

bool SdlMixer::startVoice(const Voice& v)
{
    // A sound from another kind of mixer fails the cast, and one from another device may be in a
    // different format; both are refused.
    const auto* sound = dynamic_cast<const SdlSound*>(v.sound.get());
    if (!sound || sound->device() != _device.get())
        return false;
    Mix_Chunk* whole = sound->chunk();
    // Chunks cannot seek: a playback from a position plays the tail from the frame at that time.
    auto frameBytes = static_cast<Uint32>(_device->frameBytes);
    // Rounded down to a whole frame, as a split frame would mix up the sides. 250 ms at 44100 Hz
    // is frame 11025, or byte 44100 at 4 bytes per frame.
    auto startFrame = static_cast<std::uint64_t>(std::floor(v.startMs * _device->frequency / 1000.0));
    std::uint64_t offset = startFrame * frameBytes;
    // Nothing is left to play, so no channel is used. The start still counts as a success, so
    // play() returns an id and the next takeEnded() reports its end.
    if (offset >= whole->alen) {
        _endedAtOnce.push_back(v.id);
        return true;
    }
    int channel = freeChannel();
    if (channel < 0)
        return false;
    ChunkPtr view;
    Mix_Chunk* chunk = whole;
    if (offset > 0) {
        // The view points into the whole chunk's samples without copying them, so the slot must
        // hold the sound as well.
        view.reset(Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - static_cast<Uint32>(offset)));
        if (!view)
            return false;
        chunk = view.get();
    }
    // Set before playing, so the first samples already have the right level and pan.
    applyGains(channel, v);
    // SDL_mixer also counts extra rounds, and it repeats the chunk it was given, so each round of
    // a view begins at startMs.
    if (Mix_PlayChannel(channel, chunk, v.loops) < 0)
        return false;
    // Filled in only after the channel has started. An end that arrives before this is not lost,
    // since it waits in the queue until takeEnded(). Moving the view leaves the chunk itself where
    // the channel reads it.
    Slot& slot = _slots[static_cast<std::size_t>(channel)];
    slot.busy = true;
    slot.id = v.id;
    slot.sound = v.sound;
    slot.view = std::move(view);
    return true;
}

void SdlMixer::stopVoice(const Voice& v)
{
    // Such a voice never had a channel; taking its id off the list is enough to keep its end from
    // being reported.
    auto at = std::find(_endedAtOnce.begin(), _endedAtOnce.end(), v.id);
    if (at != _endedAtOnce.end()) {
        _endedAtOnce.erase(at);
        return;
    }
    int channel = channelOf(v.id);
    if (channel < 0)
        return;
    // The halt queues the channel's end (or it was queued already); the slot stays reserved
    // until takeEnded() sees it.
    _slots[static_cast<std::size_t>(channel)].id = 0;
    Mix_HaltChannel(channel);
}

void SdlMixer::updateVoice(const Voice& v)
{
    int channel = channelOf(v.id);
    // Voices without a channel have nothing to adjust.
    if (channel >= 0)
        applyGains(channel, v);
}

bool SdlMixer::voiceEnded(const Voice& v) const
{
    if (std::find(_endedAtOnce.begin(), _endedAtOnce.end(), v.id) != _endedAtOnce.end())
        return true;
    int channel = channelOf(v.id);
    // No channel means the end was already taken; a silent one has ended but still waits for
    // poll().
    return channel < 0 || Mix_Playing(channel) == 0;
}

std::vector<PlaybackId> SdlMixer::takeEnded()
{
    std::vector<int> channels;
    {
        // Swapping keeps the lock short, so the audio thread is hardly held up.
        std::lock_guard<std::mutex> lock(gEndedMutex);
        channels.swap(gEndedChannels);
    }
    std::vector<PlaybackId> ids;
    for (int c : channels) {
        // Skips numbers outside the table and slots already freed, so a channel queued twice is
        // handled once.
        if (c < 0 || static_cast<std::size_t>(c) >= _slots.size() ||
            !_slots[static_cast<std::size_t>(c)].busy)
            continue;
        Slot& slot = _slots[static_cast<std::size_t>(c)];
        if (slot.id != 0)
            ids.push_back(slot.id);
        // Releases the sound and its view and makes the channel available to freeChannel().
        slot = Slot{};
    }
    ids.insert(ids.end(), _endedAtOnce.begin(), _endedAtOnce.end());
    _endedAtOnce.clear();
    return ids;
}

} // namespace platform::audio
