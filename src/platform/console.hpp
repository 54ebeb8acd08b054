// The console: lines on standard error.
#pragma once

#include "stage/services.hpp"

namespace bingo::platform {

// May be used from any thread.
class StandardError : public Console {
public:
    void line(std::string_view text) override;
};

}  // namespace bingo::platform
