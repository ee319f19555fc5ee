/*
 * Turns a sound's id into a synthesised sound. make() finds the id in a table of functions, and
 * the chosen one starts from an empty Synth, adds tones and noise at times in seconds, and returns
 * it with the peak that wav() takes as its target. Tunes and jingles are written in beats: a Tempo
 * converts them, and helpers such as line, pad and bass lay their parts over one another in the
 * same mix. Gains therefore matter only relative to each other within one sound. A looping tune is
 * cut to length last, after its parts are in.
 */
#include "SoundRecipes.hpp"

#include <functional>
#include <map>

namespace soundsynth {

namespace {

// One note of a line: a MIDI pitch (negative for a rest) and its length in beats.
struct Step {
    double midi;
    double beats;
};

// A chord over part of a tune: from a beat, for some beats, on a root pitch class.
struct Chord {
    double beat;
    double beats;
    // Counts semitones up from C, 0 to 11, so {4, 4, 9, true} is A minor from beat 4 up to beat 8.
    int root;
    bool minor;
};

struct Tempo {
    double bpm;
    // Serves for positions and for lengths alike, because beat 0 is second 0. At 150 bpm a beat
    // lasts 0.4 s, so at(3) is 1.2 s.
    double at(double beat) const { return beat * 60.0 / bpm; }
};

// The four numbers are attack, decay, sustain and release. Sustain is a level from 0 to 1, the
// others are seconds.
const Envelope kLead{0.01, 0.15, 0.55, 0.08};
// With a sustain of 0 the note dies away even while it is held, so a longer duration adds almost
// nothing to hear.
const Envelope kPluck{0.003, 0.08, 0.0, 0.05};
const Envelope kPad{0.12, 0.4, 0.6, 0.3};
const Envelope kBass{0.005, 0.12, 0.5, 0.05};
const Envelope kBlip{0.002, 0.05, 0.3, 0.03};

// Plays the steps one after another from beat 0. `gate` is the part of a step that is held, and
// the release rings on after it. In the menu tune half a beat is 0.259 s: the note is held for
// 0.220 s and fades out by 0.300 s, slightly over the start of the next one.
void line(Synth& s, Tempo tempo, const std::vector<Step>& steps, double gain, Wave wave, Envelope envelope,
          double gate = 0.85, double vibrato = 0)
{
    double beat = 0;
    for (const Step& step : steps) {
        // Zero is a valid pitch, so just the negative values are rests.
        if (step.midi >= 0)
            s.tone(tempo.at(beat), tempo.at(step.beats * gate), Synth::midiHz(step.midi), gain, wave,
                   envelope, 0, vibrato);
        // Moves on by the full length, not the gated one, and for rests too. Otherwise the tune
        // would drift away from the chords, which carry their own beats.
        beat += step.beats;
    }
}

std::vector<int> triad(const Chord& chord, int low)
{
    // Close voicing from the first chord tone at or above `low`.
    std::vector<int> notes;
    // Each chord tone is reduced to a pitch class and then raised by octaves to the first pitch
    // not below `low`, so all three land within low to low + 11. A minor (root 9) with low 55
    // gives 57, 60, 64. The order is root, third, fifth and not always rising: F major gives 65,
    // 57, 60.
    for (int interval : {0, chord.minor ? 3 : 4, 7}) {
        int pitch = (chord.root + interval) % 12;
        while (pitch < low)
            pitch += 12;
        notes.push_back(pitch);
    }
    return notes;
}

// Sustained chords underneath, quiet.
void pad(Synth& s, Tempo tempo, const std::vector<Chord>& chords, double gain)
{
    // The release is taken off the held time, so a chord has faded out just as the next one
    // begins. Two beats at 116 bpm are 1.034 s, held for 0.734 s and released over 0.3 s. A chord
    // must therefore last longer than the release.
    for (const Chord& chord : chords)
        for (int pitch : triad(chord, 55))
            s.tone(tempo.at(chord.beat), tempo.at(chord.beats) - kPad.release, Synth::midiHz(pitch), gain,
                   Wave::Triangle, kPad);
}

// Short chord strums on the off-beats, like a small strummed guitar.
void strum(Synth& s, Tempo tempo, const std::vector<Chord>& chords, double gain)
{
    // A chord of four beats is struck at 0.5, 1.5, 2.5 and 3.5 beats after its start.
    for (const Chord& chord : chords)
        for (double b = 0.5; b < chord.beats; b += 1.0) {
            // Counts the notes within one strum. Each starts 8 ms after the one before, so the
            // chord sounds brushed and not struck at once.
            int n = 0;
            for (int pitch : triad(chord, 60))
                s.tone(tempo.at(chord.beat + b) + 0.008 * n++, 0.09, Synth::midiHz(pitch), gain, Wave::Saw,
                       kPluck);
        }
}

// Root on the strong beats, the fifth in between.
void bass(Synth& s, Tempo tempo, const std::vector<Chord>& chords, double gain, bool eighths)
{
    for (const Chord& chord : chords) {
        // MIDI pitch 36 is a C, so the pitch class adds directly to it: D (2) gives 38.
        const int root = 36 + chord.root;
        const double step = eighths ? 0.5 : 1.0;
        // Starts again at 0 for each chord, so a chord change always lands on the root.
        int i = 0;
        for (double b = 0; b < chord.beats; b += step, ++i) {
            // In eighths the pattern is root, octave, fifth, octave: for D that is 38, 50, 45, 50.
            // In quarters it is root, root, fifth, root, and a chord of two beats ends before it
            // reaches the fifth.
            const int pitch = (i % 4 == 2) ? root + 7 : (eighths && i % 2 ? root + 12 : root);
            s.tone(tempo.at(chord.beat + b), tempo.at(step * 0.8), Synth::midiHz(pitch), gain, Wave::Triangle,
                   kBass);
        }
    }
}

void kick(Synth& s, double at, double gain)
{
    // The thump comes from the fall in pitch, from 140 Hz to 45 Hz over the 0.12 s it is held.
    // With no sustain, most of the sound lies in the first part of that fall.
    s.tone(at, 0.12, 140, gain, Wave::Sine, {0.001, 0.05, 0.0, 0.05}, 45);
}

void snare(Synth& s, double at, double gain)
{
    // The noise gives the rattle and the short 190 Hz tone, at half its gain, the body of the
    // drum. Both start at the same moment so that they are heard as one hit.
    s.noise(at, 0.1, gain, {0.001, 0.04, 0.0, 0.05}, 1800, 1200);
    s.tone(at, 0.05, 190, gain * 0.5, Wave::Sine, {0.001, 0.03, 0.0, 0.03});
}

void hat(Synth& s, double at, double gain)
{
    // The band stays between 8 and 9 kHz, well above the other drums, and the burst is over 40 ms
    // after it starts.
    s.noise(at, 0.02, gain, {0.001, 0.01, 0.0, 0.02}, 8000, 9000);
}

void drums(Synth& s, Tempo tempo, int bars, double gain)
{
    // Assumes bars of four beats: the kick falls on beats 0 and 2, the snare on 1 and 3. Odd bars
    // get one more, softer kick at 2.5, so the pattern repeats every two bars. The hat plays
    // eighths, louder on the beat (0.4) than off it (0.25).
    for (int bar = 0; bar < bars; ++bar) {
        const double b = bar * 4.0;
        kick(s, tempo.at(b), gain);
        kick(s, tempo.at(b + 2), gain);
        if (bar % 2)
            kick(s, tempo.at(b + 2.5), gain * 0.7);
        snare(s, tempo.at(b + 1), gain * 0.6);
        snare(s, tempo.at(b + 3), gain * 0.6);
        for (int e = 0; e < 8; ++e)
            hat(s, tempo.at(b + e * 0.5), gain * (e % 2 ? 0.25 : 0.4));
    }
}

SynthesisedSound musicMenu()
{
    // C major, unhurried: I vi IV V twice, the second time closing on I.
    const Tempo tempo{116};
    // Chords and tune are timed separately and must fill the same 32 beats. The chords name their
    // start beats, while the tune's lengths have to add up to four in each bar.
    const std::vector<Chord> chords = {{0, 4, 0, false},  {4, 4, 9, true},   {8, 4, 5, false},
                                       {12, 4, 7, false}, {16, 4, 0, false}, {20, 4, 9, true},
                                       {24, 2, 5, false}, {26, 2, 7, false}, {28, 4, 0, false}};
    const std::vector<Step> tune = {
        {67, .5}, {72, .5}, {76, 1},   {74, .5},  {72, .5}, {76, 1}, // C
        {69, 1},  {72, .5}, {76, .5},  {81, 1.5}, {79, .5},          // Am
        {77, 1},  {76, .5}, {74, .5},  {72, 1},   {69, 1},           // F
        {71, 1},  {74, 1},  {79, 1.5}, {77, .5},                     // G
        {76, .5}, {79, .5}, {84, 1},   {83, .5},  {81, .5}, {79, 1}, // C
        {81, 1},  {76, 1},  {72, 1},   {76, 1},                      // Am
        {77, 1},  {81, 1},  {79, 1},   {71, 1},                      // F G
        {72, 3},  {-1, 1},                                           // C
    };
    SynthesisedSound out{Synth(), 0.7};
    // The tune is laid down twice: a triangle wave with a slight vibrato of 0.4 percent, then a
    // much quieter bell with a shorter gate that brightens the start of each note.
    line(out.synth, tempo, tune, 0.30, Wave::Triangle, kLead, 0.85, 0.004);
    line(out.synth, tempo, tune, 0.08, Wave::Bell, kPluck, 0.5);
    pad(out.synth, tempo, chords, 0.06);
    strum(out.synth, tempo, chords, 0.035);
    bass(out.synth, tempo, chords, 0.22, false);
    // Just an off-beat hat here, in place of the full drum pattern the race tunes use.
    for (int bar = 0; bar < 8; ++bar)
        for (int b = 0; b < 4; ++b)
            hat(out.synth, tempo.at(bar * 4 + b + 0.5), 0.12);
    // Must come after the last part. A tone added later could lengthen the mix again, and the loop
    // would miss its bar line. 32 beats at 116 bpm are about 16.55 s.
    out.synth.setLength(tempo.at(32));
    return out;
}

SynthesisedSound musicRace0()
{
    // D major, driving: I IV V I, vi IV V I.
    const Tempo tempo{144};
    const std::vector<Chord> chords = {{0, 4, 2, false},  {4, 4, 7, false},  {8, 4, 9, false},
                                       {12, 4, 2, false}, {16, 4, 11, true}, {20, 4, 7, false},
                                       {24, 4, 9, false}, {28, 4, 2, false}};
    const std::vector<Step> tune = {
        {74, .5},  {78, .5}, {81, .5}, {78, .5}, {86, 1},   {81, 1},           // D
        {83, .5},  {81, .5}, {79, .5}, {83, .5}, {86, 1.5}, {83, .5},          // G
        {85, .5},  {83, .5}, {81, .5}, {76, .5}, {73, 1},   {76, 1},           // A
        {78, .5},  {81, .5}, {78, .5}, {76, .5}, {74, 2},                      // D
        {71, .5},  {74, .5}, {78, .5}, {83, .5}, {81, 1},   {78, 1},           // Bm
        {79, .5},  {83, .5}, {86, 1},  {83, .5}, {79, .5},  {81, 1},           // G
        {85, .5},  {88, .5}, {85, .5}, {81, .5}, {76, .5},  {81, .5}, {85, 1}, // A
        {86, 1.5}, {81, .5}, {74, 1},  {-1, 1},                                // D
    };
    SynthesisedSound out{Synth(), 0.75};
    line(out.synth, tempo, tune, 0.22, Wave::Square, kLead, 0.8);
    pad(out.synth, tempo, chords, 0.05);
    strum(out.synth, tempo, chords, 0.03);
    bass(out.synth, tempo, chords, 0.25, true);
    // Eight bars of four beats match the 32 beats of the chords and of the cut below. A change to
    // the tune's length has to be made in all of these places.
    drums(out.synth, tempo, 8, 0.35);
    out.synth.setLength(tempo.at(32));
    return out;
}

SynthesisedSound musicRace1()
{
    // F major, bouncier: I vi IV V, I vi IV-V I.
    const Tempo tempo{152};
    const std::vector<Chord> chords = {{0, 4, 5, false},   {4, 4, 2, true},   {8, 4, 10, false},
                                       {12, 4, 0, false},  {16, 4, 5, false}, {20, 4, 2, true},
                                       {24, 2, 10, false}, {26, 2, 0, false}, {28, 4, 5, false}};
    const std::vector<Step> tune = {
        {72, .5}, {77, .5}, {81, .5}, {84, .5}, {81, .5}, {77, .5}, {81, 1}, // F
        {86, 1},  {84, .5}, {81, .5}, {77, 1},  {74, 1},                     // Dm
        {82, .5}, {86, .5}, {89, 1},  {86, .5}, {82, .5}, {86, 1},           // Bb
        {84, .5}, {79, .5}, {76, .5}, {79, .5}, {84, 2},                     // C
        {81, .5}, {84, .5}, {89, 1},  {88, .5}, {86, .5}, {84, 1},           // F
        {86, .5}, {81, .5}, {77, .5}, {81, .5}, {86, 1},  {89, 1},           // Dm
        {86, .5}, {82, .5}, {77, .5}, {82, .5}, {84, .5}, {88, .5}, {91, 1}, // Bb C
        {89, 2},  {77, 1},  {-1, 1},                                         // F
    };
    SynthesisedSound out{Synth(), 0.75};
    // The gate of 0.6 leaves clear gaps between the notes, which makes this tune more clipped than
    // the other race tune with its 0.8.
    line(out.synth, tempo, tune, 0.2, Wave::Square, kLead, 0.6);
    line(out.synth, tempo, tune, 0.06, Wave::Bell, kPluck, 0.4);
    pad(out.synth, tempo, chords, 0.05);
    bass(out.synth, tempo, chords, 0.25, true);
    drums(out.synth, tempo, 8, 0.32);
    out.synth.setLength(tempo.at(32));
    return out;
}

// A few notes in a row, each `step` seconds after the one before.
SynthesisedSound arpeggio(const std::vector<double>& midi, double step, double hold, Wave wave, double peak,
                          Envelope envelope = kLead)
{
    // `hold` may exceed `step`, and the notes then ring over each other. Seven notes 0.07 s apart
    // and held for 0.25 s, as in sndLevelUp, end after 0.42 + 0.25 + 0.08 = 0.75 s. An empty list
    // gives an empty mix.
    SynthesisedSound out{Synth(), peak};
    for (std::size_t i = 0; i < midi.size(); ++i)
        out.synth.tone(i * step, hold, Synth::midiHz(midi[i]), 0.4, wave, envelope);
    return out;
}

SynthesisedSound jingleVictory()
{
    SynthesisedSound out{Synth(), 0.8};
    const Tempo tempo{150};
    // The first five steps add up to 3 beats, so the last note starts at beat 3, or 1.2 s. The
    // chord and the kick below are placed there by hand and must move if these lengths change.
    // Nothing cuts the mix, so the chord's release rings out to 2.3 s.
    line(out.synth, tempo, {{72, .5}, {76, .5}, {79, .5}, {84, 1}, {79, .5}, {84, 2}}, 0.35, Wave::Square,
         kLead);
    // The closing chord, held under the last note.
    for (int pitch : {60, 64, 67, 72})
        out.synth.tone(tempo.at(3), tempo.at(2), Synth::midiHz(pitch), 0.12, Wave::Triangle, kPad);
    kick(out.synth, tempo.at(3), 0.4);
    return out;
}

SynthesisedSound jingleDefeat()
{
    SynthesisedSound out{Synth(), 0.7};
    const Tempo tempo{100};
    // Three steps of 0.75 beats put the last note at beat 2.25, where the chord below comes in.
    // Chord and note fade out within a few hundredths of a second of each other, at about 2.5 s.
    line(out.synth, tempo, {{67, .75}, {66, .75}, {65, .75}, {64, 2}}, 0.35, Wave::Triangle, kLead, 0.9,
         0.01);
    for (int pitch : {48, 55, 63})
        out.synth.tone(tempo.at(2.25), tempo.at(1.5), Synth::midiHz(pitch), 0.12, Wave::Triangle, kPad);
    return out;
}

SynthesisedSound click(double hz, double peak)
{
    SynthesisedSound out{Synth(), peak};
    // Tone and noise start together. The noise is gone after 12 ms and the tone after 27 ms, so
    // the noise just sharpens the onset.
    out.synth.tone(0, 0.012, hz, 0.5, Wave::Sine, {0.001, 0.01, 0.0, 0.015});
    out.synth.noise(0, 0.006, 0.3, {0.0005, 0.004, 0.0, 0.006}, 4000, 3000);
    return out;
}

SynthesisedSound pop(double from, double to, double peak)
{
    SynthesisedSound out{Synth(), peak};
    // The order of the two frequencies gives the direction: 350 to 900 rises for opening, 900 to
    // 350 falls for closing. Both must be above zero, since the glide works with their ratio.
    out.synth.tone(0, 0.08, from, 0.5, Wave::Sine, {0.002, 0.05, 0.2, 0.04}, to);
    return out;
}

// Cloth and a soft click: an item put on the figure; the pitch tells the slot.
SynthesisedSound equip(double hz)
{
    SynthesisedSound out{Synth(), 0.6};
    out.synth.noise(0, 0.12, 0.5, {0.03, 0.06, 0.3, 0.06}, 1200, 3500);
    // The two notes start while the noise is fading out, which ends at 0.18 s. The second is a
    // fifth above the first: 523 Hz is followed by 785 Hz.
    out.synth.tone(0.13, 0.03, hz, 0.4, Wave::Triangle, kBlip);
    out.synth.tone(0.17, 0.05, hz * 1.5, 0.35, Wave::Triangle, kBlip);
    return out;
}

SynthesisedSound coin(double first, double second, double peak)
{
    SynthesisedSound out{Synth(), peak};
    // Takes MIDI pitches, not frequencies. The second note starts when the first is let go at 0.06
    // s, and the first one's release of 20 ms covers the join.
    out.synth.tone(0, 0.06, Synth::midiHz(first), 0.4, Wave::Square, {0.001, 0.05, 0.5, 0.02});
    out.synth.tone(0.06, 0.25, Synth::midiHz(second), 0.4, Wave::Square, {0.001, 0.12, 0.2, 0.1});
    return out;
}

SynthesisedSound gem(bool win)
{
    SynthesisedSound out{Synth(), 0.7};
    // The same three notes rise for a win and fall for a use. They start 0.05 s apart but are held
    // for 0.3 s, so they blend into a chord.
    const std::vector<double> notes =
        win ? std::vector<double>{88, 95, 100} : std::vector<double>{100, 95, 88};
    for (std::size_t i = 0; i < notes.size(); ++i)
        out.synth.tone(i * 0.05, 0.3, Synth::midiHz(notes[i]), 0.3, Wave::Bell, {0.001, 0.3, 0.0, 0.2});
    return out;
}

// Little hooves on grass: soft thuds in a gallop rhythm.
SynthesisedSound run(double pitch, double pace)
{
    SynthesisedSound out{Synth(), 0.55};
    // Start times of the four steps within one round, in seconds before scaling: two pairs of
    // quick steps with a longer gap between them.
    const double beats[] = {0, 0.12, 0.3, 0.42};
    for (int round = 0; round < 3; ++round)
        for (double b : beats) {
            // `pace` scales the start times and not the length of each thud, so a smaller value
            // means a faster gallop. At 0.8 the first round starts its thuds at 0, 0.096, 0.24 and
            // 0.336 s, and the next round begins at 0.48 s.
            const double at = (round * 0.6 + b) * pace;
            out.synth.tone(at, 0.03, pitch, 0.4, Wave::Sine, {0.001, 0.02, 0.0, 0.03}, pitch * 0.6);
            out.synth.noise(at, 0.02, 0.15, {0.001, 0.01, 0.0, 0.02}, 900, 600);
        }
    return out;
}

SynthesisedSound whoosh(double duration, double from, double to, double peak)
{
    SynthesisedSound out{Synth(), peak};
    // The envelope is given as parts of the duration, so short and long versions swell alike. The
    // release adds 0.4 of it: 0.45 s sounds for 0.63 s. The band reaches `to` at the end of that
    // release, because noise() sweeps over the whole sound.
    out.synth.noise(0, duration, 0.6, {duration * 0.4, duration * 0.3, 0.5, duration * 0.4}, from, to);
    return out;
}

SynthesisedSound countdown()
{
    SynthesisedSound out{Synth(), 0.7};
    // Three equal beeps start at 0, 1 and 2 s. The longer one at 3 s is an octave higher, 1320 Hz
    // against 660. Whoever plays the sound against a visible count depends on these whole seconds.
    for (int i = 0; i < 3; ++i)
        out.synth.tone(i * 1.0, 0.18, 660, 0.4, Wave::Square, {0.002, 0.1, 0.6, 0.05});
    out.synth.tone(3.0, 0.5, 1320, 0.45, Wave::Square, {0.002, 0.2, 0.6, 0.15});
    return out;
}

SynthesisedSound attack()
{
    SynthesisedSound out{Synth(), 0.8};
    kick(out.synth, 0, 0.7);
    out.synth.noise(0.0, 0.08, 0.4, {0.001, 0.05, 0.0, 0.08}, 2500, 600);
    // Drops an octave, from 220 to 110 Hz, and starts 20 ms after the kick so that the kick's
    // onset stays distinct.
    out.synth.tone(0.02, 0.1, 220, 0.25, Wave::Saw, {0.002, 0.06, 0.0, 0.05}, 110);
    return out;
}

SynthesisedSound defense()
{
    SynthesisedSound out{Synth(), 0.7};
    // The two frequencies stand at about 1 to 1.41, which is no simple ratio, so together they
    // sound like struck metal and not like a chord.
    out.synth.tone(0, 0.4, 520, 0.4, Wave::Bell, {0.001, 0.3, 0.0, 0.3});
    out.synth.tone(0, 0.4, 733, 0.25, Wave::Bell, {0.001, 0.25, 0.0, 0.25});
    out.synth.noise(0, 0.02, 0.3, {0.0005, 0.01, 0.0, 0.02}, 5000, 4000);
    return out;
}

SynthesisedSound agility()
{
    SynthesisedSound out{Synth(), 0.65};
    const double notes[] = {76, 83, 79, 86, 81, 88};
    // The bound has to match the number of notes above. Each is held for 0.04 s of its 0.045 s
    // step, so the run stays crisp.
    for (int i = 0; i < 6; ++i)
        out.synth.tone(i * 0.045, 0.04, Synth::midiHz(notes[i]), 0.35, Wave::Triangle, kBlip);
    out.synth.noise(0, 0.25, 0.2, {0.05, 0.1, 0.4, 0.1}, 2000, 6000);
    return out;
}

SynthesisedSound boost()
{
    SynthesisedSound out{Synth(), 0.75};
    // Climbs two octaves, from 300 to 1200 Hz. The four bell notes begin at 0.3 s, before the
    // climb ends at 0.35 s, so no gap opens between them.
    out.synth.tone(0, 0.35, 300, 0.35, Wave::Saw, {0.02, 0.2, 0.6, 0.1}, 1200);
    out.synth.noise(0, 0.35, 0.25, {0.05, 0.2, 0.5, 0.1}, 800, 5000);
    for (int i = 0; i < 4; ++i)
        out.synth.tone(0.3 + i * 0.05, 0.15, Synth::midiHz(91 + i * 2), 0.2, Wave::Bell,
                       {0.001, 0.1, 0.0, 0.1});
    return out;
}

SynthesisedSound whistle()
{
    SynthesisedSound out{Synth(), 0.55};
    // The 0 for the glide keeps the pitch steady and is there to reach the arguments after it. A
    // vibrato of 3 percent at 28 Hz swings the pitch by 66 Hz either way, fast enough to be heard
    // as a trill.
    out.synth.tone(0, 0.15, 2200, 0.4, Wave::Sine, {0.01, 0.05, 0.8, 0.03}, 0, 0.03, 28);
    out.synth.tone(0.2, 0.35, 2200, 0.4, Wave::Sine, {0.01, 0.05, 0.8, 0.08}, 0, 0.03, 28);
    return out;
}

SynthesisedSound shutter()
{
    SynthesisedSound out{Synth(), 0.65};
    out.synth.noise(0, 0.015, 0.6, {0.0005, 0.01, 0.0, 0.015}, 3500, 2500);
    out.synth.noise(0.09, 0.02, 0.5, {0.0005, 0.012, 0.0, 0.02}, 2500, 1800);
    out.synth.tone(0.09, 0.015, 900, 0.2, Wave::Sine, {0.0005, 0.01, 0.0, 0.01});
    return out;
}

SynthesisedSound unavailable()
{
    SynthesisedSound out{Synth(), 0.6};
    out.synth.tone(0, 0.09, 220, 0.35, Wave::Square, {0.003, 0.05, 0.6, 0.03});
    // Starts 10 ms after the first note has faded out at 0.12 s, so the two are heard as separate,
    // falling buzzes.
    out.synth.tone(0.13, 0.14, 175, 0.35, Wave::Square, {0.003, 0.05, 0.6, 0.05});
    return out;
}

SynthesisedSound boing()
{
    SynthesisedSound out{Synth(), 0.65};
    // The vibrato is applied on top of the glide from 180 to 520 Hz. At 14 Hz it makes about three
    // swings in 0.22 s, which gives the wobble.
    out.synth.tone(0, 0.22, 180, 0.45, Wave::Triangle, {0.002, 0.1, 0.5, 0.08}, 520, 0.05, 14);
    return out;
}

using Recipe = std::function<SynthesisedSound()>;

const std::map<std::string, Recipe>& recipes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The table holds functions, and a sound is not computed until its entry is called. A
    // key must match the declared id letter for letter, or make() falls back to its blip.
    static const std::map<std::string, Recipe> table = {
        {"musicMenu", musicMenu},
        {"musicRaceWorld0-0", musicRace0},
        {"musicRaceWorld0-1", musicRace1},
        {"jingleDefeat", jingleDefeat},
        {"jingleVictory", jingleVictory},
        {"sndUnavailable", unavailable},
        {"sndEquipBack", [] { return equip(Synth::midiHz(79)); }},
        {"sndEquipHead", [] { return equip(Synth::midiHz(84)); }},
        {"sndEquipFoot", [] { return equip(Synth::midiHz(72)); }},
        {"sndEquipBody", [] { return equip(Synth::midiHz(76)); }},
        {"sndPress", [] { return click(1800, 0.5); }},
        {"sndRunSheep", [] { return run(110, 1.0); }},
        {"sndRunLamb", [] { return run(170, 0.8); }},
        {"sndJumpSheep", boing},
        {"sndLevelUp",
         [] {
             return arpeggio({72, 76, 79, 84, 88, 91, 96}, 0.07, 0.25, Wave::Square, 0.75);
         }},
        {"sndPicture", shutter},
        {"sndHardUse", [] { return gem(false); }},
        {"sndHardWin", [] { return gem(true); }},
        {"sndSoftUse", [] { return coin(88, 83, 0.6); }},
        {"sndSoftWin", [] { return coin(83, 88, 0.65); }},
        {"sndPopupClose", [] { return pop(900, 350, 0.55); }},
        {"sndPopupOpen", [] { return pop(350, 900, 0.55); }},
        {"sndRaceCountdownFull", countdown},
        {"sndRoundVictory",
         [] {
             return arpeggio({72, 76, 79, 84}, 0.08, 0.18, Wave::Square, 0.7);
         }},
        {"sndRoundDefeat",
         [] {
             return arpeggio({69, 65, 62}, 0.12, 0.2, Wave::Triangle, 0.6);
         }},
        {"sndRoundAgility", agility},
        {"sndRoundAttack", attack},
        {"sndRoundDefense", defense},
        {"sndRoundSpeed", [] { return whoosh(0.45, 400, 4000, 0.7); }},
        {"sndRoundSpeed0", [] { return whoosh(0.3, 500, 3000, 0.65); }},
        {"sndRoundSpeed1", [] { return whoosh(0.6, 300, 6000, 0.75); }},
        {"sndSponsorBoost", boost},
        {"sndRoundStart", whistle},
        {"sndRaceSelect1",
         [] {
             return arpeggio({79, 84}, 0.06, 0.06, Wave::Triangle, 0.55, kBlip);
         }},
        {"sndRaceSelect2",
         [] {
             return arpeggio({84, 91}, 0.06, 0.08, Wave::Triangle, 0.6, kBlip);
         }},
        {"sndLoseTicket",
         [] {
             return arpeggio({79, 72}, 0.08, 0.08, Wave::Square, 0.55, kBlip);
         }},
        {"sndWinTicket",
         [] {
             return arpeggio({72, 79}, 0.08, 0.08, Wave::Square, 0.6, kBlip);
         }},
        {"sndFullTicket",
         [] {
             return arpeggio({84, 88, 91}, 0.1, 0.3, Wave::Bell, 0.65);
         }},
        {"sndCombo",
         [] {
             return arpeggio({72, 76, 79, 84, 79, 84, 88}, 0.045, 0.06, Wave::Square, 0.7, kBlip);
         }},
    };
    return table;
}

} // namespace

