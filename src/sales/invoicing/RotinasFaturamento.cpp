/*
 * Ties each menu key of the invoicing module to the window class it opens, and adds the extras
 * some windows rely on: the mode of the print window, the exclusion handler, column titles and
 * batch reports. It only fills registers kept by other modules, so it has to run before a menu key
 * is used or a search asks for a title. A new invoicing window becomes reachable by its key
 * through a line here.
 */
#include "sales/invoicing/RotinasFaturamento.h"

#include "framework/search/ColunasPesquisa.h"
#include "sales/invoicing/CancelamentoNotaServico.h"
#include "sales/invoicing/ControleLote.h"
#include "sales/invoicing/FormCancNF.h"
#include "sales/invoicing/FormComplICMS.h"
#include "sales/invoicing/FormConsultaNF.h"
#include "sales/invoicing/FormDevNF.h"
#include "sales/invoicing/FormEL.h"
#include "sales/invoicing/FormEstCancNF.h"
#include "sales/invoicing/FormFat.h"
#include "sales/invoicing/FormFatPed.h"
#include "sales/invoicing/FormImprNF.h"
#include "sales/invoicing/FormImprRom.h"
#include "sales/invoicing/FormManVol.h"
#include "sales/invoicing/FormNFDev.h"
#include "sales/invoicing/FormNFMF.h"
#include "sales/invoicing/FormOutrasNFEs.h"
#include "sales/invoicing/FormRelFatDia.h"
#include "sales/invoicing/FormPVServ.h"
#include "sales/invoicing/FormTDVNF.h"
#include "sales/invoicing/FormVenAcumulada.h"
#include "sales/invoicing/FrmCtrlLote.h"
#include "sales/orders/RegistroExclusao.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasFaturamento()
{
    // the menu's own conditions of these keys (stock count, open order windows) stay the
    // shell's: no second guard here
    RegistrarRotina<TFormFatPed>(QStringLiteral("formfatped"));
    // Registered without a second argument, a window gets no set-up step from here; only the three
    // keys of TFormImprNF below pass one.
    RegistrarRotina<TFormFat>(QStringLiteral("formfat"));
    RegistrarRotina<TFormEL>(QStringLiteral("formel"));
    RegistrarRotina<TFormNFMF>(QStringLiteral("formnfmf"));
    RegistrarRotina<TFormCancNF>(QStringLiteral("formcancnf"));
    RegistrarRotina<TFormEstCancNF>(QStringLiteral("formestcancnf"));
    // one window, the mode by the key that opens it
    const auto modo = [](QChar m) { return [m](QWidget *w) { static_cast<TFormImprNF *>(w)->DefinirModo(m); }; };
    // modo(m) returns a function that holds its own copy of the letter and applies it to the
    // window it is given. Its static_cast is unchecked, so it may only accompany TFormImprNF. Two
    // keys share 'I'; only "formreimprnf" sets 'R'.
    RegistrarRotina<TFormImprNF>(QStringLiteral("formimprnf"), modo(u'I'));
    RegistrarRotina<TFormImprNF>(QStringLiteral("formimprnfrav"), modo(u'I'));
    RegistrarRotina<TFormImprNF>(QStringLiteral("formreimprnf"), modo(u'R'));
    RegistrarRotina<TFormManVol>(QStringLiteral("formmanvol"));
    RegistrarRotina<TFormVenAcumulada>(QStringLiteral("formvenacumulada"));
    // the exclusion dialog of the service invoice window cancels the service invoice
    RegistrarExclusao(QStringLiteral("formpvserv"), QLatin1Char('P'),
                      [](const DocumentoExclusao &d, int, const QString &, int) { CancelarNotaServico(d.codigo); });
    // The same window definition supplies the column titles below, through DefinicaoTDVNF.
    RegistrarRotina<TFormTDVNF>(QStringLiteral("formtdvnf"));
    // the return windows list the reasons by their bare columns: the titles are the register's labels
    RegistrarTituloColuna(QStringLiteral("tdvnf_id"), QStringLiteral("ID"));
    // Titles are taken from the register's own entries, so a field added or relabelled there
    // changes its title here without another edit.
    for (const TEntradaCadastro &e : DefinicaoTDVNF().entradas) RegistrarTituloColuna(e.campo, e.rotulo);
    RegistrarRotina<TFormOutrasNFEs>(QStringLiteral("formoutrasnfes"));
    RegistrarRotina<TFormComplICMS>(QStringLiteral("formcomplicms"));
    RegistrarRotina<TFormImprRom>(QStringLiteral("formimprrom"));
    RegistrarRotina<TFormRelFatDia>(QStringLiteral("formrelfatdia"));
    // This key and "frmconsultanf" below start with "frm", not "form". Keys are literal texts and
    // cannot be derived from the class name, as TFormConsultaNF shows.
    RegistrarRotina<TFrmCtrlLote>(QStringLiteral("frmctrllote"));
    ControleLote::RegistrarRelatoriosControleLote();
    RegistrarRotina<TFormPVServ>(QStringLiteral("formpvserv"));
    RegistrarRotina<TFormConsultaNF>(QStringLiteral("frmconsultanf"));
    RegistrarRotina<TFormDevNF>(QStringLiteral("formdevnf"));
    RegistrarRotina<TFormNFDev>(QStringLiteral("formnfdev"));
}
