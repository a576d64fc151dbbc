// SPDX-License-Identifier: MIT
// A short, repeatable fuzz run for the quick loop: a fuzz target built with
// the ordinary compiler, without libFuzzer, fed its seed corpus and then a
// fixed-seed stream of inputs mutated from it. The same seed gives the same
// inputs on every machine, so a failure here is found again by running the
// same command: seeded_run RUNS SEED CORPUS_FOLDER...
// The target aborts on a finding; the input that did it is written out first.
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

using Input = std::string;

// The input being run, for the abort handler to print: a signal handler
// can reach nothing else.
struct Running
{
    const Input *input = nullptr;
    long run = -1;
};
Running &running()
{
    static Running current;
    return current;
}

extern "C" void printRunningInput(int)
{
    const Running &current = running();
    if (current.input) {
        std::fprintf(stderr, "seeded_run: input %ld (-1: a seed) was \"", current.run);
        for (const char c : *current.input) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\')
                std::fputc(byte, stderr);
            else
                std::fprintf(stderr, "\\x%02x", byte);
        }
        std::fputs("\"\n", stderr);
    }
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

// splitmix64: small, and the same stream everywhere (the standard
// distributions are not).
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) { }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15U);
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
        return z ^ (z >> 31U);
    }
    // 0 to bound - 1; bound > 0.
    std::size_t below(std::size_t bound) { return std::size_t(next() % bound); }

private:
    std::uint64_t m_state;
};

// What entries are made of: digits, the marks, signs, brackets, exponents,
// line feeds between a trip's entries, currency symbols; then, in UTF-8, the
// euro sign, the no-break and narrow no-break spaces, the Arabic decimal and
// thousands marks and comma, five in Arabic, Persian and full-width digits,
// the Persian slash, the ideographic full stop, the minus sign, an en dash,
// direction marks, the full-width comma and point, and a locale's own
// exponent mark.
// clang-format off
constexpr auto Pieces = std::to_array<std::string_view>({
    "0", "1", "5", "9", "00", "000", ".", ",", "'", " ", "-", "+", "e", "E", "(", ")", "\n",
    "$", "kr", "CHF", "1e308", "4.9e-324",
    "\u20ac", "\u00a0", "\u202f", "\u066b", "\u066c", "\u060c", "\u0665", "\u06f5", "\uff15",
    "/", "\u3002", "\u2212", "\u2013", "\u200f", "\u061c", "\uff0c", "\uff0e", "\u00d710^",
});
// clang-format on

constexpr std::size_t MaxLength = 512;

Input mutated(Input input, const std::vector<Input> &pool, Random &random)
{
    const std::size_t steps = 1 + random.below(4);
    for (std::size_t step = 0; step < steps; ++step) {
        const std::size_t at = random.below(input.size() + 1);
        switch (random.below(7)) {
        case 0: // another locale, or entry kind: the first byte
            if (input.empty())
                input += char(random.below(256));
            else
                input[0] = char(random.below(256));
            break;
        case 1: // a bit flipped
            if (!input.empty()) {
                char &byte = input[random.below(input.size())];
                byte = char(static_cast<unsigned char>(byte) ^ (1U << random.below(8)));
            }
            break;
        case 2: // a piece put in
        case 3:
            input.insert(at, Pieces[random.below(Pieces.size())]);
            break;
        case 4: // a stretch taken out
            if (at < input.size())
                input.erase(at, 1 + random.below(std::min<std::size_t>(8, input.size() - at)));
            break;
        case 5: { // a stretch of another input put in
            const Input &other = pool[random.below(pool.size())];
            if (!other.empty()) {
                const std::size_t from = random.below(other.size());
                input.insert(at, other, from, 1 + random.below(other.size() - from));
            }
            break;
        }
        default: // a byte replaced by a piece
            if (at < input.size())
                input.replace(at, 1, Pieces[random.below(Pieces.size())]);
            break;
        }
    }
    if (input.size() > MaxLength)
        input.resize(MaxLength);
    return input;
}

void runOne(const Input &input, long run)
{
    running() = { &input, run };
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.data()), input.size());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS SEED CORPUS_FOLDER...\n", argv[0]);
        return 2;
    }
    const long runs = std::strtol(argv[1], nullptr, 10);
    Random random(std::strtoull(argv[2], nullptr, 10));
    std::signal(SIGABRT, printRunningInput);

    // The seeds in name order, so that the stream does not depend on the
    // order a file system lists them in.
    std::vector<std::filesystem::path> files;
    for (int i = 3; i < argc; ++i) {
        for (const auto &entry : std::filesystem::directory_iterator(argv[i])) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<Input> pool;
    for (const auto &file : files) {
        std::ifstream in(file, std::ios::binary);
        pool.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        runOne(pool.back(), -1);
    }
    if (pool.empty()) {
        std::fprintf(stderr, "seeded_run: no seeds\n");
        return 2;
    }

    // Each input is mutated from a seed or from one of the latest inputs,
    // which reach a few steps further from the seeds.
    const std::size_t seeds = pool.size();
    constexpr std::size_t Latest = 64;
    for (long run = 0; run < runs; ++run) {
        const bool fromSeed = pool.size() == seeds || random.below(2) == 0;
        const std::size_t from = fromSeed ? random.below(seeds)
                                          : seeds + random.below(pool.size() - seeds);
        Input input = mutated(pool[from], pool, random);
        runOne(input, run);
        if (pool.size() < seeds + Latest)
            pool.push_back(std::move(input));
        else
            pool[seeds + random.below(Latest)] = std::move(input);
    }
    std::printf("seeded_run: %zu seeds and %ld mutated inputs, no finding\n", seeds, runs);
    return 0;
}
