// Windows: the AutoCAD and MicroStation the user runs, through automation.

#include "foundation/windows_code_page.h"
#include "hosts/cad_factory.h"
#include "hosts/com/com_cad_host.h"

namespace lark {

std::unique_ptr<CadHost> MakeCadHost(const std::string& codepage,
                                     std::chrono::milliseconds busyLimit) {
    return std::make_unique<com::ComCadHost>(CodePageNumber(codepage), busyLimit);
}

}  // namespace lark
