#ifdef _WIN32

#include "hosts/com/com_cad_host.h"

#include "hosts/com/com_text.h"
#include "hosts/com/dispatch_object.h"

namespace lark::com {

namespace {

constexpr const char* kMicroStationProgId = "MicroStationDGN.Application";

std::string TextOf(const Variant& value, unsigned codePage) {
    return CodePageText(value.wide().value_or(L""), codePage);
}

class ComAcadDocument : public AcadDocument {
  public:
    explicit ComAcadDocument(DispatchObject document) : document_(std::move(document)) {}

    std::optional<std::string> getVariable(std::string_view name) override {
        auto value = document_.call("GetVariable", Args(text(name)));
        if (!value || !value->wide()) {
            return std::nullopt;
        }
        return TextOf(*value, document_.codePage());
    }
    bool setVariable(std::string_view name, std::string_view value) override {
        // AutoCAD takes a system variable's value only in the variable's own type: a whole
        // number for FILEDIA, a text for USERS5.
        auto current = document_.call("GetVariable", Args(text(name)));
        Variant given = Variant::Text(WideText(value, document_.codePage()));
        if (current && current->type() != VT_BSTR) {
            Variant typed;
            if (FAILED(::VariantChangeTypeEx(&typed.get(), &given.get(), LOCALE_INVARIANT, 0,
                                             current->type()))) {
                return false;
            }
            given = std::move(typed);
        }
        return document_.call("SetVariable", Args(text(name), Argument{std::move(given), nullptr}))
            .ok();
    }
    bool sendCommand(std::string_view command) override {
        return document_.call("SendCommand", Args(text(command))).ok();
    }

  private:
    Argument text(std::string_view value) const {
        return Argument::Text(value, document_.codePage());
    }
    DispatchObject document_;
};

class ComAcadApplication : public AcadApplication {
  public:
    explicit ComAcadApplication(DispatchObject application)
        : application_(std::move(application)) {}

    std::optional<int> documentCount() override {
        auto documents = application_.object("Documents");
        auto count = documents ? documents->get("Count") : Failure{documents.error()};
        if (!count || !count->integer()) {
            return std::nullopt;
        }
        return static_cast<int>(*count->integer());
    }
    bool addDocument(std::string_view templateName) override {
        auto documents = application_.object("Documents");
        return documents &&
               documents->call("Add", Args(Argument::Text(templateName, application_.codePage())))
                   .ok();
    }
    std::unique_ptr<AcadDocument> activeDocument() override {
        auto document = application_.object("ActiveDocument");
        if (!document) {
            return nullptr;
        }
        return std::make_unique<ComAcadDocument>(std::move(document).value());
    }
    bool setVisible(bool visible) override {
        return application_.put("Visible", Variant::Boolean(visible)).ok();
    }
    std::optional<bool> isQuiescent() override {
        auto state = application_.callObject("GetAcadState");
        auto quiescent = state ? state->get("IsQuiescent") : Failure{state.error()};
        if (!quiescent) {
            return std::nullopt;
        }
        return quiescent->boolean();
    }

  private:
    DispatchObject application_;
};

class ComMicroStation : public MstnApplication {
  public:
    explicit ComMicroStation(DispatchObject application) : application_(std::move(application)) {}

    bool sendKeyin(std::string_view keyin) override {
        auto queue = application_.object("CadInputQueue");
        return queue &&
               queue->call("SendCommand", Args(Argument::Text(keyin, application_.codePage())))
                   .ok();
    }

  private:
    DispatchObject application_;
};

}  // namespace

ComCadHost::ComCadHost(unsigned codePage, std::chrono::milliseconds busyLimit)
    : codePage_(codePage), busyLimit_(busyLimit) {}

ComCadHost::~ComCadHost() = default;

std::shared_ptr<Apartment> ComCadHost::apartment() {
    if (!apartment_) {
        auto entered = Apartment::Enter(busyLimit_, codePage_);
        if (entered) {
            apartment_ = *entered;
        }
    }
    return apartment_;
}

std::unique_ptr<AcadApplication> ComCadHost::attachAutoCad(std::string_view className) {
    auto in = apartment();
    if (!in) {
        return nullptr;
    }
    auto attached = DispatchObject::Attach(className, in);
    if (!attached) {
        return nullptr;
    }
    return std::make_unique<ComAcadApplication>(std::move(attached).value());
}

std::unique_ptr<MstnApplication> ComCadHost::attachMicroStation() {
    auto in = apartment();
    if (!in) {
        return nullptr;
    }
    auto attached = DispatchObject::Attach(kMicroStationProgId, in);
    if (!attached) {
        return nullptr;
    }
    return std::make_unique<ComMicroStation>(std::move(attached).value());
}

}  // namespace lark::com

#endif
