#pragma once
// An X server of a test's own: Xvfb on a display number it finds free, ended with the object (and
// with the test program, should that end first). Tests that need X11 start one and skip cleanly,
// saying why, where Xvfb is not installed.

#include <string>
#include <vector>

namespace testsupport {

class TXvfb {
public:
    // Starts Xvfb with a screen of 1280 x 900 pixels and the given further arguments ("-dpi", "144")
    // and waits until it takes connections.
    explicit TXvfb(const std::vector<std::string>& arguments = {});
    ~TXvfb();
    TXvfb(const TXvfb&) = delete;
    TXvfb& operator=(const TXvfb&) = delete;

    bool Running() const { return pid_ > 0; }
    // ":N", the display to connect to; empty when not running.
    const std::string& Display() const { return display_; }
    // Why it does not run.
    const std::string& Failure() const { return failure_; }

private:
    int pid_ = -1;
    std::string display_;
    std::string failure_;
};

} // namespace testsupport
