// expect: looser exception specification|more lax than base
// A sink reports failure only through its Result: an override of write_str that could throw
// (appending to a std::string may throw std::bad_alloc) does not compile.
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"

class AppendingSink final : public pexora::TextSink {
public:
    pexora::Result write_str(std::string_view text) override {
        text_.append(text);
        return pexora::success;
    }

private:
    std::string text_;
};

AppendingSink sink;
