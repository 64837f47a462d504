#include "quicklong/core/draw_long_section.h"

#include "foundation/path_separator.h"

#include "foundation/language.h"
#include "foundation/own_files.h"
#include "foundation/text.h"
#include "hosts/mx_engine.h"
#include "quicklong/core/band_captions.h"
#include "quicklong/core/long_section_source.h"
#include "quicklong/core/typed_values.h"
#include "quicklong/core/whole_file.h"

namespace lark {

namespace {

using Result = LongSectionDrawResult;

Result Refuse(const LanguageTexts& texts, const char* messageKey, const char* focusKey,
              const std::string& first = {}) {
    return {Result::Outcome::Refused, texts.text(messageKey, first), focusKey, ""};
}

Result Refuse(const DrawRefusal& refusal) {
    return {Result::Outcome::Refused, refusal.message, refusal.focusKey, ""};
}

// gr1 is not asked: a document with the whole group off also counts as source 1, the ground string
// named in Trph.
int GroundSource(const LkdDocument& document) {
    if (document.optionOn("gr2")) {
        return 2;
    }
    return document.optionOn("gr3") ? 3 : 1;
}

// Tested before the engine is asked, so a name that is empty or of another length is refused
// without a lookup.
bool IsLabel(const std::string& name) {
    return name.size() == 4;
}

// The master string along the geometry string, created once and kept.
bool EnsureMasterString(MxEngine& mx, const std::string& model, const std::string& geometry,
                        const std::string& master) {
    if (mx.stringExists(model, master)) {
        return true;
    }
    MxFields fields;
    fields[0] = geometry;
    fields[6] = "5";
    if (mx.modelCommand("edit", {model}) == kMxOk) {
        mx.runOption("029", fields);
        mx.endCommand();
    }
    return mx.stringExists(model, master);
}

// The checks that need the project: the models and strings of the document.
std::optional<Result> CheckProject(const LongSectionDrawSetup& setup, const LkdDocument& document,
                                   const std::string& refModel) {
    MxEngine& mx = setup.mx;
    const LanguageTexts& texts = setup.texts;
    const int source = GroundSource(document);
    if (source == 2) {
        const std::string& model = document.value("Mtri");
        if (model.empty()) {
            return Refuse(texts, "Messages5.s7", "Mtri");
        }
        if (!mx.modelExists(model)) {
            return Refuse(texts, "Messages5.s8", "Mtri");
        }
        const std::string& triangles = document.value("Tria");
        if (!IsLabel(triangles) || !mx.stringExists(model, triangles)) {
            return Refuse(texts, "Messages5.s9", "Tria");
        }
    }
    if (source == 3) {
        const std::string& model = document.value("Mgro");
        if (model.empty()) {
            return Refuse(texts, "Messages5.s10", "Mgro");
        }
        if (!mx.modelExists(model)) {
            return Refuse(texts, "Messages5.s11", "Mgro");
        }
    }
    if (source == 1) {
        const std::string& ground = document.value("Trph");
        if (!IsLabel(ground) || !mx.stringExists(refModel, ground)) {
            return Refuse(texts, "Messages5.s12", "Trph");
        }
    }
    for (const LkdRow& row : document.rows) {
        if (!IsLabel(row.text) || !mx.stringExists(refModel, row.text)) {
            return Refuse(texts, "Messages5.s20", kLkdRowKey, row.text);
        }
    }
    if (Trim(document.value("DPF")).empty()) {
        return Refuse(texts, "Messages5.s22", "DPF");
    }
    return std::nullopt;
}

// Cuts the ground string `ground` along the master string from the triangulation
// (source 2) or the ground model (source 3).
void CutGroundString(MxEngine& mx, const LkdDocument& document, const LongSectionValues& values,
                     int source) {
    MxArgs args;
    args[0] = document.value(source == 2 ? "Mtri" : "Mgro");
    args[1] = values.refModel;
    args[2] = values.refModel;
    MxFields fields;
    fields[0] = values.masterString;
    fields[1] = source == 2 ? document.value("Tria") : "sint";
    fields[2] = values.groundString;
    fields[4] = values.startChainage;
    fields[7] = values.endChainage;
    if (mx.modelCommand("sect", args) == kMxOk) {
        mx.runOption(source == 2 ? "177" : "171", fields);
        mx.endCommand();
    }
}

void DeleteString(MxEngine& mx, const std::string& model, const std::string& label) {
    if (!mx.stringExists(model, label)) {
        return;
    }
    MxFields fields;
    fields[0] = label;
    if (mx.modelCommand("edit", {model}) == kMxOk) {
        mx.runOption("031", fields);
        mx.endCommand();
    }
}

// Deletes the temporary ground string when it goes out of scope, on every path.
class TemporaryString {
  public:
    // Keeps the engine by reference, so it must outlive this object; copying is ruled out below
    // because a second destructor would try to delete the same label again.
    TemporaryString(MxEngine& mx, std::string model, std::string label)
        : mx_(mx), model_(std::move(model)), label_(std::move(label)) {}
    ~TemporaryString() { DeleteString(mx_, model_, label_); }
    TemporaryString(const TemporaryString&) = delete;
    TemporaryString& operator=(const TemporaryString&) = delete;