std::vector<SoundDeclaration> SoundRecipes::defaultSounds()
{
    std::vector<SoundDeclaration> sounds;
    // These ids repeat the keys of the recipe table, 3 here and 36 below. A new shipped sound
    // needs an entry in both places, and the usage text of the tool states the total.
    for (const char* id : {"musicMenu", "musicRaceWorld0-0", "musicRaceWorld0-1"})
        sounds.push_back({id, "sounds_music.lib"});
    for (const char* id :
         {"jingleDefeat",    "jingleVictory",  "sndUnavailable",  "sndEquipBack",    "sndEquipHead",
          "sndEquipFoot",    "sndEquipBody",   "sndPress",        "sndRunSheep",     "sndRunLamb",
          "sndJumpSheep",    "sndLevelUp",     "sndPicture",      "sndHardUse",      "sndHardWin",
          "sndSoftUse",      "sndSoftWin",     "sndPopupClose",   "sndPopupOpen",    "sndRaceCountdownFull",
          "sndRoundVictory", "sndRoundDefeat", "sndRoundAgility", "sndRoundAttack",  "sndRoundDefense",
          "sndRoundSpeed",   "sndRoundSpeed0", "sndRoundSpeed1",  "sndSponsorBoost", "sndRoundStart",
          "sndRaceSelect1",  "sndRaceSelect2", "sndLoseTicket",   "sndWinTicket",    "sndFullTicket",
          "sndCombo"})
        sounds.push_back({id, "sounds_FX.lib"});
    return sounds;
}

bool SoundRecipes::has(const std::string& id)
{
    // Lets a caller tell a real recipe from the fallback, which make() does not report.
    return recipes().contains(id);
}

SynthesisedSound SoundRecipes::make(const std::string& id)
{
    // Renders the sound anew on each call. The result is the same each time, since a new Synth
    // starts its noise from a fixed state.
    auto it = recipes().find(id);
    if (it != recipes().end())
        return it->second();
    return arpeggio({76, 81}, 0.05, 0.05, Wave::Triangle, 0.5, kBlip);
}

} // namespace soundsynth
