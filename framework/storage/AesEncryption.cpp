#include "framework/storage/AesEncryption.h"

#include "engine/core/Resets.h"

#include <openssl/evp.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::size_t kBlock = 16;
constexpr int kIterations = 1000;
// The text is handled in pieces of this many deciphered bytes: a whole number
// of cipher blocks and of Base64 quanta, small enough to stay in the cache.
constexpr std::size_t kChunk = 12288;
static_assert(kChunk % kBlock == 0 && kChunk % 3 == 0);

struct CipherDeleter {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};

struct KeyMaterial {
    std::array<unsigned char, AesEncryption::KeyLength / 8> key{};
    std::array<unsigned char, kBlock> iv{};
    // Fetched once: the implicit fetch of EVP_aes_128_cbc() costs a lookup on every use.
    std::shared_ptr<EVP_CIPHER> cipher;
};

// The key is derived on a thread of its own, started by Prepare (or the first
// use): the OpenSSL set-up and PBKDF2 cost milliseconds that the start need
// not wait for.
struct State {
    std::mutex mutex;
    std::shared_future<KeyMaterial> material;
    std::optional<Pelm::Saving::SaveCipherSettings> testSettings;
};
State& TheState() {
    static State state;
    return state;
}

KeyMaterial Derive(const Pelm::Saving::SaveCipherSettings& settings) {
    KeyMaterial m;
    if (PKCS5_PBKDF2_HMAC(settings.Password.data(), static_cast<int>(settings.Password.size()),
                          reinterpret_cast<const unsigned char*>(settings.SaltKey.data()),
                          static_cast<int>(settings.SaltKey.size()), kIterations, EVP_sha1(),
                          static_cast<int>(m.key.size()), m.key.data()) != 1)
        throw std::runtime_error("The save cipher key cannot be derived");
    std::memcpy(m.iv.data(), settings.VIKey.data(), kBlock);
    m.cipher.reset(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), CipherDeleter{});
    if (!m.cipher) throw std::runtime_error("The save cipher cannot be set up");
    return m;
}

// Reads and checks the setting now (a broken one throws here) and starts the derivation.
std::shared_future<KeyMaterial> Start() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.material.valid()) {
        Pelm::Saving::SaveCipherSettings settings =
            s.testSettings ? *s.testSettings : Pelm::Saving::SaveCipherSettings::Load();
        if (settings.VIKey.size() != kBlock) throw std::runtime_error("The save cipher's VIKey must be 16 bytes");
        s.material = std::async(std::launch::async, [settings = std::move(settings)] { return Derive(settings); }).share();
    }
    return s.material;
}

KeyMaterial Get() { return Start().get(); }

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context NewContext(const KeyMaterial& m, bool encrypt) {
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), m.cipher.get(), nullptr, m.key.data(), m.iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw std::runtime_error("The save cipher cannot be set up");
    return ctx;
}

