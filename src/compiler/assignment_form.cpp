#include "compiler/assignment_form.h"

#include "compiler/fields.h"
#include "foundation/text.h"

namespace lark {

size_t AssignmentForm::bytes() const {
    size_t total = sizeof(AssignmentForm) + text.capacity();
    for (const Element& element : elements) {
        total += sizeof(Element) + element.name.capacity() + element.value.bytes();
    }
    return total;
}

AssignmentForm ParseAssignmentList(std::string_view list) {
    AssignmentForm form;
    form.text = std::string(list);
    const std::string_view text = form.text;
    for (size_t start = 0;;) {
        const size_t eq = text.find('=', start);
        if (eq == std::string_view::npos) {
            return form;
        }
        const std::optional<size_t> end = NextField(text, eq + 1);
        if (!end) {
            form.unbounded = true;
            return form;
        }
        form.elements.push_back(
            AssignmentForm::Element{Trim(text.substr(start, eq - start)),
                                    ParseExpression(text.substr(eq + 1, *end - eq - 1))});
        if (*end + 1 >= text.size()) {
            return form;
        }
        start = *end + 1;
    }
}

}  // namespace lark
