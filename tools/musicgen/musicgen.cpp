// Writes the game's own calm music loops, its win jingle and the full-wheel word's payoff as
// Ogg Vorbis, from fixed seeds, so the committed files can be made again bit for bit:
//   c++ -O2 -std=c++20 tools/musicgen/musicgen.cpp -lvorbisenc -lvorbis -logg -o /tmp/musicgen
//   /tmp/musicgen assets
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Equal temperament from note 69 at 440 Hz: twelve notes up doubles the frequency, so 81 gives 880
// and 57 gives 220.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A soft plucked tone: a few sine partials under an exponential decay.
void Pluck(std::vector<float>& out, double start, double freq, double seconds, double gain) {
    // Adds to what the buffer already holds, so notes may overlap; whatever would run past its end
    // is dropped, and the buffer never grows.
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The linear rise reaches full level after 1/80 s, which keeps the onset from clicking;
        // the decay leaves about 11% after one second.
        const double env = std::min(1.0, t * 80) * std::exp(-t * 2.2);
        const double s = std::sin(2 * kPi * freq * t) + 0.3 * std::sin(4 * kPi * freq * t) +
                         0.1 * std::sin(6 * kPi * freq * t);
        out[first + i] += static_cast<float>(gain * env * s);
    }
}

// A slow pad chord that swells in and out over its length.
void Pad(std::vector<float>& out, double start, double seconds, const std::vector<double>& notes) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Zero at both ends and, squared below, gentle in its slope there too, so a pad enters and
        // leaves without a step.
        const double env = std::sin(kPi * t / seconds);
        double s = 0;
        // The note number doubles as a phase offset in radians, so the chord's sines do not all
        // start together.
        for (double n : notes) s += std::sin(2 * kPi * Midi(n) * t + n);
        out[first + i] += static_cast<float>(0.05 * env * env * s);
    }
}

// One pad chord a bar, with up to eight plucked notes over it at half-beat steps. The result is
// exactly bars * 4 * beat seconds long: 8 bars at 0.75 make 24 s.
std::vector<float> Track(unsigned seed, int root, double beat, int bars) {
    // Semitones above the root: a major pentatonic scale, whose notes sit well over all four
    // chords in whatever order they are drawn.
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    const std::vector<std::vector<int>> chords = {{0, 7, 16}, {-3, 4, 12}, {-7, 0, 9}, {-5, 2, 11}};
    std::mt19937 rng(seed);
    const double barLength = beat * 4;
    // The extra second holds what rings past the last bar; the final pad, for one, overruns by 0.2
    // of a bar, 0.6 s at a beat of 0.75.
    std::vector<float> out(static_cast<size_t>(barLength * bars * kRate) + kRate, 0.0f);
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar % chords.size()];
        std::vector<double> pad;
        // An octave below the melody's root: with root 62 the first chord is 50, 57, 66.
        for (int c : chord) pad.push_back(root - 12 + c);
        // A fifth longer than the bar, so each pad fades out under the next one's swell.
        Pad(out, bar * barLength, barLength * 1.2, pad);
        for (int step = 0; step < 8; ++step) {
            // One step in four, on average, is a rest. A rest draws one number and a note two, so
            // an added, removed or reordered draw changes the rest of the tune. The plain
            // remainder keeps the result the same everywhere: mt19937's sequence is fixed by the
            // standard, while the library distributions' results are not.
            if (rng() % 4 == 0) continue;
            const int note = root + scale[rng() % 8];
            Pluck(out, bar * barLength + step * beat / 2, Midi(note), 2.5, 0.12);
        }
    }
    // Fold the tail into the head so the loop joins without a click.
    const size_t loop = static_cast<size_t>(barLength * bars * kRate);
    for (size_t i = loop; i < out.size(); ++i) out[i - loop] += out[i];
    // The tail now sounds at the head; left in place as well, it would play twice and delay the
    // repeat by a second.
    out.resize(loop);
    return out;
}