// Whole blocks only (kChunk at most), so no state is left for a final step; out may be in.
void Update(EVP_CIPHER_CTX* ctx, unsigned char* out, const unsigned char* in, std::size_t size) {
    int written = 0;
    if (size > 0 && (EVP_CipherUpdate(ctx, out, &written, in, static_cast<int>(size)) != 1 ||
                     static_cast<std::size_t>(written) != size))
        throw std::runtime_error("The save cipher failed");
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

#if defined(__x86_64__)
// Sixteen symbols at a time with SSSE3's byte shuffles: each symbol's class
// is looked up by its two nibbles (the classes of a symbol's nibbles share a
// bit only outside the alphabet), and one more look-up turns the class into
// the offset from the character to its six bits.
bool HasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

// The characters used (a multiple of 16), stopping before the first sixteen
// with anything outside the alphabet; out needs 16 bytes of room per 12 written.
__attribute__((target("ssse3"))) std::size_t DecodeSixteens(const char* in, std::size_t size, unsigned char* out,
                                                           std::size_t room, std::size_t& written) {
    const __m128i lowClass = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A,
                                           0x1B, 0x1B, 0x1B, 0x1A);
    const __m128i highClass = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10,
                                            0x10, 0x10, 0x10, 0x10);
    const __m128i offsets = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i slash = _mm_set1_epi8(0x2F);
    std::size_t used = 0;
    std::size_t made = 0;
    while (size - used >= 16 && room - made >= 16) {
        __m128i symbols = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + used));
        const __m128i high = _mm_and_si128(_mm_srli_epi32(symbols, 4), slash);  // 0x2F also masks the nibbles
        const __m128i low = _mm_and_si128(symbols, slash);
        const __m128i shared = _mm_and_si128(_mm_shuffle_epi8(lowClass, low), _mm_shuffle_epi8(highClass, high));
        if (_mm_movemask_epi8(_mm_cmpgt_epi8(shared, _mm_setzero_si128())) != 0) break;
        const __m128i isSlash = _mm_cmpeq_epi8(symbols, slash);
        symbols = _mm_add_epi8(symbols, _mm_shuffle_epi8(offsets, _mm_add_epi8(isSlash, high)));
        // Four six-bit symbols to three bytes, in each 32-bit lane, then the lanes' bytes in order.
        const __m128i pairs = _mm_maddubs_epi16(symbols, _mm_set1_epi32(0x01400140));
        const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
        const __m128i bytes =
            _mm_shuffle_epi8(quads, _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + made), bytes);
        used += 16;
        made += 12;
    }
    written = made;
    return used;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The same as DecodeSixteens, thirty-two symbols at a time (each half of the
// register as one sixteen); out needs 32 bytes of room per 24 written.
__attribute__((target("avx2"))) std::size_t DecodeThirtyTwos(const char* in, std::size_t size, unsigned char* out,
                                                            std::size_t room, std::size_t& written) {
    const __m256i lowClass = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A,
                                              0x1B, 0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                              0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i highClass = _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10,
                                               0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                                               0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m256i offsets = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4,
                                             -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i laneBytes = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5,
                                               4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m256i together = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);  // the two halves' twelve bytes side by side
    const __m256i slash = _mm256_set1_epi8(0x2F);
    std::size_t used = 0;
    std::size_t made = 0;
    while (size - used >= 32 && room - made >= 32) {
        __m256i symbols = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + used));
        const __m256i high = _mm256_and_si256(_mm256_srli_epi32(symbols, 4), slash);
        const __m256i low = _mm256_and_si256(symbols, slash);
        const __m256i shared =
            _mm256_and_si256(_mm256_shuffle_epi8(lowClass, low), _mm256_shuffle_epi8(highClass, high));
        if (_mm256_movemask_epi8(_mm256_cmpgt_epi8(shared, _mm256_setzero_si256())) != 0) break;
        const __m256i isSlash = _mm256_cmpeq_epi8(symbols, slash);
        symbols = _mm256_add_epi8(symbols, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(isSlash, high)));
        const __m256i pairs = _mm256_maddubs_epi16(symbols, _mm256_set1_epi32(0x01400140));
        const __m256i quads = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(quads, laneBytes), together);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + made), bytes);
        used += 32;
        made += 24;
    }
    written = made;
    return used;
}

// Whether any byte has its top bit set: outside ASCII, so the UTF-8 check has
// work to do. Four registers at a time, so the loads need not wait on each other.
__attribute__((target("avx2"))) bool HasHighBytesAvx2(const unsigned char* data, std::size_t size) {
    __m256i a = _mm256_setzero_si256(), b = a, c = a, d = a;
    std::size_t i = 0;
    for (; i + 128 <= size; i += 128) {
        a = _mm256_or_si256(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i)));
        b = _mm256_or_si256(b, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 32)));
        c = _mm256_or_si256(c, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 64)));
        d = _mm256_or_si256(d, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 96)));
    }
    unsigned char rest = 0;
    for (; i < size; ++i) rest |= data[i];
    const __m256i all = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
    return _mm256_movemask_epi8(all) != 0 || (rest & 0x80) != 0;
}

bool HasHighBytes(const unsigned char* data, std::size_t size) {
    if (HasAvx2()) return HasHighBytesAvx2(data, size);
    __m128i any = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)));
    unsigned char rest = 0;
    for (; i < size; ++i) rest |= data[i];
    return _mm_movemask_epi8(any) != 0 || (rest & 0x80) != 0;
}
#else
bool HasHighBytes(const unsigned char* data, std::size_t size) {
    unsigned char any = 0;
    for (std::size_t i = 0; i < size; ++i) any |= data[i];
    return (any & 0x80) != 0;
}
#endif

