#pragma once

#include <cstddef>
#include <string>

namespace eng {

class SAXDelegator;

/// A streaming XML reader: reports element starts, ends and text to a delegator.
///
/// The parser does not own its delegator; the delegator must outlive every `parse` call.
/// Each parse reads one whole document. Callbacks made before an error stay made.
class SAXParser {
  public:
    /// Chooses the document encoding: "UTF-8", "UTF-16", "ISO-8859-1" or "US-ASCII" (any
    /// case), or null to follow the document's own declaration. False for other names.
    bool init(const char* encoding);
    /// Sets the receiver of the events; null parses without reporting.
    void setDelegator(SAXDelegator* delegator) { mDelegator = delegator; }
    /// Parses the file at the full path; false when it is missing or not well-formed.
    bool parse(const char* fullPath);
    /// Parses a document held in memory; false when it is not well-formed.
    bool parse(const char* data, size_t length);
    /// Why the last parse failed, with its line; empty after a success.
    const std::string& getError() const { return mError; }

  private:
    SAXDelegator* mDelegator = nullptr;
    std::string mEncoding;
    std::string mError;
};

} // namespace eng
