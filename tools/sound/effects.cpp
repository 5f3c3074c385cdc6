/*
 * Holds a table of short sound effects, each written as a stack of layers, and renders one of them
 * to a finished mono wave. A layer is a chain of sox arguments, a small score or a few spoken
 * words, with a start time and a gain; the helpers at the top only pack these into strings.
 * findEffect() picks an entry, effectRecipe() writes it out as text, and renderEffect() makes each
 * layer, brings it to a common peak, adds it into one mix and sets the level of the whole. The
 * table is built once and then only read.
 */
#include "effects.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "levels.h"
#include "music.h"
#include "pipeline.h"
#include "score.h"
#include "voice.h"

namespace rz::soundgen {
namespace {

// Packs one sox effect chain as a layer. Each argument is a string of its own, as on a command
// line, and nothing looks at the words until renderEffect() hands them to soxSynth(), so a
// mistyped number shows only when the effect is rendered. A gain step inside the chain leaves
// headroom for the filters after it but does not set how loud the layer is in the mix:
// renderEffect() brings each layer to full scale first, and gainDb counts from there.
Layer synth(std::vector<std::string> args, double at = 0, double gainDb = 0)
{
    return {Layer::Source::Synth, std::move(args), at, gainDb};
}

// A sine of `seconds`, steady or sweeping ("400/1200" Hz), faded in and out over the whole of it:
// the chirps, pops and whistles.
Layer tone(std::string_view seconds, std::string_view hertz, std::string_view fadeIn,
           std::string_view fadeOut, double at = 0, double gainDb = 0)
{
    // sox's fade takes the fade-in, the time at which the sound ends and the fade-out, which is
    // why seconds is passed twice. For 0.07 s with fades of 0.002 and 0.06 the tone rises for 2
    // ms, holds until 0.01 s and falls to nothing at 0.07 s; keep the two fades within the length.
    // A sweep written with a slash moves by equal intervals rather than equal hertz, so 400/1200
    // passes about 693 Hz halfway.
    return synth({"synth", std::string(seconds), "sine", std::string(hertz), "fade", "q",
                  std::string(fadeIn), std::string(seconds), std::string(fadeOut)},
                 at, gainDb);
}

// The same with a tremolo of `speed` Hz and `depth` per cent: whistles, hoots and wobbles.
Layer warble(std::string_view seconds, std::string_view hertz, std::string_view speed,
             std::string_view depth, std::string_view fadeIn, std::string_view fadeOut,
             double at = 0, double gainDb = 0)
{
    // The tremolo comes before the fade, so the wobble keeps an even depth and the fade then
    // shapes the whole. A speed of 30 over 0.45 s gives 13.5 swells, heard as a trill, while at 6
    // the ear can follow each one. As in tone(), the length goes in twice and both places have to
    // agree, or the fade-out would end at the wrong time.
    return synth({"synth", std::string(seconds), "sine", std::string(hertz), "tremolo",
                  std::string(speed), std::string(depth), "fade", "q", std::string(fadeIn),
                  std::string(seconds), std::string(fadeOut)},
                 at, gainDb);
}

// The scuff of a shoe on the ground, for footsteps.
Layer scuff(double at)
{
    // Pink noise narrowed to a band 1200 Hz wide around 1400 Hz, with an almost instant start and
    // a fall over most of its 0.06 s. The thuds of Walking4 lie at 220 Hz and under, so this layer
    // adds the energy above 300 Hz that faultOf() asks of an effect.
    return synth({"synth", "0.06", "pinknoise", "gain", "-4", "bandpass", "1400", "1200", "fade",
                  "q", "0.002", "0.06", "0.05"},
                 at);
}

// The note lengths in a bar add up to its meter. In the score of success, f5:1 a5 c6 f6:5 fills
// 8/4 with 1 + 1 + 1 + 5 beats, a note without a length taking that of the note before it. A score
// runs on its own clock, and `at` moves it as a whole against the other layers: in Sfx4 the notes
// come in 0.08 s after the sweep begins.
Layer notes(std::string score, double at = 0, double gainDb = 0)
{
    // The header lines are added here, so a score in the table starts straight at its tempo line.
    // They are part of what effectRecipe() writes, so a change to them alters the recipe of each
    // effect that has a layer of notes.
    return {Layer::Source::Notes, {"title: effect\nloop: no\n" + score}, at, gainDb};
}

// The synthesiser's rate for spoken effects, which are then played faster: their own, apart from
// the speakers' pace.
constexpr double speechRate = 0.94;

// A speed above 1 shortens the words and raises the voice together: 1.5 turns 0.6 s into 0.4 s and
// lifts the pitch by 12 * log2(1.5), about 7 semitones. That is how one voice yields a crowd:
// Cheerkids1 layers seven phrases at speeds from 1.3 to 1.7, no two of them shifted alike. Unlike
// in the other helpers, the start time and gain have no defaults, so each spoken layer states
// both.
Layer speech(std::string words, double speed, double at, double gainDb)
{
    // renderEffect() relies on this order: the words in args[0], the speed as decimal text in
    // args[1]. speechRate is not stored in the layer; effectRecipe() and renderEffect() each add
    // it themselves.
    return {Layer::Source::Speech, {std::move(words), fmt::format("{}", speed)}, at, gainDb};
}

// When adding an effect, mind what faultOf() and copyFaults() turn down: a sound under 0.05 s,
// more than 0.02 s of silence at the start, a constant offset above a tenth of the power, less
// than 15 % of the energy above 300 Hz, or a print that nearly matches another effect's. A low
// sound therefore needs a brighter layer, such as the burst of white noise on top of cannonshot's
// boom. Turning an effect up or down is not enough to tell it from another, since nearSame() sets
// the level aside.
std::vector<Effect> makeEffects()
{
    // An entry is a name, its layers and, in some, a list of further names that neither
    // findEffect() nor effectRecipe() looks at. The name is a lookup key compared letter by
    // letter, so SfxClick and click are two effects, and an odd spelling has to stay as it is.
    // Start times are in seconds from the beginning of the effect: the beeps of SfxBeep4 start at
    // 0, 0.12 and 0.24 s and last 0.1, 0.1 and 0.16 s, which leaves gaps of 0.02 s and ends at 0.4
    // s.
    return {
        {"Sfx pick",
         {tone("0.07", "1100/380", "0.002", "0.06"),
          synth({"synth", "0.01", "pinknoise", "gain", "-6", "lowpass", "2500", "fade", "0", "0.01",
                 "0.008"},
                0, -14)},
         {"character_pick"}},
        {"SfxClick",
         {synth({"synth", "0.02", "square", "2400", "gain", "-8", "lowpass", "5000", "fade", "0",
                 "0.02", "0.016"}),
          synth({"synth", "0.012", "whitenoise", "gain", "-6", "highpass", "3000", "fade", "0",
                 "0.012", "0.01"},
                0, -6)},
         {"wooden object impact"}},
        // The shell's own: a light tap for a button, a bright run up for a purchase or a pass.
        {"click",
         {tone("0.03", "1500/700", "0.001", "0.025"),
          synth({"synth", "0.015", "pinknoise", "gain", "-6", "bandpass", "3200", "1500", "fade",
                 "0", "0.015", "0.012"},
                0, -8)}},
        {"success", {notes(R"(tempo: 360
meter: 8/4
track run: celesta volume=110 reverb=80
  | f5:1 a5 c6 f6:5 |
track pluck: pizzicato volume=90
  | r:3 f4+a4+c5+f5:5 |
track kit: drums volume=70
  triangle: |...x....|
)")}},
        {"SfxPop",
         {tone("0.06", "320/1500", "0.001", "0.045"),
          synth({"synth", "0.015", "pinknoise", "gain", "-6", "bandpass", "1800", "1200", "fade",
                 "0", "0.015", "0.012"},
                0.045, -10)},
         {"asteroidspop", "character picking sound reverse", "click2 good"}},
        {"SfxBalloonPop",
         {synth({"synth", "0.18", "whitenoise", "gain", "-3", "highpass", "400", "fade", "q",
                 "0.001", "0.18", "0.17"}),
          tone("0.12", "110/40", "0.001", "0.1", 0, -4)},
         {"trash"}},
        {"SfxWindChime1", {notes(R"(tempo: 220
meter: 8/4
track bells: tubular-bells volume=90 reverb=90
  | e6:1 a6 c7 d6 g6 e7 a6:2 |
track sparkle: glockenspiel volume=60 reverb=90
  | r:1/2 c7:1 e7 g6 d7:1 a7:1/2 r:3 |
)")}},
        // A ball through the net: a quick run of bells up to a bright top.
        {"SfxWindChime10", {notes(R"(tempo: 240
meter: 6/4
track bells: tubular-bells volume=90 reverb=80
  | g6:1/2 c7 e7:1 g7:2 r:2 |
track sparkle: glockenspiel volume=60 reverb=90
  | r:1 e7:1/2 g7 c8:2 r:2 |
)")}},
        {"SfxWindChime7", {notes(R"(tempo: 200
meter: 8/4
track bells: tubular-bells volume=90 reverb=100
  | c6:1 g6 e6 c7 g6 e7 c7:2 |
track sparkle: celesta volume=70 reverb=100
  | r:1/2 g6:1 c7 e7 g7:1 c8:1/2 r:3 |
)")}},
        {"SfxWindChime4", {notes(R"(tempo: 180
meter: 6/4
track chime: celesta volume=100 reverb=100
  | a7:1/2 e7 c7 g6 e6 d6 c6:3 |
track ring: vibraphone volume=70 reverb=100
  | r:1 e6:1 g6:1 c6:3 |
)")}},
        {"2_RightAnswerSound", {notes(R"(tempo: 300
meter: 7/4
track bells: glockenspiel volume=110
  | c6:1 e6 g6 c7:4 |
track wood: marimba volume=90
  | c5:1 e5 g5 c5+e5+g5+c6:4 |
)")}},
        {"4_RightAnswerSound", {notes(R"(tempo: 420
meter: 10/4
track run: xylophone volume=110
  | g5:1 b5 d6 g6 b6 d7 g7:4 |
track chord: vibraphone volume=90
  | r:6 g5+b5+d6+g6:4 |
track kit: drums volume=70
  triangle: |......x...|
)")}},
        {"3_WrongAnswerSound", {notes(R"(tempo: 150
meter: 3/4
track low: marimba volume=100
  | g4:1 e4:2 |
)")}},
        {"5_WrongAnswerSound",
         {synth({"synth", "0.42", "sine", "330/220", "gain", "-3", "tremolo", "9", "20", "fade",
                 "q", "0.01", "0.42", "0.25"}),
          tone("0.42", "165/110", "0.01", "0.25", 0, -10)}},
        // The score counting up after a right chime: three quick rising blips.
        {"SfxComputerError5",
         {tone("0.07", "880", "0.003", "0.03"), tone("0.07", "1175", "0.003", "0.03", 0.09),
          tone("0.12", "1568", "0.003", "0.08", 0.18, -2)}},
        // A laser shot: a bright zap that falls away.
        {"Sfx8",
         {tone("0.2", "1800/320", "0.002", "0.12"), tone("0.16", "2700/700", "0.002", "0.1", 0, -6),
          warble("0.2", "1200/400", "40", "60", "0.002", "0.12", 0, -8)}},
        // A low double buzz, for a piece that does not fit.
        {"SfxComputerError3",
         {synth({"synth", "0.14", "square", "196", "gain", "-12", "lowpass", "1800", "fade", "q",
                 "0.005", "0.14", "0.04"}),
          synth({"synth", "0.22", "square", "147", "gain", "-12", "lowpass", "1600", "fade", "q",
                 "0.005", "0.22", "0.08"},
                0.17)}},
        {"4_WrongAnswerSound",
         {tone("0.16", "523", "0.01", "0.05"), tone("0.16", "440", "0.01", "0.05", 0.17),
          tone("0.4", "349/330", "0.01", "0.26", 0.34, -2)}},
        {"7_WrongAnswerSound",
         {tone("0.18", "392", "0.01", "0.05"), tone("0.34", "294/262", "0.01", "0.22", 0.2)}},
        {"8_WrongAnswerSound", {notes(R"(tempo: 150
meter: 3/4
track soft: ocarina volume=95
  | e5:1 c5:2 |
track under: warm-pad volume=60
  | r:1 c4+e4:2 |
)")}},
        {"Cheerkids1",
         {speech("yay!", 1.45, 0, 0), speech("hooray!", 1.6, 0.06, -2),
          speech("yay!", 1.3, 0.12, -3), speech("yippee!", 1.7, 0.18, -4),
          speech("hooray!", 1.38, 0.25, -5), speech("yay!", 1.55, 0.62, -5),
          speech("woo hoo!", 1.5, 0.7, -7),
          notes(R"(tempo: 150
meter: 4/4
track hands: drums volume=80
  clap: |x.x.xx.x.x.xx.x.|
  clap: |.x.xx.x.xx.x.x.x|
  clap: |x..x.x.x..xx.x..|
)",
                0.05, -6),
          synth({"synth", "1.6", "pinknoise", "gain", "-6", "bandpass", "2000", "1800", "tremolo",
                 "11", "50", "fade", "q", "0.15", "1.6", "0.6"},
                0.05, -16)}},
        {"SfxSplashJingle", {notes(R"(tempo: 152
meter: 4/4
key: C
harmony: | I:2 IV:2 | V:2 I:2 |
track lead: glockenspiel volume=110
  | g5:1/2 c6 e g e:1 c | d:1/2 f a b c7:2 |
track horn: trumpet volume=80
  | g4:1/2 c5 e g e:1 c | d:1/2 f a b c6:2 |
track keys: bright-piano pattern=pulse octave=4 volume=75
track bass: acoustic-bass pattern=root octave=2 volume=90
track kit: drums volume=90
  kick:  |x...x...|x...x...|
  snare: |..x...x.|..x.x.xx|
  crash: |x.......|....x...|
)")}},
        {"SfxTada", {notes(R"(tempo: 132
meter: 4/4
track brass: brass volume=100
  | c5+e5+g5:1/2 r:1/2 c5+f5+a5:1/2 r:1/2 c5+e5+g5+c6:2 |
track kit: drums volume=80
  snare: |x.x.....|
  crash: |....x...|
)")}},
        {"SfxDrumRoll", {notes(R"(tempo: 160
meter: 4/4
track kit: drums volume=110
  snare: |ooooooooooooxxxxxxxxxxXXXXXXXXX.|X...............|
  kick:  |................................|X...............|
  crash: |................................|X...............|
)")}},
        {"SfxWhoosh",
         {synth({"synth", "0.35", "pinknoise", "gain", "-4", "band", "500", "300", "fade", "h",
                 "0.15", "0.35", "0.2"}),
          synth({"synth", "0.35", "pinknoise", "gain", "-4", "band", "1200", "600", "fade", "h",
                 "0.15", "0.35", "0.2"},
                0.1),
          synth({"synth", "0.35", "pinknoise", "gain", "-4", "band", "2600", "1200", "fade", "h",
                 "0.15", "0.35", "0.2"},
                0.2, -2)},
         {"swipefallingnumbers", "plane"}},
        {"SfxStarSparkle",
         {notes(R"(tempo: 400
meter: 8/4
track twinkle: celesta volume=110 reverb=90
  | g6:1 c7 e7 g7 c8:4 |
track glint: glockenspiel volume=80 reverb=90
  | r:2 e7:1 g7 c8:4 |
)"),
          tone("0.08", "4800/7200", "0.002", "0.07", 0.1, -12),
          tone("0.08", "5400/8000", "0.002", "0.07", 0.22, -12),
          tone("0.1", "6000/9000", "0.002", "0.09", 0.34, -14)}},
        {"SfxPageFlip",
         {synth({"synth", "0.14", "pinknoise", "gain", "-4", "highpass", "1200", "lowpass", "7000",
                 "fade", "h", "0.04", "0.14", "0.1"}),
          synth({"synth", "0.06", "pinknoise", "gain", "-4", "bandpass", "3500", "2000", "fade",
                 "q", "0.003", "0.06", "0.05"},
                0.11, -4)},
         {"departure board"}},
        {"SfxSnap",
         {notes(R"(tempo: 120
meter: 1/4
track kit: drums volume=110
  claves: |x|
  kick:   |o|
)"),
          tone("0.09", "180/60", "0.001", "0.08", 0, -6)},
         {"ceramic_impact"}},
        {"SfxBoing",
         {synth({"synth", "0.65", "triangle", "170/520", "gain", "-3", "tremolo", "15", "60",
                 "fade", "q", "0.004", "0.65", "0.45"}),
          synth({"synth", "0.3", "pluck", "110", "fade", "q", "0.001", "0.3", "0.25"}, 0, -8)},
         {"Boing1", "Boing7", "Boing14", "Boing18"}},
        // Jumps, cannons and bubbles
        {"wrongcannon",
         {notes(R"(tempo: 200
meter: 2/4
track horn: muted-trumpet volume=100
  | g4:1 f#4:1 |
)"),
          synth({"synth", "0.12", "brownnoise", "gain", "-6", "lowpass", "600", "fade", "q",
                 "0.001", "0.12", "0.1"},
                0, -6)},
         {"2_WrongAnswerSound(Earthquake)"}},
        {"cannonpop",
         {tone("0.09", "260/900", "0.001", "0.07"),
          synth({"synth", "0.03", "pinknoise", "gain", "-6", "bandpass", "1400", "900", "fade", "0",
                 "0.03", "0.025"},
                0, -6)}},
        // The boom a tablet cannot play is only felt; the crack on top is what it hears.
        {"cannonshot",
         {synth({"synth", "0.45", "pinknoise", "gain", "-3", "highpass", "60", "lowpass", "2500",
                 "fade", "q", "0.001", "0.45", "0.4"}),
          synth({"synth", "0.45", "brownnoise", "gain", "-1", "highpass", "40", "lowpass", "700",
                 "fade", "q", "0.001", "0.45", "0.4"},
                0, -4),
          tone("0.3", "110/38", "0.001", "0.28", 0, -6),
          synth({"synth", "0.08", "whitenoise", "gain", "-4", "highpass", "2000", "fade", "q",
                 "0.001", "0.08", "0.07"},
                0, -3)}},
        // A white star pops up and twinkles down.
        {"whitestaranimationnew", {notes(R"(tempo: 300
meter: 6/4
track glint: glockenspiel volume=100 reverb=80
  | c8:1/2 g7 e7 c7 g6:4 |
track shimmer: celesta volume=70 reverb=100
  | r:1 c8:1 g7:4 |
)")}},
        {"stareffect", {notes(R"(tempo: 240
meter: 6/4
track glint: glockenspiel volume=100 reverb=90
  | g6:1/2 c7 e7 g7 c8:4 |
track shimmer: celesta volume=80 reverb=100
  | r:1 e7:1 g7 c8:3 |
)")}},
        {"BubblePop1",
         {tone("0.07", "500/1800", "0.001", "0.05"),
          synth({"synth", "0.02", "pinknoise", "gain", "-8", "bandpass", "2400", "1500", "fade",
                 "0", "0.02", "0.015"},
                0.01, -6)},
         {"BubbleBurst1"}},
        {"BubblePop3",
         {tone("0.09", "320/1100", "0.001", "0.07"),
          synth({"synth", "0.03", "pinknoise", "gain", "-10", "bandpass", "1600", "1200", "fade",
                 "0", "0.03", "0.02"},
                0.015, -8)}},
        {"BubblesBoiling2",
         {tone("0.06", "400/1200", "0.001", "0.05"),
          tone("0.06", "600/1500", "0.001", "0.05", 0.12),
          tone("0.06", "350/1100", "0.001", "0.05", 0.21),
          tone("0.06", "700/1700", "0.001", "0.05", 0.33),
          tone("0.06", "450/1300", "0.001", "0.05", 0.41),
          tone("0.06", "800/1900", "0.001", "0.05", 0.52),
          synth({"synth", "0.7", "brownnoise", "gain", "-10", "lowpass", "500", "tremolo", "14",
                 "70", "fade", "h", "0.1", "0.7", "0.3"},
                0, -10)},
         {"coffee_machine"}},
        // Bubbles rising and running together, slower and rounder than BubblesBoiling2.
        {"BubblesBoiling3",
         {tone("0.08", "300/900", "0.001", "0.06"), tone("0.08", "380/1000", "0.001", "0.06", 0.16),
          tone("0.08", "330/950", "0.001", "0.06", 0.3),
          tone("0.1", "420/1250", "0.001", "0.08", 0.46),
          tone("0.12", "500/1500", "0.001", "0.1", 0.62),
          synth({"synth", "0.9", "brownnoise", "gain", "-12", "lowpass", "420", "tremolo", "9",
                 "60", "fade", "h", "0.1", "0.9", "0.4"},
                0, -10)}},
        {"Whistle18",
         {warble("0.3", "1200/2400", "8", "20", "0.02", "0.05"),
          warble("0.4", "2400/1800", "8", "20", "0.01", "0.25", 0.3)}},
        // A referee's start: two short trills and a long one.
        {"Whistle19",
         {warble("0.12", "2600", "30", "25", "0.01", "0.04"),
          warble("0.12", "2600", "30", "25", "0.01", "0.04", 0.2),
          warble("0.45", "2700", "30", "25", "0.01", "0.15", 0.4)}},
        {"SfxEat",
         {synth({"synth", "0.09", "pinknoise", "gain", "-3", "bandpass", "1600", "1400", "tremolo",
                 "45", "80", "fade", "q", "0.005", "0.09", "0.05"}),
          synth({"synth", "0.09", "pinknoise", "gain", "-3", "bandpass", "1300", "1100", "tremolo",
                 "38", "80", "fade", "q", "0.005", "0.09", "0.05"},
                0.2, -2),
          synth({"synth", "0.1", "pinknoise", "gain", "-3", "bandpass", "1500", "1300", "tremolo",
                 "50", "80", "fade", "q", "0.005", "0.1", "0.06"},
                0.4, -1),
          tone("0.12", "420/220", "0.02", "0.08", 0.55, -6)},
         {"EatingSwallowing1", "eating"}},
        // A rasp in the throat's "uh" rather than its fundamental, which a small speaker drops.
        {"SfxBurp",
         {synth({"synth",    "0.5",  "sawtooth", "120",  "gain",    "-8", "bend", "0.05,-400,0.4",
                 "highpass", "200",  "lowpass",  "1400", "tremolo", "26", "65",   "fade",
                 "q",        "0.03", "0.5",      "0.22"})}},
        {"SfxClockTick",
         {notes(R"(tempo: 120
meter: 2/4
track clock: drums volume=110
  wood-hi: |x.|
  wood-lo: |.x|
)")},
         {"trolley", "ClockTikTik1"}},
        {"SfxCameraShutter",
         {synth({"synth", "0.02", "whitenoise", "gain", "-4", "bandpass", "3200", "2500", "fade",
                 "0", "0.02", "0.015"}),
          tone("0.05", "900/300", "0.001", "0.04", 0.01, -10),
          synth({"synth", "0.03", "whitenoise", "gain", "-4", "bandpass", "2400", "2000", "fade",
                 "0", "0.03", "0.025"},
                0.09, -2)}},
        {"SfxArrowTwang",
         {synth({"synth", "0.6", "pluck", "98", "fade", "q", "0.001", "0.6", "0.45"}),
          synth({"synth", "0.6", "pluck", "147", "fade", "q", "0.001", "0.6", "0.45"}, 0.003, -6),
          synth({"synth", "0.3", "pinknoise", "gain", "-4", "band", "1800", "900", "fade", "h",
                 "0.1", "0.3", "0.18"},
                0.05, -8)}},
        // Chimes, bells and beeps
        {"SfxWindChime16", {notes(R"(tempo: 200
meter: 7/4
track chime: celesta volume=105 reverb=100
  | c7:1/2 g6 e7 c7 g7 e7 c8:4 |
track bells: glockenspiel volume=70 reverb=100
  | r:2 e7:1 g7 c8:3 |
)")}},
        {"SfxWindChime17", {notes(R"(tempo: 190
meter: 7/4
track chime: tubular-bells volume=95 reverb=100
  | g5:1/2 d6 b5 g6 d6 b6 g6:4 |
track sparkle: celesta volume=75 reverb=100
  | r:1 b6:1 d7 g7:4 |
)")}},
        {"Bells1", {notes(R"(tempo: 132
meter: 4/4
track bells: tubular-bells volume=110 reverb=90
  | c6:1 g5 e5 c5 |
)")}},
        {"CycleBell1",
         {synth({"synth", "0.5", "sine", "2600", "sine", "3900", "fade", "q", "0.001", "0.5",
                 "0.45"}),
          synth(
              {"synth", "0.6", "sine", "2600", "sine", "3900", "fade", "q", "0.001", "0.6", "0.55"},
              0.16)}},
        {"Sfx4",
         {tone("0.22", "900/2400", "0.002", "0.16"), notes(R"(tempo: 300
meter: 2/4
track glint: glockenspiel volume=100
  | e7:1/2 b7:3/2 |
)",
                                                           0.08, -4)}},
        {"SfxBeep1", {tone("0.16", "1000", "0.005", "0.02")}, {"phone hang"}},
        {"SfxBeep3",
         {synth({"synth", "0.09", "square", "1500", "gain", "-8", "lowpass", "4000", "fade", "q",
                 "0.003", "0.09", "0.01"}),
          synth({"synth", "0.09", "square", "1500", "gain", "-8", "lowpass", "4000", "fade", "q",
                 "0.003", "0.09", "0.01"},
                0.14)},
         {"phone pick"}},
        {"SfxBeep4",
         {tone("0.1", "660", "0.004", "0.02"), tone("0.1", "880", "0.004", "0.02", 0.12),
          tone("0.16", "1320", "0.004", "0.04", 0.24)},
         {"security_check"}},
        {"SfxComputerError28",
         {synth({"synth", "0.16", "square", "440", "gain", "-8", "lowpass", "2500", "fade", "q",
                 "0.004", "0.16", "0.02"}),
          synth({"synth", "0.3", "square", "220", "gain", "-8", "lowpass", "2000", "tremolo", "30",
                 "60", "fade", "q", "0.004", "0.3", "0.05"},
                0.18)}},
        {"Wrong",
         {synth({"synth", "0.2", "sawtooth", "311", "gain", "-8", "lowpass", "1800", "fade", "q",
                 "0.01", "0.2", "0.04"}),
          // sox's sawtooth sweeps sit on an offset when they fall, so the fall is a bend.
          synth({"synth", "0.38", "sawtooth", "233", "gain", "-8", "bend", "0.02,-300,0.3",
                 "lowpass", "1500", "fade", "q", "0.01", "0.38", "0.2"},
                0.22)}},
        {"SfxRadioFrequency1",
         {synth({"synth", "1.0", "pinknoise", "gain", "-6", "bandpass", "2500", "1500", "tremolo",
                 "7", "60", "fade", "q", "0.05", "1.0", "0.3"}),
          warble("1.0", "600/1800", "13", "70", "0.05", "0.3", 0, -8)}},
        {"Spinner5",
         {synth({"synth", "0.9", "triangle", "300/1500", "tremolo", "18", "80", "fade", "q", "0.01",
                 "0.9", "0.3"}),
          synth({"synth", "0.9", "pinknoise", "gain", "-6", "highpass", "2000", "tremolo", "18",
                 "90", "fade", "q", "0.01", "0.9", "0.3"},
                0, -12)},
         {"escalator"}},
        {"Whistle5",
         {warble("0.45", "900/2600", "6", "15", "0.02", "0.05"),
          tone("0.35", "2600/1400", "0.01", "0.2", 0.45)}},
        {"SfxBalloonBurst",
         {synth({"synth", "0.25", "whitenoise", "gain", "-2", "highpass", "300", "fade", "q",
                 "0.001", "0.25", "0.24"}),
          tone("0.15", "140/40", "0.001", "0.13", 0, -3)},
         {"BalloonBurst2", "BalloonBurst3"}},
        // Instruments
        {"Guitar5", {notes(R"(tempo: 150
meter: 4/4
track strum: nylon-guitar volume=110
  | c4+e4+g4+c5+e5:1/2 r:1/2 g3+d4+g4+b4+d5:1/2 r:1/2 c4+e4+g4+c5+e5:2 |
)")}},
        {"Trumpet5", {notes(R"(tempo: 160
meter: 4/4
track horn: trumpet volume=110
  | g4:1/2 c5 e5 g5:5/2 |
)")}},
        {"Xlyophone5", {notes(R"(tempo: 360
meter: 8/4
track run: xylophone volume=115
  | c6:1 d6 e6 f6 g6 a6 b6 c7 |
)")}},
        {"Drum4", {notes(R"(tempo: 140
meter: 4/4
track kit: drums volume=115
  tom-hi:  |x.x.............|
  tom-mid: |....x.x.........|
  tom-low: |........x.x.....|
  snare:   |..o.o.o.o.o.X...|
  crash:   |............x...|
)")}},
        // One bold beat on a big drum, with a cymbal.
        {"Drum7", {notes(R"(tempo: 140
meter: 4/4
track kit: drums volume=115
  tom-mid: |x.x.............|
  tom-low: |....X...........|
  crash:   |....x...........|
)")}},
        {"Voilin5", {notes(R"(tempo: 110
meter: 4/4
track bow: violin volume=110 reverb=70
  | e5:1/2 g5 c6:1 b5:1/2 g5 c6:1 |
)")}},
        // Vehicles
        {"CarHorn2",
         {synth({"synth", "0.22", "square", "370", "square", "466", "gain", "-10", "lowpass",
                 "2200", "fade", "q", "0.01", "0.22", "0.03"}),
          synth({"synth", "0.4", "square", "370", "square", "466", "gain", "-10", "lowpass", "2200",
                 "fade", "q", "0.01", "0.4", "0.06"},
                0.3)}},
        // A truck's deep two-note horn, two short blasts.
        {"TruckHorn1",
         {synth({"synth", "0.3", "sawtooth", "185", "sawtooth", "233", "gain", "-12", "lowpass",
                 "1600", "fade", "q", "0.02", "0.3", "0.05"}),
          synth({"synth", "0.55", "sawtooth", "185", "sawtooth", "233", "gain", "-12", "lowpass",
                 "1600", "fade", "q", "0.02", "0.55", "0.12"},
                0.4)}},
        // A big diesel engine rumbling up and driving off, long enough to carry a truck across
        // the street; a game stops it when its trucks have arrived or gone.
        {"TruckConstruction1",
         {synth({"synth", "6.4", "sawtooth", "95/135", "sawtooth", "142/200", "gain", "-12",
                 "tremolo", "18", "50", "lowpass", "2400", "fade", "q", "0.2", "6.4", "0.8"}),
          synth({"synth", "6.4", "pinknoise", "gain", "-16", "bandpass", "900", "700", "fade", "q",
                 "0.3", "6.4", "0.8"})}},
        {"ShipHorn1",
         {synth({"synth", "1.6", "sawtooth", "147", "sawtooth", "220", "gain", "-10", "highpass",
                 "180", "lowpass", "2200", "fade", "q", "0.15", "1.6", "0.4"})}},
        // Voices of people and animals
        {"ArgghBoy2", {speech("aargh!", 1.35, 0, 0)}},
        {"UhohLady1", {speech("uh oh!", 1.12, 0, 0)}},
        {"Cheerkids2",
         {speech("hooray!", 1.5, 0, 0), speech("yay!", 1.4, 0.08, -3),
          speech("yippee!", 1.65, 0.2, -4), speech("yay!", 1.55, 0.5, -5)}},
        {"LaughGirl1", {speech("hee hee hee!", 1.6, 0, 0)}},
        {"LaughGirl3", {speech("tee hee!", 1.7, 0, 0)}},
        {"LaughBoy1", {speech("ha ha ha!", 1.35, 0, 0)}},
        {"LaughBoy3", {speech("ho ho ho!", 1.3, 0, 0)}},
        {"LaughBoy11", {speech("hah hah!", 1.25, 0, 0), speech("hee!", 1.45, 0.45, -4)}},
        {"DogSingleBark1",
         {synth({"synth", "0.16", "sawtooth", "420", "gain", "-6", "bend", "0.005,-950,0.12",
                 "lowpass", "1600", "fade", "q", "0.005", "0.16", "0.1"}),
          synth({"synth", "0.12", "brownnoise", "gain", "-4", "bandpass", "900", "600", "fade", "q",
                 "0.003", "0.12", "0.09"},
                0, -6)}},
        {"CatMeow4",
         {synth({"synth", "0.7", "sawtooth", "520", "gain", "-8", "bend", "0.05,700,0.5", "lowpass",
                 "2400", "tremolo", "5", "20", "fade", "q", "0.08", "0.7", "0.35"}),
          synth({"synth", "0.4", "sawtooth", "780", "gain", "-8", "bend", "0.02,-570,0.35",
                 "lowpass", "2000", "fade", "q", "0.02", "0.4", "0.3"},
                0.6)}},
        {"BirdChirp1",
         {tone("0.07", "3000/4800", "0.003", "0.03"),
          tone("0.07", "3200/5200", "0.003", "0.03", 0.1),
          tone("0.1", "3400/2600", "0.003", "0.05", 0.2)}},
        {"BirdChirp12",
         {warble("0.22", "4200/2400", "40", "70", "0.005", "0.1"),
          tone("0.15", "2800/4400", "0.005", "0.08", 0.28)}},
        {"Owl4",
         {warble("0.35", "420/380", "6", "20", "0.06", "0.15"),
          warble("0.6", "400/340", "6", "20", "0.08", "0.3", 0.45)}},
        // Eating and sleeping
        {"Slurp3",
         {synth({"synth", "0.5", "brownnoise", "gain", "-3", "bandpass", "1200", "700", "tremolo",
                 "22", "50", "fade", "q", "0.03", "0.5", "0.15"}),
          tone("0.4", "300/900", "0.03", "0.15", 0.05, -10)},
         {"drinking"}},
        // A long, greedy slurp that rises at its end.
        {"Slurp15",
         {synth({"synth", "0.8", "brownnoise", "gain", "-3", "bandpass", "900", "600", "tremolo",
                 "16", "60", "fade", "q", "0.05", "0.8", "0.2"}),
          tone("0.6", "220/1100", "0.05", "0.2", 0.1, -10)}},
        {"monstersnoring1",
         {synth({"synth", "1.3", "sawtooth", "82", "gain", "-8", "highpass", "250", "lowpass",
                 "1200", "tremolo", "28", "60", "fade", "q", "0.45", "1.3", "0.5"}),
          synth({"synth", "1.3", "brownnoise", "gain", "-3", "highpass", "40", "lowpass", "420",
                 "tremolo", "28", "60", "fade", "q", "0.45", "1.3", "0.5"},
                0, -8),
          synth({"synth", "0.9", "pinknoise", "gain", "-6", "bandpass", "1400", "900", "fade", "h",
                 "0.35", "0.9", "0.5"},
                1.5, -8)}},
        // Arrivals, footsteps, wind and cheers of the drag-and-drop games.
        {"Whistle17",
         {warble("0.42", "620/1500", "7", "20", "0.02", "0.08"),
          warble("0.16", "1500", "9", "25", "0.01", "0.06", 0.44, -2)}},
        // A little ship's whistle: two bright toots, the second held.
        {"Whistle2",
         {warble("0.18", "880", "6", "15", "0.01", "0.05"),
          warble("0.5", "880/840", "6", "15", "0.01", "0.2", 0.26)}},
        // Wheels set spinning: a slide whistle up, and down again as they run.
        {"Whistle1",
         {warble("0.6", "700/1900", "6", "20", "0.02", "0.1"),
          warble("0.5", "1900/900", "6", "20", "0.01", "0.2", 0.62)}},
        // Two strokes of an oar: the blade dips, pulls through the water and lifts out.
        {"rowing",
         {synth({"synth", "0.5", "brownnoise", "gain", "-4", "bandpass", "600", "400", "fade", "h",
                 "0.08", "0.5", "0.3"}),
          synth({"synth", "0.5", "brownnoise", "gain", "-4", "bandpass", "700", "400", "fade", "h",
                 "0.08", "0.5", "0.3"},
                0.75),
          tone("0.05", "500/300", "0.003", "0.04", 0.02, -10),
          tone("0.05", "520/320", "0.003", "0.04", 0.77, -10)}},
        {"WaterSplash4",
         {synth({"synth", "0.55", "pinknoise", "gain", "-3", "highpass", "60", "lowpass", "1800",
                 "fade", "q", "0.003", "0.55", "0.5"}),
          tone("0.07", "700/1400", "0.003", "0.05", 0.18, -6),
          tone("0.06", "900/1700", "0.003", "0.05", 0.3, -8)},
         {"WaterLightObjectFall13"}},
        // A wet slap: a short thump under a burst of low noise that dies away quickly.
        {"Splat1",
         {tone("0.08", "520/240", "0.002", "0.07", 0, -4),
          synth({"synth", "0.22", "pinknoise", "gain", "-3", "highpass", "300", "lowpass", "2600",
                 "fade", "q", "0.002", "0.22", "0.2"},
                0.01),
          tone("0.05", "900/1500", "0.003", "0.04", 0.08, -8)}},
        // A sponge drawn across a table: two strokes of soft band-passed noise.
        {"SfxSurfaceWipe1",
         {synth({"synth", "0.3", "pinknoise", "gain", "-6", "band", "2200", "1400", "fade", "h",
                 "0.08", "0.3", "0.15"}),
          synth({"synth", "0.3", "pinknoise", "gain", "-6", "band", "1800", "1200", "fade", "h",
                 "0.08", "0.3", "0.15"},
                0.32)}},
        // Each step a soft thud and the scuff of a sole, which is what a small speaker plays.
        {"Walking4",
         {tone("0.09", "220/110", "0.003", "0.07", 0, -6),
          tone("0.09", "200/100", "0.003", "0.07", 0.28, -7),
          tone("0.09", "220/110", "0.003", "0.07", 0.56, -6),
          tone("0.09", "200/100", "0.003", "0.07", 0.84, -7), scuff(0), scuff(0.28), scuff(0.56),
          scuff(0.84)}},
        // The bunny-run and monster-maze games: a cartoon hop, springy steps rising and falling
        // over two seconds.
        {"cartoonwalk",
         {tone("0.09", "420/760", "0.003", "0.07", 0, -8),
          tone("0.09", "380/680", "0.003", "0.07", 0.25, -9),
          tone("0.09", "420/760", "0.003", "0.07", 0.5, -8),
          tone("0.09", "380/680", "0.003", "0.07", 0.75, -9),
          tone("0.09", "420/760", "0.003", "0.07", 1.0, -8),
          tone("0.09", "380/680", "0.003", "0.07", 1.25, -9),
          tone("0.09", "420/760", "0.003", "0.07", 1.5, -8),
          tone("0.09", "380/680", "0.003", "0.07", 1.75, -9), scuff(0), scuff(0.5), scuff(1.0),
          scuff(1.5)},
         {"cartoonwalk_edited"}},
        // The dino-teeth games: the rumble of a skateboard and a toy car, a thump into a tree,
        // teeth tinkling down, a brush scrubbing, and the whoosh of a dinosaur sliding away.
        {"skateboard",
         {synth({"synth", "1.6", "brownnoise", "gain", "-6", "bandpass", "300", "200", "tremolo",
                 "9", "40", "fade", "h", "0.1", "1.6", "0.3"}),
          tone("0.06", "180/120", "0.003", "0.05", 0.7, -10)}},
        {"toycar",
         {synth({"synth", "1.4", "square", "340/560", "gain", "-16", "tremolo", "30", "60",
                 "lowpass", "2600", "fade", "h", "0.08", "1.4", "0.3"}),
          tone("0.1", "1300/1500", "0.005", "0.08", 0.15, -10),
          tone("0.1", "1300/1500", "0.005", "0.08", 0.35, -10)}},
        {"dinotreeimpact",
         {tone("0.25", "160/60", "0.002", "0.22", 0, -6), tone("0.12", "700/380", "0.001", "0.1"),
          synth({"synth", "0.35", "pinknoise", "gain", "-4", "bandpass", "1200", "900", "fade", "q",
                 "0.001", "0.35", "0.3"})}},
        {"teethfall",
         {tone("0.06", "1800/1500", "0.002", "0.05", 0, -6),
          tone("0.06", "2100/1700", "0.002", "0.05", 0.12, -7),
          tone("0.06", "1600/1300", "0.002", "0.05", 0.22, -6),
          tone("0.06", "1900/1600", "0.002", "0.05", 0.34, -8)}},
        {"brushingsfx",
         {synth({"synth", "1.2", "whitenoise", "gain", "-10", "highpass", "2500", "tremolo", "7",
                 "90", "fade", "h", "0.05", "1.2", "0.1"})}},
        {"clumsydinoexit",
         {synth({"synth", "0.6", "pinknoise", "gain", "-6", "bandpass", "900", "700", "fade", "h",
                 "0.1", "0.6", "0.4"}),
          tone("0.5", "600/200", "0.02", "0.3", 0.05, -10)}},
        {"boing hit2",
         {tone("0.08", "140/50", "0.002", "0.06"),
          synth({"synth", "0.55", "triangle", "200/560", "gain", "-3", "tremolo", "16", "60",
                 "fade", "q", "0.004", "0.55", "0.4"},
                0.04, -2)},
         {"drop"}},
        {"boing hit",
         {synth({"synth", "0.5", "triangle", "260/640", "gain", "-3", "tremolo", "11", "60", "fade",
                 "q", "0.004", "0.5", "0.4"}),
          synth({"synth", "0.25", "pluck", "110", "fade", "q", "0.001", "0.25", "0.2"}, 0, -8)}},
        {"windsound",
         {synth({"synth", "2.6", "pinknoise", "gain", "-6", "band", "700", "500", "tremolo", "0.6",
                 "60", "fade", "h", "0.6", "2.6", "0.9"}),
          synth({"synth", "2.6", "pinknoise", "gain", "-6", "band", "1600", "800", "tremolo", "0.9",
                 "70", "fade", "h", "0.8", "2.6", "1.0"},
                0, -5)}},
        {"WooHooCartoon4",
         {speech("woo hoo!", 1.35, 0, 0), tone("0.4", "500/1400", "0.02", "0.1", 0.05, -12)}},
    };
}

}  // namespace

// The table is made at the first call. C++ lets just one thread build a local static while others
// wait for it, so renders running side by side can call this without a lock. Nothing changes the
// table afterwards, which keeps the pointers from findEffect() valid while the program runs.
const std::vector<Effect>& effects()
{
    static const std::vector<Effect> all = makeEffects();
    return all;
}

// Returns a pointer into the shared table, not a copy: the caller must not free it, and null means
// that no effect has that name. The search goes from the top, so if two entries bore one name, the
// second would never be found.
const Effect* findEffect(std::string_view name)
{
    const auto& all = effects();
    auto it = std::find_if(all.begin(), all.end(), [&](const Effect& e) { return e.name == name; });
    return it == all.end() ? nullptr : &*it;
}

// Writes the effect as text: its name, then a line for each layer with its source, time, gain and
// arguments, so a change to one of these in the table changes the text. What is fixed in
// renderEffect(), such as the trimming and the target levels, is not in it, and a change there
// leaves the recipes as they were.
std::string effectRecipe(const Effect& effect)
{
    std::string recipe(effect.name);
    for (const auto& layer : effect.layers) {
        // The source goes in as the number of its enumerator, so putting the enumerators of
        // Layer::Source in another order changes the text of effects that sound the same as
        // before.
        recipe += fmt::format("\n{} at {} gain {}:", static_cast<int>(layer.source), layer.at,
                              layer.gainDb);
        for (const auto& a : layer.args) recipe += " " + a;
        // The rate is not among the arguments, so spoken layers get it here. The recipe of
        // LaughGirl1 ends in "hee hee hee! 1.6 rate 0.94"; another speechRate changes it, while
        // SfxBeep1, which has no speech, keeps its text.
        if (layer.source == Layer::Source::Speech) recipe += fmt::format(" rate {}", speechRate);
    }
    return recipe;
}

// Goes over the layers twice: first to gather the spoken phrases, then to make each layer and mix
// it. After that the mix is trimmed, checked for silence, padded and levelled, and this order
// matters, as each step measures what the ones before it left. An effect that comes out silent
// throws instead of returning an empty wave.
Wave renderEffect(const Effect& effect, const std::filesystem::path& workDir)
{
    Wave mix;
    // mixInto() needs both waves at one rate, so the empty mix gets the shared rate before the
    // first layer arrives, in place of the default a new Wave carries.
    mix.rate = levels::rate;
    std::vector<Phrase> phrases;
    // The phrases are gathered in layer order, because the takes are later handed out by position.
    // Cheerkids1 gives seven phrases from its nine layers; the claps and the noise add none.
    for (const auto& layer : effect.layers)
        if (layer.source == Layer::Source::Speech)
            phrases.push_back({layer.args[0], VoiceStyle::Tovian, false, speechRate});
    // All the phrases go to speak() in one call, not one call for each layer. An effect without
    // speech skips the call altogether.
    std::vector<Wave> takes = phrases.empty() ? std::vector<Wave>{} : speak(phrases, workDir);

    // Moves on only in the Speech case, so the third spoken layer gets the third take, whatever
    // notes or synth layers lie between. This holds as long as speak() returns one take for each
    // phrase in the order given, and both loops pick out the same layers.
    size_t spoken = 0;
    for (const auto& layer : effect.layers) {
        Wave part;
        switch (layer.source) {
            case Layer::Source::Synth:
                part = soxSynth(layer.args, workDir);
                break;
            case Layer::Source::Notes: {
                // The table holds scores as plain text, so this is where one is first read; a slip
                // in it comes to light only when its effect is rendered. The effect's name goes
                // along because the title line inside the text is the same for all of them.
                Score score = parseScore(layer.args[0], std::string(effect.name));
                part = renderScore(score, workDir);
                break;
            }
            // sox's speed shifts length and pitch at once by declaring another sample rate. The
            // rate step after it, at the very high quality of -v, brings the samples back to
            // levels::rate, which mixInto() needs.
            case Layer::Source::Speech: {
                Wave take = std::move(takes[spoken++]);
                // Cut before the speeding up, so that the words begin at layer.at and not after a
                // pause at the head of the take. The margins shrink along with the words: at speed
                // 1.6 the 0.02 s kept behind them last 0.0125 s.
                trimSilence(take, -40, 0.002, 0.02);
                // Played faster, a grown-up voice turns into a child's.
                part = soxEffects(
                    take, {"speed", layer.args[1], "rate", "-v", std::to_string(levels::rate)},
                    workDir);
                break;
            }
        }
        // Brings the layer's peak to 0 dBFS: one that peaks at -9 dB gets 9 dB. From here gainDb
        // alone sets the balance, and a layer at -6 peaks at half of full scale however quiet it
        // came out of its tool. Without this step a noise would sit lower in the mix by as much as
        // its filters took away.
        gain(part, -peakDb(part));
        // Layers add up sample by sample and may pass full scale together: two peaks of 1.0 that
        // meet make 2.0, or +6 dB. Floats hold this without clipping, and the gain after the loop
        // brings it back down.
        mixInto(mix, part, layer.at, layer.gainDb);
    }

    // Drops silence at the front and ends the tail where it falls 40 dB under the mix's peak, a
    // hundredth of it. This is done on the whole mix, since a layer that fades early may lie under
    // one that is still sounding, and before the length and the levels are measured, which would
    // otherwise count the silence.
    trimSilence(mix, -40, 0.001, 0.03);
    // Trimming leaves a silent mix empty. It has to stop here: padding would turn it into 0.08 s
    // of zeros that look like a sound, and a gain worked out from the peak of silence means
    // nothing.
    if (mix.samples.empty()) throw std::runtime_error("the effect made no sound");
    // At a rate of 44100 this is 3528 samples. The layers of click last 0.03 and 0.015 s, so it
    // falls short and gets padded, which also takes it past the 0.05 s that faultOf() asks for.
    const size_t least =
        static_cast<size_t>(0.08 * mix.rate);  // a click still lasts long enough to play
    // The zeros go behind the sound, so it still starts at once. They count in the RMS, so they
    // have to be there before the levels are set: 0.03 s of sound within 0.08 s reads about 4.3 dB
    // lower than on its own.
    if (mix.samples.size() < least) mix.samples.resize(least, 0.0f);
    // The difference between target and peak is the gain: a mix at +4 dB with a target of -3 would
    // be turned down by 7. The number of layers an effect adds up therefore does not decide its
    // peak.
    gain(mix, levels::effectPeak - peakDb(mix));
    // At the same peak a long, dense sound such as TruckConstruction1 is far louder to the ear
    // than a click, so the average is capped as well. This only turns down: 3 dB over the cap
    // takes 3 dB off the whole sound, peak included. The other way round, the peak step would undo
    // the cap.
    if (rmsDb(mix) > levels::effectRmsCap) gain(mix, levels::effectRmsCap - rmsDb(mix));
    // Comes last, so that nothing raises the level after it. The peak is at effectPeak or lower by
    // now, so the limiter has work to do only if the ceiling lies below that.
    limit(mix, levels::ceiling);
    return mix;
}

}  // namespace rz::soundgen
