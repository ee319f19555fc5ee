/*
 * Stands in for a real output by letting the clock alone decide when playbacks end. Loading only
 * probes a sound for its format and length. Each start leaves a record that outlives its voice;
 * updates, stops and takeEnded() write to it, until newer records push it out.
 */
#include "platform/audio/SilentMixer.hpp"

#include "platform/audio/SoundProbe.hpp"
#include "platform/core/Clock.hpp"

#include <algorithm>

namespace platform::audio {

SilentMixer::~SilentMixer()
{
    // Done here while stopVoice() and the records still exist; voices still running are recorded
    // as stopped.
    dropAllVoices();
}

Result<SoundHandle> SilentMixer::loadSound(std::span<const std::uint8_t> bytes, std::string name)
{
    auto info = SoundProbe::probe(bytes);
    if (!info)
        return Result<SoundHandle>::failure(info.error());
    return SoundHandle(std::make_shared<Sound>(std::move(name), info.value().format, info.value().lengthMs));
}

// Copies the records in id order, which is the order the playbacks were started in.
std::vector<PlaybackRecord> SilentMixer::history() const
{
    std::vector<PlaybackRecord> out;
    out.reserve(_records.size());
    for (const auto& [id, r] : _records)
        out.push_back(r);
    return out;
}

// The pointer holds until the record is dropped, which a later startVoice() may do.
const PlaybackRecord* SilentMixer::record(PlaybackId id) const
{
    auto it = _records.find(id);
    return it == _records.end() ? nullptr : &it->second;
}

PlaybackRecord* SilentMixer::mutableRecord(PlaybackId id)
{
    auto it = _records.find(id);
    return it == _records.end() ? nullptr : &it->second;
}

bool SilentMixer::startVoice(const Voice& v)
{
    PlaybackRecord r;
    r.id = v.id;
    r.sound = v.sound;
    r.startMs = v.startMs;
    r.loops = v.loops;
    r.volume = v.volume;
    r.pan = v.pan;
    r.startedAtMs = v.startedAtMs;
    _records.emplace(v.id, std::move(r));
    // The smallest id is the oldest and goes first, even if it is still playing; hence the null
    // checks wherever a record is looked up.
    while (_records.size() > kMaxRecords)
        _records.erase(_records.begin());
    return true;
}

void SilentMixer::stopVoice(const Voice& v)
{
    if (auto* r = mutableRecord(v.id)) {
        // A voice whose time ran out before the stop had completed, even if nobody polled.
        double now = clock().sinceStartMs();
        // For a voice due to end at 2500, a stop at 2600 records Completed at 2500, and a stop at
        // 2400 records Stopped at 2400.
        bool over = now >= v.endsAtMs();
        r->end = over ? PlaybackRecord::End::Completed : PlaybackRecord::End::Stopped;
        r->endedAtMs = over ? v.endsAtMs() : now;
    }
}

void SilentMixer::updateVoice(const Voice& v)
{
    if (auto* r = mutableRecord(v.id)) {
        // These are the voice's own levels; a change of the global ones leaves the record as it
        // was.
        r->volume = v.volume;
        r->pan = v.pan;
    }
}

bool SilentMixer::voiceEnded(const Voice& v) const
{
    return clock().sinceStartMs() >= v.endsAtMs();
}

std::vector<PlaybackId> SilentMixer::takeEnded()
{
    double now = clock().sinceStartMs();
    // Pointers into the voice table stay valid, as poll() erases only after this returns.
    std::vector<const Voice*> ended;
    for (const auto& [id, v] : voices())
        if (now >= v.endsAtMs())
            ended.push_back(&v);
    // Sorted by end time, because the table is in id order: if voice 1 ends at 900 and voice 2 at
    // 400, 2 is reported first. Equal ends keep their id order.
    std::stable_sort(ended.begin(), ended.end(),
                     [](const Voice* a, const Voice* b) { return a->endsAtMs() < b->endsAtMs(); });
    std::vector<PlaybackId> ids;
    for (const Voice* v : ended) {
        ids.push_back(v->id);
        if (auto* r = mutableRecord(v->id)) {
            r->end = PlaybackRecord::End::Completed;
            // The computed end, not the time of the poll, so a late poll does not shift it.
            r->endedAtMs = v->endsAtMs();
        }
    }
    return ids;
}

} // namespace platform::audio
