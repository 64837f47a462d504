#pragma once
// Who answers for the program and where it lives, as the build names them
// (cmake/project_contact.cmake, which the Debian package reads too).

namespace lark {

struct ProjectContact {
    const char* givenName;
    const char* familyName;
    const char* mail;
    const char* telephone;          // international form
    const char* telephoneDomestic;  // as dialled inside the maintainer's country
    const char* homepage;
    const char* bugReports;  // where bugs are reported
};

const ProjectContact& Contact();

}  // namespace lark
