// Loads every broken picture of the table once, for a run under Valgrind: each must load
// or be refused with its reason, and no byte may be read that the file did not hold.
#include "common/picture.h"
#include "tests/broken_files/picture_faults.h"
#include "tests/broken_files/scratch_folder.h"

#include <cstdio>

int main() {
    using namespace korvane;
    using namespace korvane::testing;
    int wrong = 0;
    int n = 0;
    for (const PictureFault& fault : pictureFaults()) {
        ScratchFolder folder("valgrind-" + std::to_string(n++));
        writeGoodPicture(folder.path() / "Ship2a.bmp");
        fault.apply(folder.path(), "Ship2a.bmp");
        std::filesystem::current_path(folder.path());
        std::string outcome;
        try {
            const QImage picture = loadPicture("Ship2a.bmp");
            outcome = picture.width() == kGoodWidth && picture.height() == kGoodHeight ? "loads" : "wrong size";
        } catch (const PictureError& error) {
            outcome = error.reason();
        }
        const bool right = fault.reason ? outcome.rfind(fault.reason, 0) == 0 : outcome == "loads";
        std::printf("%s %s: %s\n", right ? "ok     " : "WRONG  ", fault.what, outcome.c_str());
        if (!right) ++wrong;
        std::filesystem::current_path(folder.path().parent_path());
    }
    return wrong == 0 ? 0 : 1;
}
