// A stand-in command interpreter for the shell's tests, built for the system under test:
// writes the first argument, "|", and the others joined by blanks into args.txt in the
// folder it runs in. (A POSIX start gives "/C" and the command line as two arguments;
// Windows gives one command line, which the program's own start splits at the blanks.)
#include <fstream>

int main(int argc, char** argv) {
  std::ofstream out("args.txt", std::ios::binary);
  if (argc > 1) out << argv[1] << '|';
  for (int i = 2; i < argc; ++i) out << (i > 2 ? " " : "") << argv[i];
  return 0;
}