#if defined(__x86_64__)
// Twelve bytes to sixteen characters at a time; the bytes used (a multiple of
// 12). Reads 16 bytes for every 12 used.
__attribute__((target("ssse3"))) std::size_t EncodeTwelves(const unsigned char* in, std::size_t size, char* out) {
    const __m128i spread = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
    const __m128i shifts = _mm_setr_epi8(65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0);
    std::size_t used = 0;
    char* o = out;
    while (size - used >= 16) {
        // Each three bytes b0 b1 b2 as the lane b1 b0 b2 b1, then its four six-bit fields into four bytes.
        const __m128i lanes = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + used)), spread);
        const __m128i first = _mm_mulhi_epu16(_mm_and_si128(lanes, _mm_set1_epi32(0x0FC0FC00)), _mm_set1_epi32(0x04000040));
        const __m128i second = _mm_mullo_epi16(_mm_and_si128(lanes, _mm_set1_epi32(0x003F03F0)), _mm_set1_epi32(0x01000010));
        const __m128i values = _mm_or_si128(first, second);
        // 0-25 'A', 26-51 'a', 52-61 '0', 62 '+', 63 '/': an offset per range.
        __m128i range = _mm_subs_epu8(values, _mm_set1_epi8(51));
        range = _mm_sub_epi8(range, _mm_cmpgt_epi8(values, _mm_set1_epi8(25)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_add_epi8(values, _mm_shuffle_epi8(shifts, range)));
        used += 12;
        o += 16;
    }
    return used;
}
#endif

// The two characters of every 12 bits: a quantum is two look-ups.
struct PairTable {
    std::array<char, 2 * 4096> chars{};
    constexpr PairTable() {
        for (int i = 0; i < 4096; ++i) {
            chars[2 * i] = kAlphabet[i >> 6];
            chars[2 * i + 1] = kAlphabet[i & 63];
        }
    }
};
constexpr PairTable kPairs;

// Appends the Base64 of size bytes; only the last piece of a text may leave a partial quantum.
void AppendBase64(std::string& out, const unsigned char* data, std::size_t size) {
    char text[kChunk / 3 * 4 + 4];
    char* o = text;
    std::size_t i = 0;
#if defined(__x86_64__)
    if (HasSsse3()) {
        i = EncodeTwelves(data, size, o);
        o += i / 3 * 4;
    }
#endif
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        std::memcpy(o, &kPairs.chars[2 * (v >> 12)], 2);
        std::memcpy(o + 2, &kPairs.chars[2 * (v & 0xFFF)], 2);
        o += 4;
    }
    if (const std::size_t rest = size - i; rest > 0) {
        std::uint32_t v = std::uint32_t{data[i]} << 16;
        if (rest == 2) v |= std::uint32_t{data[i + 1]} << 8;
        *o++ = kAlphabet[(v >> 18) & 63];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        *o++ = '=';
    }
    out.append(text, static_cast<std::size_t>(o - text));
}

