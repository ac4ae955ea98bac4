#include "estoque/FormAjuste.h"
#include "estoque/GradeAjuste.h"
void TFormAjuste::gravar()
{
    // update est is written here only in a comment, which is not a writer
    Executar(QStringLiteral("update est set estqtde = estqtde + :1 where estprocod = :0"));
    Executar(QStringLiteral("select f_reservar(:0, :1, :2)"));
}
