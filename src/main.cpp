/*
 * Program entry: hands the arguments to Main and returns its result.
 */
#include "app/ui/Main.h"

int main(int argc, char** argv) { return Main(argc, argv); }
