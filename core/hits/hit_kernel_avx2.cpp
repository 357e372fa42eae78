// SPDX-License-Identifier: GPL-3.0-or-later
// The AVX2 kernel: 32 traces at a time, four to a vector register, each
// step the scalar step's operations on four lanes. Vector multiplication,
// addition and conversion round exactly as their scalar forms, so every lane
// takes the steps the tracer takes. Compiled for AVX2 by a function
// attribute only, so the program still runs on any x86-64; RunJobs calls
// this only where the processor has AVX2.
//
// Most steps need no pixel: where the table says that every pixel within a
// distance d of a lane's pixel has the same code, and the lane cannot move
// d pixels in the next k steps, those k steps keep the field and cannot end
// the trace, so the kernel only moves the particles (SafeSteps in
// hit_kernel.h). A vector looks up its pixels again when the first of its
// four lanes needs to.
#include "core/hits/hit_kernel.h"

#include "core/physics/beam_tracer.h"

#include <climits>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BAHNWENDER_AVX2_KERNEL 1
#endif

namespace bahnwender::detail {

#ifdef BAHNWENDER_AVX2_KERNEL

namespace {

constexpr int vectors = 8; // side by side, so that one's step overlaps the others' latencies
constexpr int lanes = 4 * vectors;

// The lanes' state, each quantity in four-lane rows.
struct alignas(32) Lanes {
    double x[lanes], y[lanes], vx[lanes], vy[lanes];
    double field[lanes]; // at the pixel of the last look-up
    double minusB1[lanes], plusB1[lanes], minusB3[lanes];
    double reach[lanes]; // pixels per unit of speed and step, with margin; infinite: never skip
    // The eight bytes of the table that end with the code of the lane's
    // pixel: the code is the top byte, its zone bits the word's top bits.
    long long code[lanes];
    // INT_MAX for a resting lane, INT_MIN for a busy one: a resting lane
    // never holds its vector's next look-up back.
    int restingFloor[lanes];
};

long long CodeWord(const std::uint8_t* origin, int px, int py)
{
    long long word;
    std::memcpy(&word, origin + std::ptrdiff_t(py) * FieldBitmap::stride + px - 7, sizeof word);
    return word;
}

// A resting lane: no speed, no field, no stop.
constexpr long long restingCode = static_cast<long long>(pixel_code::farthest) << 56;

} // namespace

__attribute__((target("avx2"))) bool RunJobsAvx2(const TraceTable& table, std::span<const TraceJob> jobs,
                                                 std::span<std::uint8_t> hits, const std::atomic<bool>& cancel)
{
    static_assert(pixel_code::zoneA == 0x80 && pixel_code::zoneB == 0x40 && pixel_code::stop == 0x20
                      && pixel_code::distanceMask == 0x1F,
                  "the kernel finds the zone bits at bits 63 and 62 of a code word, the stop bit at 61, the distance below");
    Lanes s;
    const TraceJob* job[lanes];
    long deadline[lanes]; // the round whose step is the lane's last under the step limit
    int busy[vectors] = {};
    int skip[vectors] = {}; // steps each vector takes before its next look-up
    int busyLanes = 0;
    std::size_t next = 0;
    long nextDeadline = LONG_MAX;
    const std::uint8_t* const origin = table.Origin();
    const Rect target = table.Target();

    // Gives lane l the next job, whose first step comes in round `first`;
    // without one the lane rests.
    const auto fill = [&](int l, long first) {
        skip[l / 4] = 0; // the new lane's distance is not yet weighed
        while (next < jobs.size()) {
            const TraceJob& j = jobs[next++];
            const TraceStart& start = *j.start;
            if (start.steps >= maxStepsPerTrace)
                continue; // ended at the step limit, off the target
            job[l] = &j;
            s.x[l] = start.motion.x, s.y[l] = start.motion.y;
            s.vx[l] = start.motion.vx, s.vy[l] = start.motion.vy;
            s.minusB1[l] = -j.B1, s.plusB1[l] = j.B1, s.minusB3[l] = -j.B3;
            s.reach[l] = ReachOf(j.B1, j.B3);
            s.code[l] = CodeWord(origin, start.px, start.py);
            s.field[l] = pixel_code::FieldOf(std::uint8_t(std::uint64_t(s.code[l]) >> 56), j.B1, j.B3);
            s.restingFloor[l] = INT_MIN;
            deadline[l] = first + (maxStepsPerTrace - start.steps) - 1;
            nextDeadline = deadline[l] < nextDeadline ? deadline[l] : nextDeadline;
            ++busy[l / 4], ++busyLanes;
            return;
        }
        job[l] = nullptr;
        s.x[l] = s.y[l] = s.vx[l] = s.vy[l] = s.field[l] = 0.0;
        s.minusB1[l] = s.plusB1[l] = s.minusB3[l] = 0.0;
        s.reach[l] = reachPerSpeed;
        s.code[l] = restingCode;
        s.restingFloor[l] = INT_MAX;
        deadline[l] = LONG_MAX;
    };
    const auto finish = [&](int l, bool hit) {
        hits[job[l]->slot] += hit;
        --busy[l / 4], --busyLanes;
    };
    for (int l = 0; l < lanes; ++l)
        fill(l, 0);

    const __m256d zero = _mm256_setzero_pd();
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d dt = _mm256_set1_pd(beam_step::dt);
    const __m256d perUnit = _mm256_set1_pd(beam_step::pixelsPerUnit);
    // Columns 0 to 991 and rows 0 to 421, relative to the launch pixel.
    const __m128i lowestColumn = _mm_set1_epi32(-launchPixel.px);
    const __m128i highestColumn = _mm_set1_epi32(FieldBitmap::columns - 1 - launchPixel.px);
    const __m128i lowestRow = _mm_set1_epi32(launchPixel.py - (FieldBitmap::rows - 1));
    const __m128i highestRow = _mm_set1_epi32(launchPixel.py);
    static_assert(FieldBitmap::stride == 1 << 10);
    const __m256i stopBit = _mm256_set1_epi64x(1LL << 61);
    const __m256i distanceBits = _mm256_set1_epi64x(pixel_code::distanceMask);
    // 2^52: or-ed into the exponent of a small integer, gives 2^52 + it.
    const __m256i twoTo52Bits = _mm256_set1_epi64x(0x4330000000000000LL);
    const __m256d twoTo52 = _mm256_set1_pd(4503599627370496.0);
    const __m256d slackedOne = _mm256_set1_pd(distanceSlack);
    const __m256d slack = _mm256_set1_pd(reachSlack);
    // Eight bytes ending with the launch pixel's code.
    const auto* const words = reinterpret_cast<const long long*>(
        origin + std::ptrdiff_t(launchPixel.py) * FieldBitmap::stride + launchPixel.px - 7);

    for (long round = 0; busyLanes > 0; ++round) {
        if (round % 1024 == 0 && cancel.load(std::memory_order_relaxed))
            return false;
        for (int g = 0; g < vectors; ++g) {
            if (busy[g] == 0)
                continue;
            const int o = 4 * g;
            __m256d x = _mm256_load_pd(s.x + o), y = _mm256_load_pd(s.y + o);
            __m256d vx = _mm256_load_pd(s.vx + o), vy = _mm256_load_pd(s.vy + o);
            const __m256d field = _mm256_load_pd(s.field + o);

            // beam_step::Step, with the field at the pixel before the step.
            const __m256d ax = _mm256_mul_pd(_mm256_xor_pd(vy, sign), field);
            const __m256d ay = _mm256_mul_pd(vx, field);
            vx = _mm256_add_pd(_mm256_mul_pd(ax, dt), vx);
            vy = _mm256_add_pd(_mm256_mul_pd(ay, dt), vy);
            x = _mm256_add_pd(_mm256_mul_pd(vx, dt), x);
            y = _mm256_add_pd(_mm256_mul_pd(vy, dt), y);
            _mm256_store_pd(s.x + o, x), _mm256_store_pd(s.y + o, y);
            _mm256_store_pd(s.vx + o, vx), _mm256_store_pd(s.vy + o, vy);
            if (skip[g] > 0) {
                --skip[g]; // the same code as at the last look-up
                continue;
            }

            // beam_step::ColumnOf and RowOf: the conversion rounds as lrint
            // does (halfway to even, in the default rounding mode); values
            // beyond an int and NaN become INT_MIN. Then clamped into the
            // table: every pixel outside the paint area lands on the ring of
            // stop pixels, every pixel inside on itself. The table's base
            // address holds the launch pixel's offset.
            __m128i column = _mm256_cvtpd_epi32(_mm256_mul_pd(perUnit, x)); // px - 8
            __m128i row = _mm256_cvtpd_epi32(_mm256_mul_pd(perUnit, y));    // 160 - py
            column = _mm_min_epi32(_mm_max_epi32(column, lowestColumn), highestColumn);
            row = _mm_min_epi32(_mm_max_epi32(row, lowestRow), highestRow);
            __m256i code = _mm256_i32gather_epi64(words, _mm_sub_epi32(column, _mm_slli_epi32(row, 10)), 1);
            _mm256_store_si256(reinterpret_cast<__m256i*>(s.code + o), code);

            bool refilled = false;
            if (!_mm256_testz_si256(code, stopBit)) {
                // The trace ended: on the target when its true pixel is in
                // the hit band, else over an edge. The next job takes the lane.
                const int stopped = _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_slli_epi64(code, 2)));
                for (int k = 0; k < 4; ++k) {
                    const int l = o + k;
                    if (!(stopped >> k & 1) || !job[l])
                        continue;
                    finish(l, beam_step::InTargetBand(beam_step::ColumnOf(s.x[l]), beam_step::RowOf(s.y[l]), target));
                    fill(l, round + 1);
                    refilled = true;
                }
                code = _mm256_load_si256(reinterpret_cast<const __m256i*>(s.code + o));
            }

            // The field for the next steps: zone bit A (the sign bit) picks
            // -B1 over none and -B3 over +B1, zone bit B the latter.
            const __m256d a = _mm256_castsi256_pd(code);
            const __m256d b = _mm256_castsi256_pd(_mm256_slli_epi64(code, 1));
            const __m256d withoutB = _mm256_blendv_pd(zero, _mm256_load_pd(s.minusB1 + o), a);
            const __m256d withB = _mm256_blendv_pd(_mm256_load_pd(s.plusB1 + o), _mm256_load_pd(s.minusB3 + o), a);
            _mm256_store_pd(s.field + o, _mm256_blendv_pd(withoutB, withB, b));
            if (refilled)
                continue; // fill has asked for a look-up at the next step

            // SafeSteps (hit_kernel.h) for all four lanes: the fewest of
            // (d - 1.001) / (reach |v| + 1e-6), at most 64, none for NaN
            // (which converts to INT_MIN).
            const __m256i distanceWord = _mm256_and_si256(_mm256_srli_epi64(code, 56), distanceBits);
            const __m256d distance = _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(distanceWord, twoTo52Bits)), twoTo52);
            const __m256d speed = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(vx, vx), _mm256_mul_pd(vy, vy)));
            const __m256d moves = _mm256_add_pd(_mm256_mul_pd(_mm256_load_pd(s.reach + o), speed), slack);
            __m128i steps = _mm256_cvttpd_epi32(_mm256_div_pd(_mm256_sub_pd(distance, slackedOne), moves));
            steps = _mm_max_epi32(steps, _mm_load_si128(reinterpret_cast<const __m128i*>(s.restingFloor + o)));
            steps = _mm_min_epi32(steps, _mm_shuffle_epi32(steps, 0x4E));
            steps = _mm_min_epi32(steps, _mm_shuffle_epi32(steps, 0xB1));
            const int safe = _mm_cvtsi128_si32(steps);
            skip[g] = safe < 0 ? 0 : safe > mostSafeSteps ? mostSafeSteps : safe;
        }
        if (round == nextDeadline) {
            // Traces that took their last allowed step without ending.
            nextDeadline = LONG_MAX;
            for (int l = 0; l < lanes; ++l) {
                if (job[l] && deadline[l] == round) {
                    finish(l, false);
                    fill(l, round + 1);
                }
                if (job[l] && deadline[l] < nextDeadline)
                    nextDeadline = deadline[l];
            }
        }
    }
    return true;
}

#else

// No AVX2 on this platform: RunJobs never gets here, but the name is defined.
bool RunJobsAvx2(const TraceTable& table, std::span<const TraceJob> jobs, std::span<std::uint8_t> hits,
                 const std::atomic<bool>& cancel)
{
    return RunJobsScalar(table.Origin(), table.Target(), jobs, hits, cancel);
}

#endif

} // namespace bahnwender::detail
