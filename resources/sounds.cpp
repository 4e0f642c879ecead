// Every sound effect and the two music tracks, synthesized.
#include <array>
#include <cmath>

#include "resources/Registry.h"
#include "resources/Synth.h"

namespace res {

namespace {

using namespace synth;
using Samples = std::vector<float>;

// Steps elsewhere in this file count semitones from this pitch, so changing it transposes the
// melodic sounds and both music tracks together. Effects with literal frequencies stay where they
// are.
constexpr double kSa = 293.66;  // the tonic of every melodic sound (D4)

// A run of bell-like notes: the shimmer of the sparkle family. Each sparkle differs in its
// steps, spacing and brightness, so the player hears variety.
struct Shimmer {
    // This is the pitch of step 0, already raised by the caller: pitch(kSa, 12) starts the run an
    // octave above the tonic, near 587 Hz.
    double tonicHz;            // lowest note
    // Any negative entry is skipped, so a run cannot dip below tonicHz. Melodies in Note differ:
    // there a negative step is a real, lower note.
    std::array<int, 6> steps;  // semitones above the tonic, -1 = no note
    double gapSec;             // time between notes
    double ringSec;            // how long each note rings
    int harmonics;             // brightness
};

Samples shimmer(const Shimmer& s) {
    // Six slots are counted even when some are silent, so the length depends only on spacing and
    // ring. For sparkleA it is 0.06 * 6 + 0.5 = 0.86 s, and the last slot starts at 0.30 s, which
    // leaves room for its full ring.
    double total = s.gapSec * 6 + s.ringSec;
    Mix m(total, false);
    for (int i = 0; i < 6; ++i) {
        // A rest still uses up its slot, because start times come from i and not from the number
        // of notes played.
        if (s.steps[i] < 0) continue;
        double f = pitch(s.tonicHz, s.steps[i]);
        // Designated initializers must follow the declaration order of the fields in C++, and
        // fields left out take their default values. Keep that order when adding a parameter to a
        // call.
        tone(m, i * s.gapSec,
             {.freq = f,
              .durSec = s.ringSec,
              .attackSec = 0.003,
              .decayPerSec = 7,
              .gain = 0.35,
              .harmonics = s.harmonics});
        // A quieter partial just off the octave: for f = 587 Hz it lies about 6 Hz above 2f, which
        // keeps the note from sounding like a plain organ tone. It is shorter and decays faster,
        // so the attack is bright and the tail mellow.
        tone(m, i * s.gapSec, {.freq = f * 2.01, .durSec = s.ringSec * 0.6, .decayPerSec = 12, .gain = 0.12});
    }
    // One band of high noise lies under the whole run instead of one burst per note, and it stops
    // at 60% of the length so that the last notes ring out alone. The seed is a constant, as in
    // the other effects: random seeds would give new bytes on each run and defeat writeIfChanged.
    noiseBurst(m, 0,
               {.durSec = total * 0.6,
                .attackSec = 0.05,
                .decayPerSec = 4,
                .gain = 0.05,
                .lowpassHz = 12000,
                .highpassHz = 6000,
                .seed = 11});
    return m.finish(0.7);
}

// The sparkle variants differ only in data. Arguments are tonic, steps, gap, ring and harmonics; a
// new variant must keep gap * 6 + ring inside the range declared for it in kSounds.
void sparkleA(Samples& o) { o = shimmer({pitch(kSa, 12), {0, 4, 7, 12, -1, -1}, 0.06, 0.5, 2}); }
void sparkle68(Samples& o) { o = shimmer({pitch(kSa, 19), {0, 5, 9, 12, 17, -1}, 0.05, 0.45, 1}); }
// The steps are listed from high to low, so this one falls where most of its siblings rise.
void sparkle72(Samples& o) { o = shimmer({pitch(kSa, 14), {12, 9, 5, 0, -1, -1}, 0.07, 0.5, 2}); }
void sparkle73(Samples& o) { o = shimmer({pitch(kSa, 12), {0, 7, 12, 16, 19, 24}, 0.07, 0.8, 2}); }
void sparkle77(Samples& o) { o = shimmer({pitch(kSa, 17), {0, 2, 4, 7, 9, -1}, 0.045, 0.4, 1}); }
// The longest gap and three harmonics give 0.09 * 6 + 1.0 = 1.54 s, which is why its declared
// range reaches further than that of the short sparkles.
void sparkle86(Samples& o) { o = shimmer({pitch(kSa, 7), {0, 4, 7, 11, 14, 19}, 0.09, 1.0, 3}); }
void sparkle93(Samples& o) { o = shimmer({pitch(kSa, 12), {0, 4, 7, 12, 16, 24}, 0.1, 1.1, 2}); }
void sparkle95(Samples& o) { o = shimmer({pitch(kSa, 5), {24, 19, 16, 12, 7, 0}, 0.08, 0.9, 2}); }
// Three notes and three rests: the run is over after 0.10 s of starts, yet the length is still
// 0.05 * 6 + 0.35 = 0.65 s.
void sparkle105(Samples& o) { o = shimmer({pitch(kSa, 24), {0, 7, 12, -1, -1, -1}, 0.05, 0.35, 1}); }

// The pitch drops from 880 to 700 Hz under a steep decay, which reads as a knock and not as a
// note; the 20 ms noise burst supplies the contact.
void tapItem(Samples& o) {  // a soft wooden tock
    Mix m(0.14, false);
    tone(m, 0,
         {.freq = 880,
          .freqEnd = 700,
          .durSec = 0.14,
          .attackSec = 0.001,
          .decayPerSec = 35,
          .gain = 0.6,
          .harmonics = 2});
    noiseBurst(m, 0,
               {.durSec = 0.02, .decayPerSec = 200, .gain = 0.3, .lowpassHz = 5000, .highpassHz = 800, .seed = 3});
    o = m.finish(0.7);
}

void buttonUp(Samples& o) {  // a bubbly pop that rises
    Mix m(0.18, false);
    tone(m, 0, {.freq = 420, .freqEnd = 1100, .durSec = 0.12, .attackSec = 0.002, .decayPerSec = 18, .gain = 0.6});
    // The second, higher tone enters while the first is still gliding up and ends at 0.05 + 0.13 =
    // 0.18 s, exactly the length of the mix.
    tone(m, 0.05, {.freq = 1320, .durSec = 0.13, .attackSec = 0.002, .decayPerSec = 25, .gain = 0.25});
    o = m.finish(0.7);
}

// The tone lasts 0.06 s of a 0.09 s mix, so the click ends in a short silence and not on a cut
// edge.
void commonTap(Samples& o) {  // a short dry click
    Mix m(0.09, false);
    tone(m, 0, {.freq = 1500, .freqEnd = 1100, .durSec = 0.06, .attackSec = 0.0005, .decayPerSec = 60, .gain = 0.5});
    noiseBurst(m, 0,
               {.durSec = 0.03, .decayPerSec = 150, .gain = 0.4, .lowpassHz = 9000, .highpassHz = 2000, .seed = 5});
    o = m.finish(0.6);
}

// The notes are five semitones apart, steps 21 and 26, and overlap by 10 ms so no gap is heard
// between them. The second runs from 0.07 s for 0.43 s and fills the 0.5 s mix.
void coin(Samples& o) {  // the classic two-note coin
    Mix m(0.5, false);
    tone(m, 0,
         {.freq = pitch(kSa, 21), .durSec = 0.08, .attackSec = 0.001, .decayPerSec = 3, .gain = 0.35, .harmonics = 5});
    tone(m, 0.07,
         {.freq = pitch(kSa, 26), .durSec = 0.43, .attackSec = 0.001, .decayPerSec = 7, .gain = 0.35, .harmonics = 5});
    o = m.finish(0.65);
}

void camera(Samples& o) {  // shutter: a click, the curtain, a second click
    Mix m(0.35, false);
    noiseBurst(m, 0,
               {.durSec = 0.03, .decayPerSec = 150, .gain = 0.8, .lowpassHz = 7000, .highpassHz = 1200, .seed = 21});
    // The curtain runs from 0.02 to 0.14 s and so ends just before the second click at 0.15 s. Its
    // lowpass opens from 3000 to 9000 Hz to suggest movement.
    noiseBurst(m, 0.02,
               {.durSec = 0.12,
                .attackSec = 0.01,
                .decayPerSec = 25,
                .gain = 0.3,
                .lowpassHz = 3000,
                .lowpassEndHz = 9000,
                .highpassHz = 600,
                .seed = 22});
    noiseBurst(m, 0.15,
               {.durSec = 0.05, .decayPerSec = 110, .gain = 0.7, .lowpassHz = 6000, .highpassHz = 900, .seed = 23});
    // A low thump under the second click gives it body and sets it apart from the first.
    tone(m, 0.15, {.freq = 190, .durSec = 0.08, .decayPerSec = 60, .gain = 0.3});
    o = m.finish(0.75);
}

void cheer(Samples& o) {  // a small crowd: band-passed voices swelling and whistles
    Mix m(2.2, false);
    // Ten voices from 260 to 755 Hz enter 50 ms apart. Each duration shrinks by the same 50 ms, so
    // they all stop together at 1.9 s. The vibrato rate differs per voice; equal rates would make
    // the crowd wobble as one.
    for (int v = 0; v < 10; ++v) {
        double f = 260 + 55 * v;
        tone(m, 0.05 * v,
             {.freq = f,
              .freqEnd = f * 1.18,
              .durSec = 1.9 - 0.05 * v,
              .attackSec = 0.25,
              .decayPerSec = 1.2,
              .gain = 0.07,
              .harmonics = 6,
              .vibratoHz = 5.5 + 0.3 * v,
              .vibratoDepth = 0.03});
    }
    noiseBurst(m, 0,
               {.durSec = 2.1,
                .attackSec = 0.3,
                .decayPerSec = 1.1,
                .gain = 0.35,
                .lowpassHz = 3500,
                .highpassHz = 500,
                .seed = 31});
    tone(m, 0.4, {.freq = 1800, .freqEnd = 2600, .durSec = 0.35, .attackSec = 0.03, .decayPerSec = 3, .gain = 0.12});
    tone(m, 0.9, {.freq = 2100, .freqEnd = 2900, .durSec = 0.3, .attackSec = 0.03, .decayPerSec = 3, .gain = 0.1});
    // The c % 3 term shifts the claps by 0, 20 or 40 ms so they do not sound mechanical:
    // neighbours are 150 ms apart, or 90 ms where the cycle restarts. The last one starts at 0.15
    // + 1.69 + 0.02 = 1.86 s, inside the 2.2 s mix.
    for (int c = 0; c < 14; ++c) {  // hand claps
        // Each clap gets its own seed, 40 to 53; with a shared one the same burst would be
        // repeated.
        noiseBurst(
            m, 0.15 + c * 0.13 + (c % 3) * 0.02,
            {.durSec = 0.05, .decayPerSec = 90, .gain = 0.25, .lowpassHz = 4500, .highpassHz = 900, .seed = 40u + c});
    }
    o = m.finish(0.75);
}

void countDown(Samples& o) {  // tick-tock, one second, loops seamlessly
    // The ticks stand at 0 and 0.5 s, so the first tick of the next pass follows after the same
    // half second. Changing the length without moving the second tick would make the rhythm limp.
    Mix m(1.0, true);
    tone(m, 0, {.freq = 1600, .durSec = 0.06, .attackSec = 0.0005, .decayPerSec = 70, .gain = 0.5, .harmonics = 2});
    tone(m, 0.5, {.freq = 1200, .durSec = 0.06, .attackSec = 0.0005, .decayPerSec = 70, .gain = 0.45, .harmonics = 2});
    o = m.finish(0.6);
}

void fanfare(Samples& o) {  // rising major arpeggio and a held chord
    Mix m(1.4, false);
    const int steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) {
        // Each note starts 0.11 s later and lasts 0.11 s less, so all four end together at 1.4 s
        // and the arpeggio builds up into the held chord.
        tone(m, i * 0.11,
             {.freq = pitch(kSa, steps[i]),
              .durSec = 1.4 - i * 0.11,
              .attackSec = 0.01,
              .decayPerSec = 2.2,
              .gain = 0.28,
              .harmonics = 4,
              .vibratoHz = 5,
              .vibratoDepth = 0.004});
    }
    o = m.finish(0.7);
}

// The noise rises until 0.45 s while the chimes enter at 0.35 and 0.42 s, so the whoosh runs into
// them. Both chimes end at 0.9 s, the end of the mix, and lie a fifth apart (steps 24 and 31).
void chooseRoom(Samples& o) {  // a bright whoosh ending on a chime
    Mix m(0.9, false);
    noiseBurst(m, 0,
               {.durSec = 0.45,
                .attackSec = 0.2,
                .decayPerSec = 6,
                .gain = 0.35,
                .lowpassHz = 800,
                .lowpassEndHz = 9000,
                .highpassHz = 300,
                .seed = 51});
    tone(m, 0.35, {.freq = pitch(kSa, 24), .durSec = 0.55, .decayPerSec = 6, .gain = 0.3, .harmonics = 2});
    tone(m, 0.42, {.freq = pitch(kSa, 31), .durSec = 0.48, .decayPerSec = 7, .gain = 0.2});
    o = m.finish(0.7);
}

void houseChange(Samples& o) {  // a magic sweep upwards with glitter
    Mix m(1.0, false);
    tone(m, 0,
         {.freq = 300,
          .freqEnd = 1200,
          .durSec = 0.7,
          .attackSec = 0.05,
          .decayPerSec = 3,
          .gain = 0.3,
          .harmonics = 3,
          .vibratoHz = 9,
          .vibratoDepth = 0.01});
    noiseBurst(m, 0,
               {.durSec = 0.8,
                .attackSec = 0.3,
                .decayPerSec = 4,
                .gain = 0.2,
                .lowpassHz = 2000,
                .lowpassEndHz = 12000,
                .highpassHz = 1500,
                .seed = 61});
    // The glints climb in equal steps of three semitones (24, 27, 30, 33, 36), which belong to no
    // major or minor key and leave the sweep without a resolution.
    for (int i = 0; i < 5; ++i) {
        tone(m, 0.45 + i * 0.07, {.freq = pitch(kSa, 24 + i * 3), .durSec = 0.35, .decayPerSec = 10, .gain = 0.12});
    }
    o = m.finish(0.7);
}

// The sound table cannot hold this function directly because of its extra parameters; intoFryer
// wraps it with fixed values. The length sets both the mix and the noise, so the hiss fills the
// sound.
void sizzle(Samples& o, double sec, double crackle, uint32_t seed) {
    Mix m(sec, false);
    noiseBurst(m, 0,
               {.durSec = sec,
                .attackSec = 0.05,
                .decayPerSec = 1.2,
                .gain = 0.35,
                .lowpassHz = 9000,
                .highpassHz = 2500,
                .crackle = crackle,
                .seed = seed});
    o = m.finish(0.6);
}

// The noise lowpass falls from 6000 to 2500 Hz, so the hiss darkens as it decays, over a low tone
// that sinks from 140 to 90 Hz.
void foodBurn(Samples& o) {  // a hiss that flares up, crackling
    Mix m(1.5, false);
    noiseBurst(m, 0,
               {.durSec = 1.5,
                .attackSec = 0.02,
                .decayPerSec = 1.8,
                .gain = 0.5,
                .lowpassHz = 6000,
                .lowpassEndHz = 2500,
                .highpassHz = 700,
                .crackle = 0.6,
                .seed = 71});
    tone(m, 0, {.freq = 140, .freqEnd = 90, .durSec = 0.6, .attackSec = 0.02, .decayPerSec = 4, .gain = 0.2});
    o = m.finish(0.7);
}

// The blips run from 0.05 to 0.19 s and from 0.30 to 0.44 s. The silence between them is what
// makes them read as two warnings and not one; the sizzle carries on to the end.
void foodRed(Samples& o) {  // frying turns dangerous: sizzle and two warning blips
    Mix m(1.6, false);
    noiseBurst(m, 0,
               {.durSec = 1.6,
                .attackSec = 0.1,
                .decayPerSec = 0.8,
                .gain = 0.3,
                .lowpassHz = 9000,
                .highpassHz = 3000,
                .crackle = 0.35,
                .seed = 81});
    tone(m, 0.05, {.freq = 990, .durSec = 0.14, .decayPerSec = 8, .gain = 0.35, .harmonics = 3});
    tone(m, 0.3, {.freq = 990, .durSec = 0.14, .decayPerSec = 8, .gain = 0.35, .harmonics = 3});
    o = m.finish(0.65);
}

void levelFail(Samples& o) {  // three sagging notes and a sigh
    Mix m(1.7, false);
    const double starts[] = {0, 0.35, 0.7};
    const int steps[] = {7, 6, 5};
    // Notes of 0.33 s start every 0.35 s, which leaves 20 ms of air between them. Steps 7, 6, 5
    // are counted from half the tonic, so the phrase sits an octave below the cheerful sounds.
    for (int i = 0; i < 3; ++i) {
        tone(m, starts[i],
             {.freq = pitch(kSa / 2, steps[i]),
              .durSec = 0.33,
              .attackSec = 0.02,
              .decayPerSec = 2,
              .gain = 0.4,
              .harmonics = 5});
    }
    // Continues the descent at step 4 and slides to step 2; it starts at 1.05 s, where a fourth
    // note would fall, and ends with the mix at 1.7 s.
    tone(m, 1.05,
         {.freq = pitch(kSa / 2, 4),
          .freqEnd = pitch(kSa / 2, 2),
          .durSec = 0.65,
          .attackSec = 0.02,
          .decayPerSec = 1.5,
          .gain = 0.4,
          .harmonics = 5,
          .vibratoHz = 6,
          .vibratoDepth = 0.012});
    o = m.finish(0.7);
}

void star(Samples& o) {  // a bright bell
    Mix m(0.7, false);
    tone(m, 0,
         {.freq = pitch(kSa, 24), .durSec = 0.7, .attackSec = 0.002, .decayPerSec = 5, .gain = 0.4, .harmonics = 2});
    // 2.76 is deliberately not a whole multiple, so this partial falls outside the harmonic series
    // and gives the strike its metallic edge. It decays faster than the main tone.
    tone(m, 0, {.freq = pitch(kSa, 24) * 2.76, .durSec = 0.4, .decayPerSec = 9, .gain = 0.12});
    tone(m, 0.06, {.freq = pitch(kSa, 31), .durSec = 0.6, .decayPerSec = 6, .gain = 0.2});
    o = m.finish(0.7);
}

// The rising glide from 240 to 620 Hz makes the plop; the noise enters 20 ms later so that it does
// not blur the attack.
void bowlAdd(Samples& o) {  // a soft plop into a bowl
    Mix m(0.4, false);
    tone(m, 0, {.freq = 240, .freqEnd = 620, .durSec = 0.12, .attackSec = 0.002, .decayPerSec = 22, .gain = 0.6});
    noiseBurst(m, 0.02,
               {.durSec = 0.25, .decayPerSec = 14, .gain = 0.15, .lowpassHz = 2500, .highpassHz = 300, .seed = 91});
    o = m.finish(0.65);
}

void binThrow(Samples& o) {  // a whoosh and a tin thud
    Mix m(0.7, false);
    noiseBurst(m, 0,
               {.durSec = 0.3,
                .attackSec = 0.12,
                .decayPerSec = 8,
                .gain = 0.35,
                .lowpassHz = 1200,
                .lowpassEndHz = 5000,
                .highpassHz = 300,
                .seed = 101});
    // The thud, the tin ring and the impact noise share the start time 0.3 s, where the whoosh
    // ends. Move them together, along with the whoosh duration, or the throw and the landing come
    // apart.
    tone(m, 0.3, {.freq = 110, .freqEnd = 70, .durSec = 0.3, .attackSec = 0.001, .decayPerSec = 14, .gain = 0.55});
    tone(m, 0.3, {.freq = 723, .durSec = 0.35, .attackSec = 0.001, .decayPerSec = 12, .gain = 0.12, .harmonics = 3});
    noiseBurst(m, 0.3,
               {.durSec = 0.06, .decayPerSec = 80, .gain = 0.4, .lowpassHz = 4000, .highpassHz = 300, .seed = 102});
    o = m.finish(0.7);
}

void lidClose(Samples& o) {  // a metal lid set down
    Mix m(0.35, false);
    tone(m, 0, {.freq = 180, .freqEnd = 140, .durSec = 0.2, .attackSec = 0.001, .decayPerSec = 25, .gain = 0.5});
    // This ring and the next are not whole multiples of each other, so they are heard as metal and
    // not as a chord. The higher one is quieter and dies sooner.
    tone(m, 0, {.freq = 1870, .durSec = 0.3, .attackSec = 0.001, .decayPerSec = 14, .gain = 0.1});
    tone(m, 0, {.freq = 2630, .durSec = 0.25, .attackSec = 0.001, .decayPerSec = 18, .gain = 0.07});
    noiseBurst(m, 0,
               {.durSec = 0.04, .decayPerSec = 100, .gain = 0.4, .lowpassHz = 5000, .highpassHz = 400, .seed = 111});
    o = m.finish(0.65);
}

// The mix is 1.2 s long, inside the declared 0.8 to 2.0 s, with a higher crackle value than the
// burning and frying sounds use.
void intoFryer(Samples& o) { sizzle(o, 1.2, 0.9, 121); }

void popupClose(Samples& o) {  // a swoosh and a pop
    Mix m(0.4, false);
    noiseBurst(m, 0,
               {.durSec = 0.22,
                .attackSec = 0.08,
                .decayPerSec = 10,
                .gain = 0.3,
                .lowpassHz = 1500,
                .lowpassEndHz = 7000,
                .highpassHz = 400,
                .seed = 131});
    // The pop enters at 0.18 s, while the swoosh still has 40 ms to run, so the two join into one
    // gesture.
    tone(m, 0.18, {.freq = 500, .freqEnd = 1000, .durSec = 0.12, .attackSec = 0.001, .decayPerSec = 25, .gain = 0.5});
    o = m.finish(0.65);
}

// ---- Music: drone, plucked melody and tabla, seamless loops ----

struct Note {
    // Positions are in beats, so a tune keeps its shape when bpm changes. Fractions are allowed:
    // 3.5 falls on the half beat.
    double beat;   // when, in beats from the loop start
    // May be negative for notes below the tonic, as with -3 and -5 in both tunes.
    int step;      // semitones above the tonic
    double beats;  // how long it rings
};

struct Track {
    double bpm;          // tempo
    // Together with bpm this fixes the length: 40 beats at 100 bpm and 48 beats at 120 bpm both
    // give 24 s, inside the declared 20 to 30 s.
    int beats;           // loop length in beats
    const Note* melody;  // the tune
    int melodyCount;
    // The pattern repeats over the loop and must hold at least one character, since music takes an
    // index modulo its length. Any character other than D, N, G and the dot is played as T.
    const char* rhythm;  // one stroke per half beat: D dha, N na, G ge, T ti, . rest
    double tablaGain;    // how present the drums are
};

void drone(Mix& m, double lengthSec, double beatSec) {
    // Continuous Sa and Pa, tuned to whole cycles of the loop so it joins without a step.
    const double parts[][2] = {{kSa / 2, 0.10}, {kSa * 0.75, 0.05}, {kSa, 0.05}, {kSa * 1.5, 0.02}};
    for (const auto& p : parts) {
        // Rounds to a whole number of cycles per loop. For 146.83 Hz over 24 s that is 3523.92
        // cycles, rounded to 3524, or 146.833 Hz. The shift is at most half a cycle per loop,
        // about 0.02 Hz, far too small to hear, yet without it the wave would jump at the seam.
        double f = std::round(p[0] * lengthSec) / lengthSec;
        long n = Mix::at(lengthSec);
        for (long i = 0; i < n; ++i) {
            double t = i / kRate;
            // The swell moves between 0.6 and 1.0 and completes exactly four cycles per loop, so
            // the loudness also matches at the seam. Use whole numbers only in place of 4.
            double swell = 0.8 + 0.2 * std::sin(6.283185307179586 * t / lengthSec * 4);
            m.add(i,
                  p[1] * swell * (std::sin(6.283185307179586 * f * t) + 0.3 * std::sin(2 * 6.283185307179586 * f * t)));
        }
    }
    // Tanpura plucks: Pa, Sa, Sa, low Sa, one a beat.
    const double cycle[] = {kSa * 0.75, kSa, kSa, kSa / 2};
    // Rounded, not truncated, because the division may land just under a whole number and would
    // then lose the last beat.
    int beats = static_cast<int>(std::lround(lengthSec / beatSec));
    // Each string rings for four beats, until the same string comes round again. Loop lengths that
    // are a multiple of four, such as 40 and 48, let the cycle continue evenly across the seam.
    for (int b = 0; b < beats; ++b) pluck(m, b * beatSec, cycle[b % 4], beatSec * 4, 0.12, 0.35, 200u + b);
}

// Layers drone, melody and drums into one mix. The melody pointer and its count must agree, as the
// loop has no other bound.
Samples music(const Track& t) {
    double beatSec = 60.0 / t.bpm;
    double lengthSec = beatSec * t.beats;
    Mix m(lengthSec, true);
    drone(m, lengthSec, beatSec);
    for (int i = 0; i < t.melodyCount; ++i) {
        const Note& n = t.melody[i];
        // The extra 0.6 s lets each note overlap the next as on a real string. The seeds start at
        // 200, 300 and 400 for drone, melody and drums, so the layers do not share noise as long
        // as a tune has fewer than 100 notes.
        pluck(m, n.beat * beatSec, pitch(kSa, n.step), n.beats * beatSec + 0.6, 0.45, 0.7, 300u + i);
    }
    int strokes = 0;
    for (const char* c = t.rhythm; *c; ++c) ++strokes;
    // Counts half beats. Sixteen strokes fit 80 half beats five times and 96 six times, so the
    // pattern ends with the loop; another length would break off part way through. At 120 bpm, h =
    // 5 falls at 5 * 0.5 / 2 = 1.25 s.
    for (int h = 0; h < t.beats * 2; ++h) {
        char c = t.rhythm[h % strokes];
        Stroke s = c == 'D' ? Stroke::Dha : c == 'N' ? Stroke::Na : c == 'G' ? Stroke::Ge : Stroke::Ti;
        // The dot also maps to a stroke above, so this test is what keeps rests silent.
        if (c != '.') tabla(m, h * beatSec / 2, s, t.tablaGain, 400u + h);
    }
    return m.finish(0.8);
}

// A gentle tune in a major-pentatonic mode with the flat seventh of the evening ragas.
constexpr Note kMainTune[] = {
    {0, 0, 1},    {1, 2, 1},      {2, 4, 1.5},  {3.5, 7, 0.5},  {4, 9, 2},   {6, 7, 1},   {7, 4, 1},
    {8, 5, 1},    {9, 4, 1},      {10, 2, 1.5}, {11.5, 0, 0.5}, {12, 2, 3},  {15, -3, 1}, {16, 0, 1},
    {17, 4, 1},   {18, 7, 1},     {19, 9, 1},   {20, 12, 2},    {22, 10, 1}, {23, 9, 1},  {24, 7, 1},
    {25, 9, 0.5}, {25.5, 7, 0.5}, {26, 5, 1},   {27, 4, 1},     {28, 2, 2},  {30, 4, 1},  {31, 2, 1},
    {32, 0, 2},   {34, 4, 1},     {35, 2, 1},   {36, 0, 3},     {39, -5, 1},
};
// A brisker, brighter tune for the contest.
constexpr Note kContestTune[] = {
    {0, 7, 0.5},    {0.5, 9, 0.5},  {1, 12, 1},     {2, 9, 0.5},     {2.5, 7, 0.5}, {3, 4, 1},      {4, 5, 0.5},
    {4.5, 7, 0.5},  {5, 9, 1},      {6, 7, 1},      {7, 4, 1},       {8, 2, 0.5},   {8.5, 4, 0.5},  {9, 7, 1},
    {10, 4, 0.5},   {10.5, 2, 0.5}, {11, 0, 1},     {12, 2, 1},      {13, 4, 1},    {14, 2, 1},     {15, -3, 1},
    {16, 0, 0.5},   {16.5, 4, 0.5}, {17, 7, 0.5},   {17.5, 12, 0.5}, {18, 11, 1},   {19, 9, 1},     {20, 7, 0.5},
    {20.5, 9, 0.5}, {21, 7, 0.5},   {21.5, 5, 0.5}, {22, 4, 2},      {24, 12, 1},   {25, 14, 1},    {26, 12, 0.5},
    {26.5, 9, 0.5}, {27, 7, 1},     {28, 9, 0.5},   {28.5, 7, 0.5},  {29, 4, 1},    {30, 2, 1},     {31, 4, 1},
    {32, 7, 1},     {33, 4, 0.5},   {33.5, 2, 0.5}, {34, 0, 2},      {36, 2, 0.5},  {36.5, 4, 0.5}, {37, 2, 1},
    {38, -3, 1},    {39, -5, 1},    {40, 0, 4},     {44, 7, 1},      {45, 4, 1},    {46, 2, 1},     {47, 4, 1},
};

// The last note of the tune starts at beat 39 and lasts one beat, which matches the 40 beats
// passed here. Change the tune and the beat count together.
void mainScreenMusic(Samples& o) {
    // A relaxed eight-beat cycle: dha dhin dhin dha | dha dhin dhin dha, sparse at this tempo.
    o = music({100, 40, kMainTune, static_cast<int>(std::size(kMainTune)), "D.T.G.N.D.T.G.N.", 0.45});
}

void contestMusic(Samples& o) {
    // The tune ends at beat 47 + 1 = 48. At 120 bpm with few rests in the pattern and louder
    // drums, the track drives harder than the main one at the same 24 s length.
    o = music({120, 48, kContestTune, static_cast<int>(std::size(kContestTune)), "DTN.GNDTD.TNGTDN", 0.55});
}

struct SoundDef {
    // Doubles as the output file name and as the key that compare looks up in the manifest, so
    // spelling, case and spaces must match there exactly.
    const char* name;
    // Used twice in the generator: compare wants the manifest to state the same range to within
    // 0.0001 s, and produce warns when the encoded length falls outside it.
    float minSec, maxSec;    // declared length range
    // Replaces the whole content of the vector it is given, so nothing has to be prepared by the
    // caller.
    void (*make)(Samples&);  // synthesizer
};

// A new sound needs a row here and an entry in the manifest; with only one of the two, the
// generator warns about the difference.
constexpr SoundDef kSounds[] = {
    {"TapButton63.mp3", 0.05f, 0.4f, tapItem},
    {"buttonup.mp3", 0.05f, 0.4f, buttonUp},
    {"common tap.mp3", 0.03f, 0.3f, commonTap},
    {"Coin.mp3", 0.2f, 0.8f, coin},
    {"sparkle.mp3", 0.3f, 1.5f, sparkleA},
    {"Sparkle68.mp3", 0.3f, 1.5f, sparkle68},
    {"Sparkle72.mp3", 0.3f, 1.5f, sparkle72},
    {"Sparkle73.mp3", 0.5f, 2.0f, sparkle73},
    {"Sparkle77.mp3", 0.3f, 1.5f, sparkle77},
    {"Sparkle86.mp3", 0.8f, 2.5f, sparkle86},
    {"Sparkle93.mp3", 0.8f, 2.5f, sparkle93},
    {"Sparkle95.mp3", 0.8f, 2.5f, sparkle95},
    {"Sparkle105.mp3", 0.2f, 1.0f, sparkle105},
    {"camera.mp3", 0.2f, 0.6f, camera},
    {"cheer.mp3", 1.5f, 3.0f, cheer},
    {"CountDown.mp3", 0.9f, 1.2f, countDown},
    {"DecorationDone.mp3", 0.8f, 2.0f, fanfare},
    {"effect_chooseroom.mp3", 0.5f, 1.5f, chooseRoom},
    {"effect_housechange.mp3", 0.6f, 1.5f, houseChange},
    {"L18_food burn.mp3", 1.0f, 2.5f, foodBurn},
    {"food red.mp3", 1.0f, 2.5f, foodRed},
    {"LevelFail.mp3", 1.0f, 2.5f, levelFail},
    {"star.mp3", 0.3f, 1.0f, star},
    {"donut cream bowl add.mp3", 0.2f, 0.7f, bowlAdd},
    {"dustbin throw.mp3", 0.4f, 1.0f, binThrow},
    {"fridge close.mp3", 0.2f, 0.6f, lidClose},
    {"fries put in deep fryer.mp3", 0.8f, 2.0f, intoFryer},
    {"window pop up close.mp3", 0.2f, 0.7f, popupClose},
    {"MainScreen.mp3", 20.0f, 30.0f, mainScreenMusic},
    {"CompetitionBGMusic.mp3", 20.0f, 30.0f, contestMusic},
};

}  // namespace

// Hands over only names, ranges and function pointers; no audio is computed at this point. The
// synthesis runs later, when a task is encoded, possibly on several threads at once, so the make
// functions must not share mutable state.
void registerSounds(Registry& r) {
    for (const SoundDef& s : kSounds) r.sound(s.name, s.minSec, s.maxSec, s.make);
}

}  // namespace res
