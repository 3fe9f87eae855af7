// The game binary. Start-up lives in the app library so that tests can run it too.
int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  return 0;
}
