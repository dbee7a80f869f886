#include "framework/storage/AesEncryption.h"

#include "engine/core/Resets.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::size_t kBlock = 16;
constexpr int kIterations = 1000;

struct KeyMaterial {
    std::array<unsigned char, AesEncryption::KeyLength / 8> key{};
    std::array<unsigned char, kBlock> iv{};
};

std::mutex& MaterialMutex() {
    static std::mutex m;
    return m;
}
std::optional<KeyMaterial>& Material() {
    static std::optional<KeyMaterial> material;
    return material;
}
std::optional<Pelm::Saving::SaveCipherSettings>& TestSettings() {
    static std::optional<Pelm::Saving::SaveCipherSettings> settings;
    return settings;
}

KeyMaterial Derive(const Pelm::Saving::SaveCipherSettings& settings) {
    if (settings.VIKey.size() != kBlock) throw std::runtime_error("The save cipher's VIKey must be 16 bytes");
    KeyMaterial m;
    if (PKCS5_PBKDF2_HMAC(settings.Password.data(), static_cast<int>(settings.Password.size()),
                          reinterpret_cast<const unsigned char*>(settings.SaltKey.data()),
                          static_cast<int>(settings.SaltKey.size()), kIterations, EVP_sha1(),
                          static_cast<int>(m.key.size()), m.key.data()) != 1)
        throw std::runtime_error("The save cipher key cannot be derived");
    std::memcpy(m.iv.data(), settings.VIKey.data(), kBlock);
    return m;
}

KeyMaterial Get() {
    std::lock_guard lock(MaterialMutex());
    auto& material = Material();
    if (!material) material = Derive(TestSettings() ? *TestSettings() : Pelm::Saving::SaveCipherSettings::Load());
    return *material;
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context NewContext(const KeyMaterial& m, bool encrypt) {
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, m.key.data(), m.iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw std::runtime_error("The save cipher cannot be set up");
    return ctx;
}

// Whole blocks only, so no state is left for a final step.
void Update(EVP_CIPHER_CTX* ctx, unsigned char* out, const unsigned char* in, std::size_t size) {
    while (size > 0) {
        // EVP takes int lengths; go in steps well inside that range.
        const std::size_t step = std::min<std::size_t>(size, std::size_t{1} << 30);
        int written = 0;
        if (EVP_CipherUpdate(ctx, out, &written, in, static_cast<int>(step)) != 1 ||
            static_cast<std::size_t>(written) != step)
            throw std::runtime_error("The save cipher failed");
        out += step;
        in += step;
        size -= step;
    }
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const unsigned char* data, std::size_t size) {
    std::string out((size + 2) / 3 * 4, '=');
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        *o++ = kAlphabet[(v >> 18) & 63];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = kAlphabet[(v >> 6) & 63];
        *o++ = kAlphabet[v & 63];
    }
    if (const std::size_t rest = size - i; rest > 0) {
        std::uint32_t v = std::uint32_t{data[i]} << 16;
        if (rest == 2) v |= std::uint32_t{data[i + 1]} << 8;
        *o++ = kAlphabet[(v >> 18) & 63];
        *o++ = kAlphabet[(v >> 12) & 63];
        if (rest == 2) *o = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

constexpr std::array<signed char, 256> DecodeTable() {
    std::array<signed char, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return t;
}
constexpr auto kDecode = DecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Standard Base64 with "=" padding; white space is skipped, anything else
// outside the alphabet fails.
std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
    std::vector<unsigned char> out(text.size() / 4 * 3 + 3);
    unsigned char* o = out.data();
    const char* p = text.data();
    const char* const end = p + text.size();
    // Whole quanta of four alphabet characters: the bulk of every save text.
    while (end - p >= 4) {
        const int a = kDecode[static_cast<unsigned char>(p[0])];
        const int b = kDecode[static_cast<unsigned char>(p[1])];
        const int c = kDecode[static_cast<unsigned char>(p[2])];
        const int d = kDecode[static_cast<unsigned char>(p[3])];
        if ((a | b | c | d) < 0) break;
        const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) | (static_cast<std::uint32_t>(b) << 12) |
                                (static_cast<std::uint32_t>(c) << 6) | static_cast<std::uint32_t>(d);
        o[0] = static_cast<unsigned char>(v >> 16);
        o[1] = static_cast<unsigned char>(v >> 8);
        o[2] = static_cast<unsigned char>(v);
        o += 3;
        p += 4;
    }
    // The rest, one character at a time: white space, padding, a damaged text.
    std::uint32_t acc = 0;
    int count = 0;    // symbols in the current quantum
    int padding = 0;  // "=" seen
    for (; p != end; ++p) {
        const char ch = *p;
        if (IsSpace(ch)) continue;
        if (ch == '=') {
            ++padding;
            if (padding > 2 || count + padding > 4 || count < 2) return std::nullopt;
            continue;
        }
        if (padding > 0) return std::nullopt;  // nothing may follow the padding
        const int v = kDecode[static_cast<unsigned char>(ch)];
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            *o++ = static_cast<unsigned char>(acc >> 16);
            *o++ = static_cast<unsigned char>(acc >> 8);
            *o++ = static_cast<unsigned char>(acc);
            acc = 0;
            count = 0;
        }
    }
    if (count == 0) {
        if (padding != 0) return std::nullopt;
    } else if (count + padding != 4) {
        return std::nullopt;
    } else if (count == 2) {
        *o++ = static_cast<unsigned char>(acc >> 4);
    } else {  // count == 3
        *o++ = static_cast<unsigned char>(acc >> 10);
        *o++ = static_cast<unsigned char>(acc >> 2);
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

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

// Valid UTF-8 is kept as it is; each maximal malformed part becomes U+FFFD.
std::string ToUtf8Text(const unsigned char* s, std::size_t n) {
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
    if (i == n) return std::string(reinterpret_cast<const char*>(s), n);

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
    std::vector<unsigned char> cipher(whole + (rest > 0 ? kBlock : 0));
    Update(ctx.get(), cipher.data(), value.data(), whole);
    if (rest > 0) {
        std::array<unsigned char, kBlock> last{};  // zero padding
        std::memcpy(last.data(), value.data() + whole, rest);
        Update(ctx.get(), cipher.data() + whole, last.data(), kBlock);
    }
    return ToBase64(cipher.data(), cipher.size());
}

std::string AesEncryption::Encrypt(std::string_view value) {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

std::optional<std::string> AesEncryption::Decrypt(std::optional<std::string_view> value) {
    try {
        if (!value) return std::nullopt;
        std::optional<std::vector<unsigned char>> cipher = FromBase64(*value);
        if (!cipher || cipher->size() % kBlock != 0) return std::nullopt;
        const KeyMaterial m = Get();
        const Context ctx = NewContext(m, false);
        std::vector<unsigned char> plain(cipher->size());
        Update(ctx.get(), plain.data(), cipher->data(), cipher->size());
        std::size_t size = plain.size();
        while (size > 0 && plain[size - 1] == 0) --size;
        return ToUtf8Text(plain.data(), size);
    } catch (...) {
        return std::nullopt;
    }
}

void AesEncryption::Prepare() { static_cast<void>(Get()); }

void AesEncryption::SetSettingsForTests(const Pelm::Saving::SaveCipherSettings& settings) {
    std::lock_guard lock(MaterialMutex());
    TestSettings() = settings;
    Material().reset();
}

void AesEncryption::ResetForTests() {
    std::lock_guard lock(MaterialMutex());
    TestSettings().reset();
    Material().reset();
}