// Each symbol's six bits already in place for its position in a quantum;
// anything outside the alphabet sets bit 24, so one test checks four symbols.
struct DecodeTables {
    std::array<std::array<std::uint32_t, 256>, 4> shifted{};
    std::array<signed char, 256> value{};
    constexpr DecodeTables() {
        for (int c = 0; c < 256; ++c) {
            value[c] = -1;
            for (auto& table : shifted) table[c] = 1u << 24;
        }
        for (int i = 0; i < 64; ++i) {
            const auto c = static_cast<unsigned char>(kAlphabet[i]);
            value[c] = static_cast<signed char>(i);
            for (int k = 0; k < 4; ++k) shifted[k][c] = static_cast<std::uint32_t>(i) << (18 - 6 * k);
        }
    }
};
constexpr DecodeTables kDecode;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Standard Base64 with "=" padding, read a piece at a time; white space is
// skipped, anything else outside the alphabet fails.
class Base64Reader {
public:
    explicit Base64Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Writes up to room bytes (at least 3); 0 once the text is done or has failed.
    std::size_t Read(unsigned char* out, std::size_t room) {
        unsigned char* o = out;
        unsigned char* const last = out + room;
        while (!done_ && last - o >= 3) {
            if (count_ == 0 && padding_ == 0) {
                // Whole quanta of four alphabet characters: the bulk of every save text.
#if defined(__x86_64__)
                if (HasAvx2()) {
                    std::size_t written = 0;
                    p_ += DecodeThirtyTwos(p_, static_cast<std::size_t>(end_ - p_), o,
                                           static_cast<std::size_t>(last - o), written);
                    o += written;
                }
                if (HasSsse3()) {
                    std::size_t written = 0;
                    p_ += DecodeSixteens(p_, static_cast<std::size_t>(end_ - p_), o,
                                         static_cast<std::size_t>(last - o), written);
                    o += written;
                }
#endif
                while (end_ - p_ >= 4 && last - o >= 3) {
                    const auto* u = reinterpret_cast<const unsigned char*>(p_);
                    const std::uint32_t v = kDecode.shifted[0][u[0]] | kDecode.shifted[1][u[1]] |
                                            kDecode.shifted[2][u[2]] | kDecode.shifted[3][u[3]];
                    if (v >> 24) break;
                    o[0] = static_cast<unsigned char>(v >> 16);
                    o[1] = static_cast<unsigned char>(v >> 8);
                    o[2] = static_cast<unsigned char>(v);
                    o += 3;
                    p_ += 4;
                }
                if (last - o < 3) break;
            }
            if (p_ == end_) {
                Finish(o);
                break;
            }
            // One character at a time: white space, padding, a damaged text.
            const char ch = *p_++;
            if (IsSpace(ch)) continue;
            if (ch == '=') {
                ++padding_;
                if (padding_ > 2 || count_ + padding_ > 4 || count_ < 2) Fail();
                continue;
            }
            const int v = kDecode.value[static_cast<unsigned char>(ch)];
            if (padding_ > 0 || v < 0) {  // nothing may follow the padding
                Fail();
                continue;
            }
            acc_ = (acc_ << 6) | static_cast<std::uint32_t>(v);
            if (++count_ == 4) {
                *o++ = static_cast<unsigned char>(acc_ >> 16);
                *o++ = static_cast<unsigned char>(acc_ >> 8);
                *o++ = static_cast<unsigned char>(acc_);
                acc_ = 0;
                count_ = 0;
            }
        }
        return failed_ ? 0 : static_cast<std::size_t>(o - out);
    }
    bool Failed() const { return failed_; }

private:
    void Fail() {
        failed_ = true;
        done_ = true;
    }
    void Finish(unsigned char*& o) {
        done_ = true;
        if (count_ == 0) {
            if (padding_ != 0) Fail();
        } else if (count_ + padding_ != 4) {
            Fail();
        } else if (count_ == 2) {
            *o++ = static_cast<unsigned char>(acc_ >> 4);
        } else {  // count_ == 3
            *o++ = static_cast<unsigned char>(acc_ >> 10);
            *o++ = static_cast<unsigned char>(acc_ >> 2);
        }
    }

    const char* p_;
    const char* end_;
    std::uint32_t acc_ = 0;
    int count_ = 0;    // symbols in the current quantum
    int padding_ = 0;  // "=" seen
    bool done_ = false;
    bool failed_ = false;
};

// Length of the valid UTF-8 sequence at s[i], or the length of its longest
// valid prefix (at least 1) negated when it is malformed.
int SequenceAt(const unsigned char* s, std::size_t n, std::size_t i) {
    const unsigned char b = s[i];
    int length;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        if (i + static_cast<std::size_t>(k) >= n) return -k;
        const unsigned char c = s[i + static_cast<std::size_t>(k)];
        if (c < lo || c > hi) return -k;
        lo = 0x80;
        hi = 0xBF;
    }
    return length;
}

