#pragma once

// The launcher's grade, which picks its skin and so its entrance, idle, frozen and firing
// animations. It starts at 1 and keeps the grade the last level gave it for the rest of the run.
struct GetCanonData {
    static int i;
};
