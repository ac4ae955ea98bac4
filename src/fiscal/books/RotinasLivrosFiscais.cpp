/*
 * Registers the fiscal-book windows with the shell, pairing each form class with a lower-case text
 * key. The key is typed separately and need not equal the class name: TFormAmbienteDravel goes
 * under "formdravel", so renaming a class does not change its key.
 */
#include "fiscal/books/RotinasLivrosFiscais.h"

#include "fiscal/books/confrontation/FrmConfrontoFiscal.h"
#include "fiscal/books/dravel/FormAmbienteDravel.h"
#include "fiscal/books/ecf-import/FormImportaECF.h"
#include "fiscal/books/roi/FormROI.h"
#include "fiscal/books/lfpd/FormLivroEletronico.h"
#include "fiscal/books/sintegra/FormSintegra.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasLivrosFiscais()
{
    RegistrarRotina<TFormSintegra>(QStringLiteral("formsintegra"));
    RegistrarRotina<TFormImportaECF>(QStringLiteral("formimportaecf"));
    RegistrarRotina<TFormROI>(QStringLiteral("formroi"));
    RegistrarRotina<TFormLivro_Eletronico>(QStringLiteral("formlivro_eletronico"));
    RegistrarRotina<TFormAmbienteDravel>(QStringLiteral("formdravel"));
    RegistrarRotina<TFrmConfrontoFiscal>(QStringLiteral("frmconfrontofiscal"));
}
