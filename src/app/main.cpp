// The desktop build of the game.
int main(int, char**)
{
    return 0;
}
