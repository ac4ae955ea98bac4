#include "estoque/FormAjuste.h"
#include "estoque/GradeAjuste.h"
void TFormAjuste::gravar()
{
    // update est is written here only in a comment, which is not a writer
    Executar(QStringLiteral("update est set estqtde = estqtde + :1 where estprocod = :0"));
    Executar(QStringLiteral("select f_reservar(:0, :1, :2)"));
}

void TFormAjuste::consultar()
{
    Abrir(QStringLiteral("select estqtde from est where estprocod = :0"));
    // the server function named, its arguments bound by the caller
    ChamarFuncao(QStringLiteral("f_baixar"), {1, 2, 3});
}
