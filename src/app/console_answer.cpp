#include "app/console_answer.h"

#include <cerrno>

#include "foundation/text_limit.h"

namespace lark {

ConsoleAnswer ReadConsoleAnswer(std::FILE* in) {
    ConsoleAnswer answer;
    std::string& line = answer.line;
    bool begun = false;
    for (;;) {
        errno = 0;
        const int c = std::getc(in);
        if (c == EOF) {
            if (std::ferror(in) != 0) {
                answer.outcome = ConsoleAnswer::Outcome::Failed;
                answer.error = errno;
                return answer;
            }
            break;
        }
        begun = true;
        if (c == '\n') {
            break;
        }
        // One byte beyond the limit may be the CR of a CR LF line end.
        if (line.size() > kMaxTextBytes) {
            answer.outcome = ConsoleAnswer::Outcome::TooLong;
            line.clear();
            return answer;
        }
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.size() > kMaxTextBytes) {
        answer.outcome = ConsoleAnswer::Outcome::TooLong;
        line.clear();
        return answer;
    }
    answer.outcome = begun ? ConsoleAnswer::Outcome::Line : ConsoleAnswer::Outcome::End;
    return answer;
}

}  // namespace lark