  private:
    MxEngine& mx_;
    std::string model_;
    std::string label_;
};

Result WriteAndRun(const LongSectionDrawSetup& setup, const LongSectionValues& values) {
    const std::string sourcePath = LongSectionSourcePath(setup.projectDir);
    const std::string source =
        LongSectionSource(values, QuickLongVarsOf(setup.texts)) +
        JoinCrLf(BandCaptionLines(setup.texts, SecondLanguageTexts(setup.texts, setup.programDir),
                                  values.geometryString));
    if (!WriteFileWhole(sourcePath, source)) {
        return Refuse(setup.texts, "Messages5.s21", "", sourcePath);
    }
    const std::optional<std::string> stopped = setup.run(sourcePath);
    if (setup.setStatus) {
        setup.setStatus(setup.texts.text("StatusBar1.stat1"));
    }
    if (stopped) {
        return {Result::Outcome::Stopped, *stopped, "", values.drawingFile};
    }
    return {Result::Outcome::Drawn, "", "", values.drawingFile};
}

}  // namespace

std::string LongSectionSourcePath(const std::string& projectDir) {
    return projectDir + own_files::kLongSectionSource;
}

std::string LongSectionModulePath(const std::string& programDir, const LanguageTexts& texts) {
    return InFolder(programDir, texts.text("QuickLongVars.lkmFileName") + ".lkm");
}

LongSectionDrawResult DrawLongSection(const LongSectionDrawSetup& setup,
                                      const LkdDocument& document) {
    MxEngine& mx = setup.mx;
    const LanguageTexts& texts = setup.texts;
    const std::string refModel = ToLower(document.value("Mref"));
    if (refModel.empty()) {
        return Refuse(texts, "Messages5.s5", "Mref");
    }
    const std::string geometry = ToLower(document.value("Geom"));
    if (!IsLabel(geometry) || !mx.stringExists(refModel, geometry)) {
        return Refuse(texts, "Messages5.s6", "Geom");
    }
    if (const auto refusal = CheckTypedValues(document, texts)) {
        return Refuse(*refusal);
    }
    const std::string modulePath = LongSectionModulePath(setup.programDir, texts);
    for (const std::string& folder : {setup.programDir, setup.projectDir}) {
        if (const auto refusal = CheckSourceFolder(folder, texts)) {
            return Refuse(*refusal);
        }
    }
    const std::string master = "m" + geometry.substr(1);
    if (!EnsureMasterString(mx, refModel, geometry, master)) {
        return Refuse(texts, "Messages5.s19", "Geom", master);
    }
    if (const auto refusal = CheckProject(setup, document, refModel)) {
        return *refusal;
    }
    const int source = GroundSource(document);
    if (source == 1) {
        return WriteAndRun(setup,
                           MakeLongSectionValues(document, modulePath, document.value("Trph")));
    }
    const std::string ground = mx.freeStringName(refModel, "0");
    if (ground.empty()) {
        return Refuse(texts, "Messages5.s17", "Mref");
    }
    const LongSectionValues values = MakeLongSectionValues(document, modulePath, ground);
    TemporaryString temporary(mx, refModel, ground);
    CutGroundString(mx, document, values, source);
    if (!mx.stringExists(refModel, ground)) {
        return Refuse(texts, "Messages5.s18", source == 2 ? "Tria" : "Mgro");
    }
    return WriteAndRun(setup, values);
}

}  // namespace lark
