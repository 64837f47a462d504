#pragma once
// The models of a project, their strings and the strings' points, kept in one SQLite
// database. Every call is complete when it returns: outside a transaction each change is
// committed at once; inside begin() ... commit() the changes land together or not at all.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/embedded_mx/mx_point_codec.h"
#include "hosts/embedded_mx/mx_string_data.h"
#include "hosts/embedded_mx/sqlite_handle.h"
#include "hosts/mx_engine.h"

namespace lark {

struct MxModelRef {
    int64_t id = 0;
    std::string name;  // as it was written when the model was created
};

// A string as the store keeps it: its points in their blobs.
struct MxEncodedString {
    std::string label;
    std::string partner;
    size_t pointCount = 0;
    size_t numberDims = 0;
    size_t textDims = 0;
    MxPointBlobs blobs;
};

// A line element of a drawing, with the pen it was drawn with.
using MxDrawingElement = MxDrawingLine;

class MxStore {
  public:
    MxStore();
    ~MxStore();
    MxStore(const MxStore&) = delete;
    MxStore& operator=(const MxStore&) = delete;

    // Opens or creates the database and its tables; "" on success, otherwise the reason.
    std::string open(const std::string& databasePath);
    void close();
    bool isOpen() const { return db_.isOpen(); }
    // SQLite's words for the last failed call.
    std::string lastError() const { return db_.lastError(); }

    bool begin();
    bool commit();
    void rollback();
    bool inTransaction() const;

    // A savepoint around one input line inside a transaction: endLine() keeps its changes
    // for the transaction's commit, undoLine() takes them back and leaves the rest.
    bool beginLine();
    bool endLine();
    void undoLine();

    // Models, named without regard to case.
    std::optional<MxModelRef> findModel(std::string_view name);
    bool createModel(std::string_view name);  // false when it exists or the store fails
    bool deleteModel(int64_t modelId);        // with all of its strings and points
    std::vector<MxModelRef> models();         // in the order they were created

    // Strings of a model, by label; strings() lists them in the model's order.
    std::vector<MxStringSummary> strings(int64_t modelId);
    bool stringExists(int64_t modelId, std::string_view label);
    std::optional<MxString> loadString(int64_t modelId, std::string_view label);
    // Stores the string with all of its points; a string of the same label is replaced
    // and keeps its place in the model's order.
    bool saveString(int64_t modelId, const MxString& string);
    // The same for a string whose points are encoded already (mx_point_codec.h): a GENIO
    // block stores its strings so, never holding their points whole.
    bool saveEncodedString(int64_t modelId, const MxEncodedString& string);
    bool deleteString(int64_t modelId, std::string_view label);  // false when absent

    // Drawings, named without regard to case (mx_store_drawings.cpp).
    std::optional<int64_t> findDrawing(std::string_view name);
    std::optional<int64_t> openDrawing(std::string_view name);  // created when missing
    bool addDrawingElement(int64_t drawingId, const MxDrawingElement& element);
    std::vector<MxDrawingElement> drawingElements(int64_t drawingId);  // in drawing order
    bool addDrawingText(int64_t drawingId, const MxDrawingText& text);
    std::vector<MxDrawingText> drawingTexts(int64_t drawingId);  // in drawing order
    bool setDrawingSheet(int64_t drawingId, const MxDrawingSheet& sheet);
    MxDrawingSheet drawingSheet(int64_t drawingId);  // 0 by 0 when none was named
    bool clearDrawing(int64_t drawingId);            // removes every element and the sheet
    // The drawing of the last enha line that named one, kept with the project so that a bare
    // enha in a later run (a new session) goes on with it; "" when none was named.
    std::string lastDrawing();
    bool setLastDrawing(std::string_view name);

    // Changes by other connections since the last call (SQLite's data_version): true at
    // the first call and whenever another instance of the engine committed.
    bool changedElsewhere();

  private:
    struct Statements;

    SqliteDb db_;
    std::unique_ptr<Statements> st_;  // released before db_ closes
    int64_t dataVersion_ = -1;
};

}  // namespace lark
