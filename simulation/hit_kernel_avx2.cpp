// SPDX-License-Identifier: GPL-3.0-or-later
// The AVX2 kernel: sixteen traces at a time, four to a vector register, each
// step the scalar step's operations on four lanes. Vector multiplication,
// addition and rounding round exactly as their scalar forms, so every lane
// takes the steps the tracer takes. Compiled for AVX2 by a function
// attribute only, so the program still runs on any x86-64; RunJobs calls
// this only where the processor has AVX2.
#include "simulation/hit_kernel.h"

#include "simulation/beam_tracer.h"

#include <climits>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BAHNWENDER_AVX2_KERNEL 1
#endif

namespace bahnwender::detail {

#ifdef BAHNWENDER_AVX2_KERNEL

namespace {

constexpr int vectors = 4; // side by side, so that one's step overlaps the others' latencies
constexpr int lanes = 4 * vectors;

// The lanes' state, each quantity in four-lane rows.
struct alignas(32) Lanes {
    double x[lanes], y[lanes], vx[lanes], vy[lanes];
    double minusB1[lanes], plusB1[lanes], minusB3[lanes];
    // The eight bytes of the table that end with the code of the lane's
    // pixel: the code is the top byte, its zone bits the word's top bits.
    long long code[lanes];
};

long long CodeWord(const std::uint8_t* origin, int px, int py)
{
    long long word;
    std::memcpy(&word, origin + std::ptrdiff_t(py) * FieldBitmap::stride + px - 7, sizeof word);
    return word;
}

} // namespace

__attribute__((target("avx2"))) bool RunJobsAvx2(const TraceTable& table, std::span<const TraceJob> jobs,
                                                 std::span<std::uint8_t> hits, const std::atomic<bool>& cancel)
{
    static_assert(pixel_code::zoneA == 0x80 && pixel_code::zoneB == 0x40 && pixel_code::stop == 0x20,
                  "the kernel finds the zone bits at bits 63 and 62 of a code word, the stop bit at 61");
    Lanes s;
    const TraceJob* job[lanes];
    long deadline[lanes]; // the round whose step is the lane's last under the step limit
    int busy[vectors] = {};
    int busyLanes = 0;
    std::size_t next = 0;
    long nextDeadline = LONG_MAX;
    const std::uint8_t* const origin = table.Origin();
    const TargetBounds target = table.Target();

    // Gives lane l the next job, whose first step comes in round `first`;
    // without one the lane rests: no speed, no field, no job.
    const auto fill = [&](int l, long first) {
        while (next < jobs.size()) {
            const TraceJob& j = jobs[next++];
            const TraceStart& start = *j.start;
            if (start.steps >= maxStepsPerTrace)
                continue; // ended at the step limit, off the target
            job[l] = &j;
            s.x[l] = start.motion.x, s.y[l] = start.motion.y;
            s.vx[l] = start.motion.vx, s.vy[l] = start.motion.vy;
            s.minusB1[l] = -j.B1, s.plusB1[l] = j.B1, s.minusB3[l] = -j.B3;
            s.code[l] = CodeWord(origin, start.px, start.py);
            deadline[l] = first + (maxStepsPerTrace - start.steps) - 1;
            nextDeadline = deadline[l] < nextDeadline ? deadline[l] : nextDeadline;
            ++busy[l / 4], ++busyLanes;
            return;
        }
        job[l] = nullptr;
        s.x[l] = s.y[l] = s.vx[l] = s.vy[l] = 0.0;
        s.minusB1[l] = s.plusB1[l] = s.minusB3[l] = 0.0;
        s.code[l] = 0;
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
    const __m256d launchColumn = _mm256_set1_pd(launchPixel.px);
    const __m256d launchRow = _mm256_set1_pd(launchPixel.py);
    const __m256d lastColumn = _mm256_set1_pd(FieldBitmap::columns - 1);
    const __m256d lastRow = _mm256_set1_pd(FieldBitmap::rows - 1);
    const __m256d stride = _mm256_set1_pd(FieldBitmap::stride);
    const __m256i stopBit = _mm256_set1_epi64x(1LL << 61);
    const auto* const words = reinterpret_cast<const long long*>(origin - 7);

    for (long round = 0; busyLanes > 0; ++round) {
        if (round % 1024 == 0 && cancel.load(std::memory_order_relaxed))
            return false;
        for (int g = 0; g < vectors; ++g) {
            if (busy[g] == 0)
                continue;
            const int o = 4 * g;
            __m256d x = _mm256_load_pd(s.x + o), y = _mm256_load_pd(s.y + o);
            __m256d vx = _mm256_load_pd(s.vx + o), vy = _mm256_load_pd(s.vy + o);
            __m256i code = _mm256_load_si256(reinterpret_cast<const __m256i*>(s.code + o));

            // The field at the pixel before the step: zone bit A (the sign
            // bit) picks -B1 over none and -B3 over +B1, zone bit B the latter.
            const __m256d a = _mm256_castsi256_pd(code);
            const __m256d b = _mm256_castsi256_pd(_mm256_slli_epi64(code, 1));
            const __m256d withoutB = _mm256_blendv_pd(zero, _mm256_load_pd(s.minusB1 + o), a);
            const __m256d withB = _mm256_blendv_pd(_mm256_load_pd(s.plusB1 + o), _mm256_load_pd(s.minusB3 + o), a);
            const __m256d field = _mm256_blendv_pd(withoutB, withB, b);

            // beam_step::Step.
            const __m256d ax = _mm256_mul_pd(_mm256_xor_pd(vy, sign), field);
            const __m256d ay = _mm256_mul_pd(vx, field);
            vx = _mm256_add_pd(_mm256_mul_pd(ax, dt), vx);
            vy = _mm256_add_pd(_mm256_mul_pd(ay, dt), vy);
            x = _mm256_add_pd(_mm256_mul_pd(vx, dt), x);
            y = _mm256_add_pd(_mm256_mul_pd(vy, dt), y);

            // beam_step::ColumnOf and RowOf: halfway to even, as lrint. Then
            // clamped into the table's ring, NaN too (max gives its second
            // operand when the first is NaN): every pixel outside the paint
            // area lands on a stop pixel, every pixel inside on itself.
            constexpr int nearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
            __m256d px = _mm256_add_pd(_mm256_round_pd(_mm256_mul_pd(perUnit, x), nearest), launchColumn);
            __m256d py = _mm256_sub_pd(launchRow, _mm256_round_pd(_mm256_mul_pd(perUnit, y), nearest));
            px = _mm256_min_pd(_mm256_max_pd(px, zero), lastColumn);
            py = _mm256_min_pd(_mm256_max_pd(py, zero), lastRow);
            const __m128i index = _mm256_cvtpd_epi32(_mm256_add_pd(_mm256_mul_pd(py, stride), px));
            code = _mm256_i32gather_epi64(words, index, 1);

            _mm256_store_pd(s.x + o, x), _mm256_store_pd(s.y + o, y);
            _mm256_store_pd(s.vx + o, vx), _mm256_store_pd(s.vy + o, vy);
            _mm256_store_si256(reinterpret_cast<__m256i*>(s.code + o), code);

            if (!_mm256_testz_si256(code, stopBit)) {
                // The trace ended: on the target when its true pixel is in
                // the hit band, else over an edge.
                const int stopped = _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_slli_epi64(code, 2)));
                for (int k = 0; k < 4; ++k) {
                    const int l = o + k;
                    if (!(stopped >> k & 1) || !job[l])
                        continue;
                    finish(l, beam_step::InTargetBand(beam_step::ColumnOf(s.x[l]), beam_step::RowOf(s.y[l]), target));
                    fill(l, round + 1);
                }
            }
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
