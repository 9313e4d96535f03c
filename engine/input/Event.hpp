#pragma once

namespace eng {

/// The event that comes with touches; it carries nothing, it only completes the handler
/// signatures.
class Event {};

} // namespace eng
