// A program that does nothing, linked as the game is: the floor under any start.
int main() { return 0; }
