#include "hosts/uno/uno_workbook.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>

#include "hosts/uno/uno_sheet.h"

namespace lark::uno {

namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// The position of the named sheet among the document's sheets; -1 when absent.
sal_Int16 SheetIndex(const Reference<css::sheet::XSpreadsheets>& sheets,
                     const rtl::OUString& name) {
    // The names container is also an indexed one, and its index order is the order of the sheets'
    // tabs.
    const Reference<css::container::XIndexAccess> indexed(sheets, UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < indexed->getCount(); ++i) {
        const Reference<css::container::XNamed> named(indexed->getByIndex(i), UNO_QUERY_THROW);
        if (named->getName() == name) {
            // The cast fits copyByName, which takes the position as a 16-bit number.
            return static_cast<sal_Int16>(i);
        }
    }
    return -1;
}

}  // namespace

std::optional<bool> UnoWorkbook::hasSheet(std::string_view name) {
    try {
        return document_->getSheets()->hasByName(session_->toUno(name));
    } catch (const css::uno::Exception& exception) {
        session_->fail(exception);
        return std::nullopt;
    }
}

std::unique_ptr<SpreadsheetSheet> UnoWorkbook::sheet(std::string_view name) {
    try {
        const Reference<css::sheet::XSpreadsheets> sheets = document_->getSheets();
        const rtl::OUString unoName = session_->toUno(name);
        if (!sheets->hasByName(unoName)) {
            session_->fail(SpreadsheetError::Kind::Failed, std::string(name));
            return nullptr;
        }
        const Reference<css::sheet::XSpreadsheet> sheet(sheets->getByName(unoName),
                                                        UNO_QUERY_THROW);
        return std::make_unique<UnoSheet>(session_, document_, sheet);
    } catch (const css::uno::Exception& exception) {
        session_->fail(exception);
        return nullptr;
    }
}

bool UnoWorkbook::copySheet(std::string_view source, std::string_view copyName) {
    try {
        const Reference<css::sheet::XSpreadsheets> sheets = document_->getSheets();
        const rtl::OUString sourceName = session_->toUno(source);
        const sal_Int16 index = SheetIndex(sheets, sourceName);
        if (index < 0) {
            return session_->fail(SpreadsheetError::Kind::Failed, std::string(source));
        }
        sheets->copyByName(sourceName, session_->toUno(copyName), index);
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

bool UnoWorkbook::removeSheet(std::string_view name) {
    try {
        document_->getSheets()->removeByName(session_->toUno(name));
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

bool UnoWorkbook::renameSheet(std::string_view name, std::string_view newName) {
    try {
        const Reference<css::container::XNamed> sheet(
            document_->getSheets()->getByName(session_->toUno(name)), UNO_QUERY_THROW);
        sheet->setName(session_->toUno(newName));
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

bool UnoWorkbook::setAutomaticCalculation(bool automatic) {
    try {
        const Reference<css::sheet::XCalculatable> calculation(document_, UNO_QUERY_THROW);
        calculation->enableAutomaticCalculation(automatic);
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

}  // namespace lark::uno
