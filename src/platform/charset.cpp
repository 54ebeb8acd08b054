/*
 * Converts a reply's body to UTF-8 with iconv, but returns it without converting when no other
 * known character set is named and the bytes are already valid. Bytes that cannot be read are
 * replaced one at a time.
 */
#include "platform/charset.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <memory>

#include <iconv.h>
#include <simdjson.h>

namespace bingo::platform {
namespace {

constexpr std::string_view byteOrderMark = "\uFEFF";
constexpr std::string_view replacement = "\uFFFD";

using Converter = std::unique_ptr<void, int (*)(iconv_t)>;

std::string charsetOf(std::string_view contentType) {
    constexpr std::string_view parameter = "charset=";
    std::string type(contentType);
    std::ranges::transform(type, type.begin(), [](unsigned char letter) { return std::tolower(letter); });
    std::erase(type, '"');
    const std::size_t found = type.find(parameter);
    if (found == std::string::npos) return {};
    type.erase(0, found + parameter.size());
    // Cuts at the first character that cannot belong to a name: Charset="ISO-8859-1"; q=1 gives
    // iso-8859-1.
    return type.substr(0, type.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_"));
}

// Null for a character set that is not known.
Converter converterFrom(const std::string& charset) {
    iconv_t converter = charset.empty() ? nullptr : iconv_open("UTF-8", charset.c_str());
    // iconv_open reports failure as -1, not null. Turning it into null keeps the deleter from
    // closing an invalid handle.
    return {reinterpret_cast<std::intptr_t>(converter) == -1 ? nullptr : converter, &iconv_close};
}

std::string convert(std::string body, const Converter& converter) {
    std::string text;
    text.reserve(body.size());
    std::array<char, 16'384> block{};
    char* in = body.data();
    for (std::size_t left = body.size(); left > 0;) {
        char* out = block.data();
        std::size_t room = block.size();
        const bool stopped = iconv(converter.get(), &in, &left, &out, &room) == static_cast<std::size_t>(-1);
        // A full block also makes iconv return -1, with E2BIG; then nothing is skipped and the
        // next round goes on from where it stopped.
        const bool badByte = stopped && errno != E2BIG && left > 0;
        text.append(block.data(), out);
        if (badByte) {
            text += replacement;
            ++in;
            --left;
        }
    }
    return text;
}

}  // namespace

std::string toUtf8(std::string body, std::string_view contentType) {
    const std::string charset = charsetOf(contentType);
    // A body declared as UTF-8 gets no converter yet, so that it is only validated unless it
    // proves broken.
    Converter converter = converterFrom(charset == "utf-8" ? "" : charset);
    // Converting the largest document takes milliseconds; seeing that it needs no converting takes no time.
    if (!converter && !simdjson::validate_utf8(body)) converter = converterFrom("utf-8");
    if (converter) body = convert(std::move(body), converter);
    // Done after converting, when a mark that is still there has its UTF-8 form.
    if (body.starts_with(byteOrderMark)) body.erase(0, byteOrderMark.size());
    return body;
}

}  // namespace bingo::platform
