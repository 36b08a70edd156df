/*
 * Reads keys from a terminal descriptor: ReadBytes passes what poll and read deliver to the
 * decoder, and CompleteSequence limits the wait for an unfinished escape sequence. KeyWaiting and
 * ReadKey are built on both. Once ended_ is set, no more input is read, but decoded keys are still
 * handed out.
 */
#include "console/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/exit.h"

namespace zelk {

bool TerminalKeyboard::ReadBytes(int timeout_ms) {
  if (ended_) return false;
  struct pollfd p {};
  p.fd = fd_;
  p.events = POLLIN;
  int ready = ::poll(&p, 1, timeout_ms);
  if (ready < 0) {
    // An interrupted poll is not the end of input; ReadKey's loop simply tries again.
    if (errno == EINTR) return false;
    ended_ = true;
    return false;
  }
  if (ready == 0) return false;
  unsigned char bytes[256];
  ssize_t got;
  do {
    got = ::read(fd_, bytes, sizeof bytes);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    ended_ = true;  // end of file, hang-up (EIO) or another read failure
    return false;
  }
  for (ssize_t i = 0; i < got; ++i) decoder_.Feed(bytes[i]);
  return true;
}

void TerminalKeyboard::CompleteSequence() {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(KeyDecoder::kEscapeWaitMs);
  while (decoder_.Waiting()) {
    // With no input left ReadBytes returns at once, so waiting for the deadline would only spin.
    if (ended_) {
      decoder_.TimedOut();
      return;
    }
    // The cast drops fractions, so less than 1 ms left counts as expired.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      decoder_.TimedOut();
      return;
    }
    if (ReadBytes(int(left.count()))) {
      // More bytes came: a new sequence may have begun; give it its own wait.
      deadline = Clock::now() + std::chrono::milliseconds(KeyDecoder::kEscapeWaitMs);
    }
  }
}

bool TerminalKeyboard::KeyWaiting() {
  if (decoder_.HasKey()) return true;
  if (before_wait_) before_wait_();
  while (ReadBytes(0)) {
    if (decoder_.HasKey() && !decoder_.Waiting()) break;
  }
  if (decoder_.Waiting()) CompleteSequence();
  return decoder_.HasKey();
}

int TerminalKeyboard::ReadKey() {
  if (before_wait_ && !decoder_.HasKey()) before_wait_();
  while (!decoder_.HasKey()) {
    if (decoder_.Waiting()) {
      CompleteSequence();
      continue;
    }
    if (ended_) throw ProgramExit{kExitInputEnded};
    // Blocks without limit, as no sequence is pending here.
    ReadBytes(-1);
  }
  return decoder_.NextKey();
}

}  // namespace zelk
