#pragma once

namespace eng {

/// Receives the events of a `SAXParser`, in document order. Texts are UTF-8.
///
/// `ctx` is the parser that reports the event. `atts` is a null-terminated list of
/// alternating attribute names and values; a text may arrive in several pieces, each given
/// as a pointer and a length in bytes (not null-terminated).
class SAXDelegator {
  public:
    virtual ~SAXDelegator() = default;

    /// An element starts.
    virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
    /// An element ends.
    virtual void endElement(void* ctx, const char* name) = 0;
    /// A run of character data inside an element.
    virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

} // namespace eng
