/*
 * Links each menu key to the window it opens, in two ways. Windows with a class of their own are
 * registered by type, while those described by a definition table are registered in a loop with a
 * function that builds the window from its entry. A new entry in either table therefore needs no
 * new line here.
 */
#include "books/RotinasLivrosFiscais.h"

#include "books/confrontation/FormVInscr.h"
#include "books/confrontation/FrmConfrontoFiscal.h"
#include "books/dravel/FormAmbienteDravel.h"
#include "books/ecf-import/FormImportaECF.h"
#include "books/roi/FormROI.h"
#include "books/lfpd/FormLivroEletronico.h"
#include "books/listings/FormLFPISCOFINS.h"
#include "books/listings/FormProSoft.h"
#include "books/listings/FormRelTotalVenCPF.h"
#include "books/listings/FrmRelVenCPF.h"
#include "books/listings/FormListagemFiscal.h"
#include "books/listings/FormLivroFiscalServidor.h"
#include "books/sintegra/FormSintegra.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasLivrosFiscais()
{
    RegistrarRotina<TFormSintegra>(QStringLiteral("formsintegra"));
    RegistrarRotina<TFormImportaECF>(QStringLiteral("formimportaecf"));
    RegistrarRotina<TFormROI>(QStringLiteral("formroi"));
    RegistrarRotina<TFormLivro_Eletronico>(QStringLiteral("formlivro_eletronico"));
    RegistrarRotina<TFormAmbienteDravel>(QStringLiteral("formdravel"));
    RegistrarRotina<TFrmConfrontoFiscal>(QStringLiteral("frmconfrontofiscal"));
    // the fixed-width listings and the books of the report server: one window class each,
    // made from its table's entry
    for (const TDefinicaoListagemFiscal &d : DefinicoesListagensFiscais())
        RegistrarRotina(QString::fromLatin1(d.chave), QString::fromLatin1(d.classe), [d]() -> QWidget * { return new TFormListagemFiscal(d); });
    // The lambda captures the definition by value, because d is a reference that ends with each
    // turn of the loop while the function may run later.
    for (const TDefinicaoLivroServidor &d : DefinicoesLivrosServidor())
        RegistrarRotina(QString::fromLatin1(d.chave), QString::fromLatin1(d.classe), [d]() -> QWidget * { return new TFormLivroFiscalServidor(d); });
    RegistrarRotina<TFormLFPISCOFINS>(QStringLiteral("formlfpiscofins"));
    RegistrarRotina<TFormProSoft>(QStringLiteral("formprosoft"));
    RegistrarRotina<TFrmRelVenCPF>(QStringLiteral("frmrelvencpf"));
    RegistrarRotina<TFormRelTotalVenCPF>(QStringLiteral("formreltotalvencpf"));
    // the invalid registrations: the accounting entry and the utilities' one share the window
    RegistrarRotina<TFormVInscr>(QStringLiteral("formvinscr"));
    // This key has an "l" where the one above has an "i". Both must stay: making them equal would
    // register one key twice and leave the other menu entry without its window.
    RegistrarRotina<TFormVInscr>(QStringLiteral("formvlnscr"));
}
