#include "hosts/uno/uno_spreadsheet_host.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <osl/file.hxx>

#include <filesystem>

#include "hosts/uno/uno_workbook.h"

namespace lark::uno {

namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY;

rtl::OUString FileUrl(const UnoSession& session, const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(path, error);
    if (error) {
        absolute = std::filesystem::absolute(path);
    }
    rtl::OUString url;
    osl::FileBase::getFileURLFromSystemPath(session.toUno(absolute.string()), url);
    return url;
}

// The file that an office which has the workbook open (or crashed with it open) leaves
// beside it; while it is there, loading gives nothing.
bool LockFileBeside(const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code error;
    return std::filesystem::exists(
        file.parent_path() / (".~lock." + file.filename().string() + "#"), error);
}

}  // namespace

UnoSpreadsheetHost::UnoSpreadsheetHost(const std::string& connect, const std::string& codepage)
    : session_(std::make_shared<UnoSession>()) {
    session_->connect = connect;
    session_->encoding = EncodingOfCodePage(codepage);
}

bool UnoSpreadsheetHost::attach() {
    if (!session_->connected()) {
        return false;
    }
    session_->succeed();
    return true;
}

Reference<css::sheet::XSpreadsheetDocument> UnoSpreadsheetHost::openDocument(
    const std::string& path) {
    const rtl::OUString url = FileUrl(*session_, path);
    // An open document is found by its URL: loading it again would ask to show it, and an
    // office without windows aborts on that.
    const Reference<css::container::XEnumeration> components =
        session_->desktop->getComponents()->createEnumeration();
    while (components->hasMoreElements()) {
        const Reference<css::frame::XModel> model(components->nextElement(), UNO_QUERY);
        if (model.is() && model->getURL() == url) {
            Reference<css::sheet::XSpreadsheetDocument> document(model, UNO_QUERY);
            if (!document.is()) {
                session_->fail(SpreadsheetError::Kind::Failed, path);
            }
            return document;
        }
    }
    css::uno::Sequence<css::beans::PropertyValue> properties(1);
    properties.getArray()[0].Name = "Hidden";
    properties.getArray()[0].Value <<= true;
    const Reference<css::lang::XComponent> component =
        session_->desktop->loadComponentFromURL(url, "_blank", 0, properties);
    Reference<css::sheet::XSpreadsheetDocument> document(component, UNO_QUERY);
    if (!document.is()) {
        if (component.is()) {
            component->dispose();  // opened, but it is no workbook
        }
        session_->fail(
            LockFileBeside(path) ? SpreadsheetError::Kind::Locked : SpreadsheetError::Kind::Failed,
            path);
    }
    return document;
}

std::unique_ptr<SpreadsheetWorkbook> UnoSpreadsheetHost::workbookOf(
    const Reference<css::sheet::XSpreadsheetDocument>& document) {
    return std::make_unique<UnoWorkbook>(session_, document);
}

std::unique_ptr<SpreadsheetWorkbook> UnoSpreadsheetHost::bindWorkbook(const std::string& path) {
    if (!session_->connected()) {
        return nullptr;
    }
    try {
        const Reference<css::sheet::XSpreadsheetDocument> document = openDocument(path);
        if (!document.is()) {
            return nullptr;
        }
        current_ = document;
        return workbookOf(document);
    } catch (const css::uno::Exception& exception) {
        session_->fail(exception);
        return nullptr;
    }
}

std::unique_ptr<SpreadsheetWorkbook> UnoSpreadsheetHost::activeWorkbook() {
    if (!session_->connected()) {
        return nullptr;
    }
    try {
        // With windows, the current document is the user's; a headless office has none.
        const Reference<css::sheet::XSpreadsheetDocument> shown(
            session_->desktop->getCurrentComponent(), UNO_QUERY);
        if (shown.is()) {
            return workbookOf(shown);
        }
        // Asking the kept workbook for its URL fails when the user has closed it.
        const Reference<css::frame::XModel> model(current_, UNO_QUERY);
        if (model.is() && model->getURL().getLength() >= 0) {
            return workbookOf(current_);
        }
    } catch (const css::uno::Exception& exception) {
        current_.clear();  // closed by the user
        session_->fail(exception);
        return nullptr;
    }
    session_->fail(SpreadsheetError::Kind::Failed, {});
    return nullptr;
}

}  // namespace lark::uno