std::vector<float> Jingle() {
    std::vector<float> out(static_cast<size_t>(2.2 * kRate), 0.0f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Pluck(out, i * 0.12, Midi(notes[i]), 2.0, 0.25);
    // Falls on the next 0.12 s step after the four notes, as a softer top note.
    Pluck(out, 0.48, Midi(88), 1.7, 0.15);
    return out;
}

// The payoff of the word that uses the whole wheel: a quick run up two octaves, a bright chord
// rung under its top, and a shimmer of high bells dying away over it.
std::vector<float> FullWheel() {
    std::vector<float> out(static_cast<size_t>(1.8 * kRate), 0.0f);
    const int run[] = {67, 72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 7; ++i) Pluck(out, i * 0.055, Midi(run[i]), 1.2, 0.16);
    // Starts just after the run's last note at 0.33 s and ends with the buffer, 0.40 + 1.4 = 1.8
    // s.
    for (int note : {84, 88, 91, 96}) Pluck(out, 0.40, Midi(note), 1.4, 0.12);
    std::mt19937 rng(71);
    for (int i = 0; i < 9; ++i) {
        const int bell = 96 + static_cast<int>(rng() % 8);
        // The gain falls evenly from 0.05 for the first bell to about 0.017 for the ninth.
        Pluck(out, 0.45 + 0.07 * i, Midi(bell), 0.6, 0.05 * (1.0 - i / 12.0));
    }
    return out;
}

// Encodes mono samples at kRate. Data passes from the Vorbis analysis through its bitrate stage
// into packets, and from the Ogg stream into pages, which are written as they fill. The folder
// must exist already, since fopen does not create one.
bool WriteOgg(const std::string& path, const std::vector<float>& samples, float quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kRate, quality) != 0) return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "harf musicgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The serial number goes into every page header, so it has to be constant for repeated runs to
    // give identical files.
    ogg_stream_init(&os, 20260101);
    ogg_packet header, comm, code;
    // A decoder needs these three headers, in this order, before any audio.
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    // Flushing forces the headers out even if their page is not full, so that audio begins on a
    // new page, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, og.header_len, file);
        std::fwrite(og.body, 1, og.body_len, file);
    }
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        const size_t chunk = std::min<size_t>(1024, samples.size() - pos);
        if (chunk == 0) {
            // Zero samples tells the encoder that the input has ended; it then marks its last
            // packet, and that mark ends the outer loop. An empty input comes straight here.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
            // Overlapping notes can add up to more than full scale, so each sample is clamped to
            // -1..1.
            for (size_t i = 0; i < chunk; ++i)
                buffer[0][i] = std::fmax(-1.0f, std::fmin(1.0f, samples[pos + i]));
            vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
            pos += chunk;
        }
        // The encoder holds samples back until a block is complete, so one chunk may yield no
        // block or several; each is drained before more input goes in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og)) {
                    std::fwrite(og.header, 1, og.header_len, file);
                    std::fwrite(og.body, 1, og.body_len, file);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    // Torn down in reverse order of dependence: the block uses the analysis state, and that uses
    // the info, which therefore goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    std::fclose(file);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : "assets";
    // The first failure stops the chain: later files are not attempted, and those already written
    // stay.
    bool ok = WriteOgg(assets + "/music/calm1.ogg", Track(11, 62, 0.75, 8), 0.0f) &&
              WriteOgg(assets + "/music/calm2.ogg", Track(23, 57, 0.85, 8), 0.0f) &&
              WriteOgg(assets + "/music/calm3.ogg", Track(37, 65, 0.7, 8), 0.0f) &&
              WriteOgg(assets + "/sounds/win.ogg", Jingle(), 0.2f) &&
              WriteOgg(assets + "/sounds/fullword.ogg", FullWheel(), 0.2f);
    if (!ok) std::fprintf(stderr, "musicgen: cannot write under %s\n", assets.c_str());
    return ok ? 0 : 1;
}
