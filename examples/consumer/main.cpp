// A consumer of the library: a few of its entry points, with a sink of its own.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/console/eprint.hpp"
#include "pexora/console/print.hpp"
#include "pexora/console/run_program.hpp"
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

namespace {

// A sink of this program's own: it keeps only the number of lines written to it.
class LineCounter final : public pexora::TextSink {
public:
    pexora::Result write_str(std::string_view text) noexcept override {
        for (const char c : text)
            lines += c == '\n' ? 1 : 0;
        return pexora::success;
    }
    int lines = 0;
};

}  // namespace

void main_sequence() {
    const std::vector<int> values{1, 2, 3};
    const std::map<std::string, int> counts{{"a", 1}};
    pexora::print("{:?} {:?} {:#x} {:p}\n"_fmt, values, counts, 255, nullptr);

    const std::string text = pexora::format("{:>6}|{:<4}|"_fmt, 42, true);
    pexora::print("{} ({} bytes)\n"_fmt, std::string_view{text},
                  pexora::formatted_size("{:>6}|{:<4}|"_fmt, 42, true));

    std::array<char, 4> small{};
    const pexora::FormatToResult cut = pexora::format_to(small, "{}"_fmt, 123456);
    pexora::print("{} truncated={}\n"_fmt, std::string_view{small.data(), cut.size}, cut.truncated);

    LineCounter counter;
    (void)pexora::write(counter, pexora::format_args("{:#?}"_fmt, values));
    pexora::print("pretty list has {} line feeds\n"_fmt, counter.lines);
    pexora::eprint("done\n"_fmt);
}

int main(int argc, char** argv) { return pexora::run_program(&main_sequence, argc, argv); }
