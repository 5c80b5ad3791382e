// An executable with nothing in it but, for some builds, its version words.
int main() {
    return 0;
}
