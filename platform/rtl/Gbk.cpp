/*
 * Converts whole strings between UTF-8 and GBK by running iconv over a small buffer until input
 * and shift state are used up. The public functions differ only in direction and in how they treat
 * bytes that do not convert. Each call opens its own descriptor, so no state carries over to the
 * next.
 */
#include "platform/rtl/Gbk.h"

#include <iconv.h>

#include <cerrno>

#include "platform/rtl/Exceptions.h"

namespace {

enum class TBadBytes { Raise, Replace };

// Owns one iconv descriptor.
class TIconv {
 public:
  TIconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    // iconv_open reports failure as -1, not null. Throwing from the constructor means the
    // destructor does not run on that handle.
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw EConvertError(std::string("No conversion from ") + from + " to " + to);
    }
  }
  ~TIconv() { iconv_close(handle_); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  iconv_t Handle() const { return handle_; }

 private:
  iconv_t handle_;
};

std::string Convert(std::string_view input, const char* to, const char* from, TBadBytes badBytes) {
  TIconv converter(to, from);
  std::string output;
  char buffer[256];
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  // A last call with no input flushes any shift state.
  bool flushed = false;
  while (!flushed) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const bool flushing = inLeft == 0;
    const size_t done = flushing ? iconv(converter.Handle(), nullptr, nullptr, &out, &outLeft)
                                 : iconv(converter.Handle(), &in, &inLeft, &out, &outLeft);
    // Appended before the result is looked at, since iconv may have written good output before it
    // stopped with an error.
    output.append(buffer, static_cast<size_t>(out - buffer));
    if (done != static_cast<size_t>(-1)) {
      flushed = flushing;
      continue;
    }
    // The buffer is full; iconv has advanced in and inLeft, so the next turn goes on with an empty
    // buffer.
    if (errno == E2BIG) continue;
    // EILSEQ (a sequence that does not convert) or EINVAL (cut short at the end).
    if (badBytes == TBadBytes::Raise) {
      throw EConvertError(std::string("Text does not convert from ") + from + " to " + to);
    }
    output += '?';
    // Skipping a single byte lets the conversion pick up again at the next one.
    ++in;
    --inLeft;
  }
  return output;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
  return Convert(utf8, "GBK", "UTF-8", TBadBytes::Raise);
}

std::string GbkToUtf8(std::string_view gbk) {
  return Convert(gbk, "UTF-8", "GBK", TBadBytes::Raise);
}

std::string GbkToUtf8Replacing(std::string_view gbk) {
  return Convert(gbk, "UTF-8", "GBK", TBadBytes::Replace);
}
