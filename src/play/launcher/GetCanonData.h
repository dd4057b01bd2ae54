#pragma once

// The launcher's appearance grade, which picks its firing and idle animations. The cannon
// upgrades of boss levels raise it; ordinary levels use grade 0.
struct GetCanonData {
    static int i;
};
