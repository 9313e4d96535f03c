#pragma once

namespace eng {

/// What the operating system says about this process's memory, for the soak and
/// context-loss suites that must see memory stay flat.
class ProcessMemory {
  public:
    /// The resident set size in kilobytes ("VmRSS" of /proc/self/status), or -1 when the
    /// system does not say.
    static long residentKilobytes();
};

} // namespace eng
