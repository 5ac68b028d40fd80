// Pupitre: the test dialog of the Vocane engine. Linking libvocane3 has
// started the engine before main; it stops when the program ends.
#include "application_pupitre.h"

int main(int argc, char **argv)
{
    pupitre::ApplicationPupitre application(argc, argv);
    return application.InitInstance();
}
