#include "foundation/project_contact.h"

#ifndef LARKSPIRE_MAINTAINER_MAIL
#error "The build defines the contact from cmake/project_contact.cmake."
#endif

namespace lark {

const ProjectContact& Contact() {
    static const ProjectContact contact{LARKSPIRE_MAINTAINER_GIVEN_NAME,
                                        LARKSPIRE_MAINTAINER_FAMILY_NAME,
                                        LARKSPIRE_MAINTAINER_MAIL,
                                        LARKSPIRE_MAINTAINER_TELEPHONE,
                                        LARKSPIRE_MAINTAINER_TELEPHONE_DOMESTIC,
                                        LARKSPIRE_HOMEPAGE,
                                        LARKSPIRE_BUG_REPORTS};
    return contact;
}

}  // namespace lark