// Valid UTF-8 is kept as it is (the same string); each maximal malformed part becomes U+FFFD.
std::string ToUtf8Text(std::string&& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: save texts are nearly all ASCII.
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const int r = SequenceAt(s, n, i);
        if (r < 0) break;
        i += static_cast<std::size_t>(r);
    }
    if (i == n) return std::move(text);

    std::string out(reinterpret_cast<const char*>(s), i);
    out.reserve(n + 16);
    while (i < n) {
        if (s[i] < 0x80) {
            out.push_back(static_cast<char>(s[i++]));
            continue;
        }
        const int r = SequenceAt(s, n, i);
        if (r > 0) {
            out.append(reinterpret_cast<const char*>(s + i), static_cast<std::size_t>(r));
            i += static_cast<std::size_t>(r);
        } else {
            out += "\xEF\xBF\xBD";
            i += static_cast<std::size_t>(-r);
        }
    }
    return out;
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &AesEncryption::ResetForTests);
}  // namespace

}  // namespace

std::string AesEncryption::Encrypt(std::span<const std::uint8_t> value) {
    const KeyMaterial m = Get();
    const Context ctx = NewContext(m, true);
    const std::size_t whole = value.size() / kBlock * kBlock;
    const std::size_t rest = value.size() - whole;
    const std::size_t cipherSize = whole + (rest > 0 ? kBlock : 0);
    std::string out;
    out.reserve((cipherSize + 2) / 3 * 4);
    // Enciphered a piece at a time into the cache, then written out as Base64.
    alignas(16) unsigned char piece[kChunk];
    for (std::size_t at = 0; at < cipherSize; at += kChunk) {
        const std::size_t size = std::min(kChunk, cipherSize - at);
        const std::size_t fromValue = std::min(size, whole - std::min(whole, at));
        Update(ctx.get(), piece, value.data() + at, fromValue);
        if (fromValue < size) {
            std::array<unsigned char, kBlock> last{};  // zero padding
            std::memcpy(last.data(), value.data() + whole, rest);
            Update(ctx.get(), piece + fromValue, last.data(), kBlock);
        }
        AppendBase64(out, piece, size);
    }
    return out;
}

std::string AesEncryption::Encrypt(std::string_view value) {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

std::optional<std::string> AesEncryption::Decrypt(std::optional<std::string_view> value) {
    try {
        if (!value) return std::nullopt;
        const KeyMaterial m = Get();
        const Context ctx = NewContext(m, false);
        std::string plain;
        // Room past the end for what a JSON reader may read beyond the text (simdjson's padding).
        plain.reserve(value->size() / 4 * 3 + 3 + 64);
        // Decoded a piece at a time into the cache and deciphered there in
        // place; a part block waits at the front for the rest of its bytes.
        Base64Reader base64(*value);
        alignas(32) unsigned char piece[kChunk + kBlock];
        std::size_t waiting = 0;
        bool highBytes = false;  // only a text with some needs the UTF-8 check
        for (;;) {
            const std::size_t read = base64.Read(piece + waiting, kChunk);
            if (base64.Failed()) return std::nullopt;
            const std::size_t have = waiting + read;
            const std::size_t blocks = have / kBlock * kBlock;
            Update(ctx.get(), piece, piece, blocks);
            // Checked while the piece is in the cache rather than over the whole text after.
            if (!highBytes) highBytes = HasHighBytes(piece, blocks);
            plain.append(reinterpret_cast<const char*>(piece), blocks);
            waiting = have - blocks;
            std::memmove(piece, piece + blocks, waiting);
            if (read == 0) break;
        }
        if (waiting != 0) return std::nullopt;  // not a whole number of blocks
        std::size_t size = plain.size();
        while (size > 0 && plain[size - 1] == '\0') --size;
        plain.resize(size);
        if (!highBytes) return plain;  // ASCII is UTF-8 as it stands
        return ToUtf8Text(std::move(plain));
    } catch (...) {
        return std::nullopt;
    }
}

// Does not wait for the key: the first cipher call does, by which time it is usually there.
void AesEncryption::Prepare() { static_cast<void>(Start()); }

void AesEncryption::SetSettingsForTests(const Pelm::Saving::SaveCipherSettings& settings) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (s.material.valid()) s.material.wait();
    s.testSettings = settings;
    s.material = {};
}

void AesEncryption::ResetForTests() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (s.material.valid()) s.material.wait();
    s.testSettings.reset();
    s.material = {};
}
