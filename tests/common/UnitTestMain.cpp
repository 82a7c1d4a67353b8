/*
 * Passes the command line on unchanged and returns the shared runner's result as the exit status.
 */
#include "tests/common/TestMain.h"

int main (int argc, char** argv)
{
    return r958test::runAllTests (argc, argv);
}
