#include "shell/RotinasUsuarios.h"

#include "shell/FormUsr.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasUsuarios()
{
    // both keys share one window; its toolbar takes the rights of the key that made it
    for (const char *chave : {"formusr", "formusu"}) {
        const QString k = QString::fromLatin1(chave);
        RegistrarRotina(k, QStringLiteral("TFormUsr"), [k]() -> QWidget * { return new TFormUsr(k); });
    }
}
